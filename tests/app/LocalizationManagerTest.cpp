/*
 * Checks how the language is chosen at the start, how switching changes and stores it, and what is
 * shown for a missing text. StartWith repeats the start with different device languages and stored
 * values, so several starts fit in one test.
 */
#include "app/localization/LocalizationManager.h"

#include "app/localization/GameStrings.h"
#include "support/PlatformTest.h"

namespace VELKO::App
{
namespace
{
class LocalizationManagerTest : public PlatformTest
{
protected:
    /// Starts as a new process would, on a device with this language and with this stored choice.
    ELanguage StartWith(const std::string& deviceLanguage, std::optional<int> stored)
    {
        Restart(deviceLanguage);
        // The current language is reset by hand and the preferences are emptied, so that nothing
        // chosen by an earlier start affects this one. Both must come before Initialize.
        LocalizationManager::SetCurrentLanguage(ELanguage::None);
        Platform::Preferences().DeleteAll();
        if (stored)
            Platform::Preferences().SetInt("_locale", *stored);
        LocalizationManager::Initialize();
        return LocalizationManager::CurrentLanguage();
    }
};

TEST_F(LocalizationManagerTest, AStoredChoiceWinsOverTheDevice)
{
    // A Ukrainian device gets Russian, and German, which has no texts here, gets English.
    EXPECT_EQ(StartWith("uk", {}), ELanguage::Russian);
    EXPECT_EQ(StartWith("de", {}), ELanguage::English);
    EXPECT_EQ(StartWith("es", {}), ELanguage::Spanish);
    // 99 is not a language, so the stored value is ignored and the device decides.
    EXPECT_EQ(StartWith("ru", 99), ELanguage::Russian);
    EXPECT_EQ(StartWith("ru", ToInt(ELanguage::Spanish)), ELanguage::Spanish);
    EXPECT_EQ(LocalizationManager::CurrentLanguageCodeString(), "es");
}

TEST_F(LocalizationManagerTest, SwitchingChangesTheTextsAndStoresTheChoice)
{
    LocalizationManager::SetLanguage(ELanguage::English);
    // Setting a language does not store it; the switch below does.
    EXPECT_FALSE(Platform::Preferences().HasKey("_locale"));

    // From English one switch leads to Russian, stored as 1, and the next leads back.
    LocalizationManager::SwitchLanguage(false);
    EXPECT_EQ(LocalizationManager::GetLocalization(ELocalizationItem::Yes), "Да");
    EXPECT_EQ(Platform::Preferences().GetInt("_locale"), 1);
    LocalizationManager::SwitchLanguage(false);
    EXPECT_EQ(LocalizationManager::GetLocalization(ELocalizationItem::Yes), "Yes");
}

TEST_F(LocalizationManagerTest, AMissingTextShowsItsKeyWithoutTheGroup)
{
    EXPECT_THAT(
        LocalizationManager::GetLocalization(ELocalizationItem::NarrativeL1Anna1, ELocalizationGroup::Narrative),
        testing::HasSubstr("Tallowfern"));
    EXPECT_THAT(GameStrings::GetLocalizedMessageText(EMessageType::AdsError), testing::HasSubstr("video"));
    // The same item exists in the Narrative group but not in Comics, so its bare name is returned.
    EXPECT_EQ(LocalizationManager::GetLocalization(ELocalizationItem::NarrativeL1Anna1, ELocalizationGroup::Comics),
              "NarrativeL1Anna1");
}
} // namespace
} // namespace VELKO::App
