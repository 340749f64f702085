/*
 * Picks the language in a fixed order (developer switch, stored choice, device), keeps it in one
 * static field and passes its name to the engine's Localization, which holds the texts.
 * SetLanguage is the one method that both records a language and switches the texts, and
 * Initialize goes through it. Lookups turn a key and a group into a term and never consult the
 * field.
 */
#include "app/localization/LocalizationManager.h"

#include "app/preferences/PlayerPrefsManager.h"
#include "app/root/ApplicationController.h"
#include "app/scenes/ScenesController.h"
#include "devtools/mode/DebugProperties.h"
#include "engine/core/Log.h"
#include "engine/text/Localization.h"
#include "platform/Platform.h"

namespace VELKO::App
{
namespace
{
constexpr std::pair<std::string_view, ELanguage> DeviceLanguages[] = {
    {"ru", ELanguage::Russian}, {"be", ELanguage::Russian}, {"uk", ELanguage::Russian}, {"es", ELanguage::Spanish}};

ELanguage DetectLanguage()
{
    for (const auto& [code, language] : DeviceLanguages)
        if (code == Platform::Device().language)
            return language;
    return ELanguage::English;
}

ELanguage ChooseLanguage()
{
    if (const ELanguage forced = DevTools::DebugProperties::Language; forced != ELanguage::None)
        return forced;

    const auto stored = static_cast<ELanguage>(
        PlayerPrefsManager::GetInt(EPlayerPrefsKey::locale, ToInt(ELanguage::None), EPrefsScope::Global));
    // A stored number outside the enum, say 7, counts as no choice, just as None does.
    return stored != ELanguage::None && IsEnumDefined(stored) ? stored : DetectLanguage();
}

std::string TermOf(std::string_view key, ELocalizationGroup group)
{
    return group == ELocalizationGroup::Default ? std::string(key) : fmt::format("{}/{}", group, key);
}
} // namespace

void LocalizationManager::Initialize()
{
    // The language passed is already the current one, so without `force` the texts would not be
    // switched. This also stores a detected language, which later starts then find as the stored
    // choice.
    SetLanguage(CurrentLanguage(), true, false);
}

ELanguage LocalizationManager::CurrentLanguage()
{
    if (_currentLanguage == ELanguage::None)
        _currentLanguage = ChooseLanguage();
    return _currentLanguage;
}

void LocalizationManager::SetCurrentLanguage(ELanguage language)
{
    _currentLanguage = language;
    PlayerPrefsManager::SetInt(EPlayerPrefsKey::locale, ToInt(language), EPrefsScope::Global);
}

const std::string& LocalizationManager::CurrentLanguageString()
{
    // Read from the engine, so it follows SetLanguage but not a bare SetCurrentLanguage.
    return Localization::Language();
}

const std::string& LocalizationManager::CurrentLanguageCodeString()
{
    return Localization::LanguageCode();
}

void LocalizationManager::SetLanguage(ELanguage language, bool force, bool clearAndReload)
{
    // Clearing runs while the old language is still current. The menu is loaded after the switch,
    // so that it opens with the new texts.
    if (clearAndReload)
        ApplicationController::ClearData(false);

    if (force || language != CurrentLanguage())
    {
        SetCurrentLanguage(language);
        // The enum's name doubles as the engine's name for the language, so renaming a value would
        // break the switch.
        Localization::SetLanguage(EnumName(language == ELanguage::None ? ELanguage::English : language));
    }

    if (clearAndReload)
        ScenesController::LoadMenu(true, true);
}

void LocalizationManager::SwitchLanguage(bool clearAndReload)
{
    SetLanguage(CurrentLanguage() == ELanguage::Russian ? ELanguage::English : ELanguage::Russian, false,
                clearAndReload);
}

std::string LocalizationManager::GetLocalization(std::string_view key, ELocalizationGroup group)
{
    const std::string term = TermOf(key, group);
    // An entry with empty text counts as missing, by the same test as in HasLocalization.
    if (const std::string* text = Localization::Find(term); text && !text->empty())
        return *text;
    Log::Missing("text", term);
    return std::string(key);
}

std::string LocalizationManager::GetLocalization(ELocalizationItem item, ELocalizationGroup group)
{
    return GetLocalization(EnumName(item), group);
}

bool LocalizationManager::HasLocalization(std::string_view key, ELocalizationGroup group)
{
    const std::string* text = Localization::Find(TermOf(key, group));
    return text && !text->empty();
}
} // namespace VELKO::App
