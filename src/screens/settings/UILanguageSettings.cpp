/*
 * Shows a flag button for each language and has the player confirm a switch. A button reports a
 * click with itself as the argument, the settings listen to their buttons, and a language other
 * than the current one leads to the lose-progress popup. The switch happens only in the answer to
 * that popup. The mark on the current language moves when CheckCurrentLanguage is called, not on
 * the click.
 */
#include "screens/settings/UILanguageSettings.h"

#include "app/localization/LocalizationManager.h"
#include "app/sprites/SpriteDataConfigs.h"
#include "foundation/ui/ButtonFeedback.h"
#include "screens/settings/LoseProgressUI.h"
#include "services/analytics/AnalyticsController.h"

namespace VELKO::Screens
{

using namespace App;

REGISTER_COMPONENT(UILanguageButton);
REGISTER_COMPONENT(UILanguageSettings);

Sprite UILanguageButton::GetLanguageSprite(ELanguage language)
{
    return SpriteDataConfigs::Instance()->GetLanguageIcon(language);
}

void UILanguageButton::SetState(bool active)
{
    // The mark is an optional field, so a button may lack it.
    if (_activeObject)
        _activeObject->SetActive(active);
}

void UILanguageButton::Bind(Fields& fields)
{
    fields.Required("language", _language);
    fields.Required("button", _button);
    fields.Required("image", _image);
    fields.Optional("activeObject", _activeObject);
}

void UILanguageButton::OnCreate()
{
    _image->SetSprite(GetLanguageSprite(_language));
    _button->onClick.Add(this, [this] { onClick(this); });
}

void UILanguageSettings::CheckCurrentLanguage()
{
    for (const auto& button : _buttons)
        button->SetState(button->Language() == LocalizationManager::CurrentLanguage());
}

void UILanguageSettings::Bind(Fields& fields)
{
    fields.Required("buttons", _buttons);
}

void UILanguageSettings::OnCreate()
{
    for (const auto& button : _buttons)
        button->onClick.Add(this, &UILanguageSettings::OnButtonClick);
}

void UILanguageSettings::OnButtonClick(UILanguageButton* button)
{
    ButtonFeedback::Light();
    const ELanguage language = button->Language();
    if (language == LocalizationManager::CurrentLanguage())
        return;

    // The answer comes after this method has returned, so the language is captured by value. The
    // click is tracked before the switch, which starts the game over.
    const auto onAnswer = [language](bool accepted)
    {
        if (!accepted)
            return;
        Services::AnalyticsController::TrackButtonClick(EScreenId::Settings, EButtonId::Language);
        LocalizationManager::SetLanguage(language, false, true);
    };
    LoseProgressUI::Instance()->Show(ELocalizationItem::LostProgressMessage, onAnswer);
}

} // namespace VELKO::Screens
