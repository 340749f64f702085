#pragma once

#include "app/localization/ELocalizationItem.h"
#include "foundation/vocabulary/ELanguage.h"

#include <string>
#include <string_view>

namespace VELKO::App
{
/// Chooses the game's language and answers with its texts. The language also decides which progress the game sees.
class LocalizationManager
{
public:
    static void Initialize();

    /// The player's stored choice, else the one that suits the device.
    static ELanguage CurrentLanguage();
    /// Only records the choice; SetLanguage also switches the texts.
    static void SetCurrentLanguage(ELanguage language);
    /// "English", "Russian" or "Spanish".
    static const std::string& CurrentLanguageString();
    /// "en", "ru" or "es".
    static const std::string& CurrentLanguageCodeString();

    /// `clearAndReload` erases the player's progress and starts again from the menu.
    static void SetLanguage(ELanguage language, bool force = false, bool clearAndReload = false);
    /// From Russian to English, and from any other language to Russian.
    static void SwitchLanguage(bool clearAndReload);

    /// A key without a translation is reported as missing and answered with itself.
    static std::string GetLocalization(std::string_view key, ELocalizationGroup group = ELocalizationGroup::Default);
    static std::string GetLocalization(ELocalizationItem item, ELocalizationGroup group = ELocalizationGroup::Default);
    /// For texts that may be absent.
    static bool HasLocalization(std::string_view key, ELocalizationGroup group = ELocalizationGroup::Default);
    /// No asset differs between the languages.
    static void GetAssetLocalization(std::string_view /*key*/) {}

private:
    static inline ELanguage _currentLanguage = ELanguage::None;
};
} // namespace VELKO::App
