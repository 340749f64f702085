#pragma once

#include "devtools/panel/GUILayoutTools.h"

namespace VELKO::DevTools
{
/// The sections of the developer panel. Each declares its controls and calls what was tapped; the panel gives it its
/// box and its title. They are in three source files: for the levels, the features and the services.
class DebugMethodsGuiDrawer
{
public:
    static bool PrintBoolToggle(bool& flag, const std::string& text) { return flag = Gui::Toggle(flag, text); }
    template <NamedEnum E>
    static void PrintEnumToggle(E& value, const std::string& text)
    {
        if (!text.empty())
            Gui::Label(text);
        value = GUILayoutTools::ChooseEnum<E>(value).value_or(value);
    }

    static void DrawAppControl();
    static void DrawCurrentLevelInfo();
    static void DrawLevelHelper();
    static void DrawGameHelper();
    static void DrawLevelsControl();
    static void DrawCoinsAndScore();
    static void DrawGameBoosters();
    static void DrawBalancesSettings();
    static void DrawHardModeSettings();
    static void DrawLocationHelper();
    static void DrawChooseLocation();
    static void DrawChooseLevelItem();
    static void DrawLocationUpgradesHelper();
    static void DrawWordsAnimations();
    static void DrawGameMessage();
    static void DrawDebugProperties();

    static void DrawAchievementsBoosters();
    static void DrawClothesSettings();
    static void DrawStickersSettings();
    static void DrawLuckyWheel();
    static void DrawDaily7();
    static void DrawWeaklyPhrases();
    static void DrawSpecialLevels();
    static void DrawSpecialOffers();
    static void DrawBonuses();

    static void DrawPlayFabHelper();
    static void DrawAdsSettings();
    static void DrawAnalytics();
    static void DrawCloudStorage();
    static void DrawDynamicLinks();
    static void DrawNotifications();
    static void DrawVibroSettings();
    static void DrawDebugLogsSettings();

private:
    /// Whether a level is on the screen, with nothing over it.
    static bool IsInLevel();
    /// Writes the switch only when it is tapped, and tells whether it was.
    static bool PropertyToggle(class DebugBooleanField& property, const std::string& text);
    static void UnlimitedToggles();
};
} // namespace VELKO::DevTools
