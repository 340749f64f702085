/*
 * Gathers compile-time names and numbers for scenes, levels, locations and the store, with two
 * functions that return the store address.
 */
#pragma once

#include "foundation/vocabulary/ELanguage.h"

#include <string>

namespace VELKO
{
struct GameConstants
{
    // Plain text, which the compiler can't check against the scenes themselves.
    static constexpr const char* LoadingScene = "L0_Loading";
    static constexpr const char* MenuScene = "L1_Menu";
    static constexpr const char* GameScene = "L2_Game";
    static constexpr const char* LocationScene = "L3_Location";
    static constexpr const char* GameplayScene = "L4_Gameplay";
    static constexpr const char* EmptyScene = "L5_Empty";

    static constexpr ELanguage DefaultLanguage = ELanguage::English;
    static constexpr const char* DEFAULT_BALANCE = "DEFAULT";
    static constexpr const char* FIRST_LEVEL = "1_1";
    static constexpr const char* TutorUpgradeLevel = "1_2";
    static constexpr int FIRST_LOCATION = 1;
    static constexpr int FIRST_FREEGAME_LOCATION = 0;
    static constexpr int LastLocationWithUpgrades = 10;
    // These numbers lie far above LastLocationWithUpgrades, so a comparison with that limit puts
    // them beyond it.
    static constexpr int LOCATION_SPECIAL_PARIS = 1001;
    static constexpr int LOCATION_SPECIAL_ZOO = 1002;
    static constexpr int LOCATION_SPECIAL_CLINIC = 1003;

    static constexpr const char* ProductName = "Tallowfern";
    static constexpr const char* AppStoreAppId = "com.velko.tallowfern";
    // Follows AppStoreAppId, so changing that id changes this one and the address from RateUrl
    // together.
    static constexpr const char* AppStoreBundleId = AppStoreAppId;
    static constexpr const char* FBPageId = "tallowfern";

    /// The game's page in the store.
    static std::string RateUrl();
    // Gives the same address as RateUrl, or the words "Empty URL" for an empty format, which can't
    // be opened as a link.
    static std::string UpgradeBuildURL();
};
} // namespace VELKO
