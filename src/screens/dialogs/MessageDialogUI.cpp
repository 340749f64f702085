/*
 * Shows a modal message and routes a button click to the callback given for that button. The
 * shorter Show overloads build a map of buttons and end in the one that takes it, which fills the
 * texts, activates the wanted buttons and keeps the map. A button finds its dialog among its
 * parents and reports its type, and the dialog looks up the callback in the kept map.
 */
#include "screens/dialogs/MessageDialogUI.h"

#include "app/localization/LocalizationManager.h"

namespace VELKO::Screens
{

using App::LocalizationManager;

REGISTER_COMPONENT(MessageDialogButtonUI);
REGISTER_COMPONENT(MessageDialogUI);

namespace
{

void ShowText(Text* text, MessageDialogUI::Key key)
{
    const bool isPresent = key != MessageDialogUI::Key::NONE;
    if (isPresent)
        text->SetText(LocalizationManager::GetLocalization(key));
    // An absent text is only disabled. Its old string stays in place unseen until a later Show
    // replaces it.
    text->SetEnabled(isPresent);
}

} // namespace

void MessageDialogButtonUI::Bind(Fields& fields)
{
    fields.Required("button", _button);
    fields.Required("text", _text);
    fields.Required("type", _type);
}

void MessageDialogButtonUI::OnCreate()
{
    _button->onClick.Add(this, &MessageDialogButtonUI::OnClick);
}

void MessageDialogButtonUI::OnClick()
{
    // The dialog is looked up at each click, so a button needs no field for it but must sit below
    // it in the hierarchy.
    if (auto* dialog = Owner()->GetComponentInParent<MessageDialogUI>())
        dialog->OnButtonClick(_type);
}

void MessageDialogUI::Bind(Fields& fields)
{
    fields.Required("canvas", _canvas);
    fields.Required("titleText", _titleText);
    fields.Required("messageText", _messageText);
    fields.Required("buttons", _buttons);
}

void MessageDialogUI::OnCreate()
{
    SceneSingleton::OnCreate();
    // The dialog starts hidden and waits for the first Show.
    Hide();
}

void MessageDialogUI::Show(Key titleKey, Key messageKey, const Buttons& buttons)
{
    ShowText(_titleText, titleKey);
    ShowText(_messageText, messageKey);
    for (const auto& button : _buttons)
    {
        const auto wanted = buttons.find(button->Type());
        if (wanted != buttons.end())
            button->SetText(LocalizationManager::GetLocalization(wanted->second.first));
        // Buttons that the map lacks are switched off, which also clears away those of the
        // previous message.
        button->Owner()->SetActive(wanted != buttons.end());
    }
    _currentButtons = buttons;
    _canvas->SetEnabled(true);
}

void MessageDialogUI::Show(Key titleKey, Key messageKey, Key okButtonKey, Action okCallback, Key cancelButtonKey,
                           Action cancelCallback)
{
    Buttons buttons;
    if (okButtonKey != Key::NONE)
        buttons[EMessageDialogButton::OK] = {okButtonKey, std::move(okCallback)};
    // Left at its default of NONE, the cancel key adds no entry, so the dialog shows OK alone.
    if (cancelButtonKey != Key::NONE)
        buttons[EMessageDialogButton::CANCEL] = {cancelButtonKey, std::move(cancelCallback)};
    Show(titleKey, messageKey, buttons);
}

void MessageDialogUI::Show(Key titleKey, Key messageKey, Action callback)
{
    Show(titleKey, messageKey, Key::Ok, std::move(callback));
}

void MessageDialogUI::Show(Key messageKey, Action callback)
{
    Show(Key::NONE, messageKey, Key::Ok, std::move(callback));
}

void MessageDialogUI::OnButtonClick(EMessageDialogButton type)
{
    // After OK is clicked in a dialog with OK and CANCEL, the map is empty, so a later click on
    // either ends here.
    if (!_currentButtons.contains(type))
        return;
    // Emptied first, since the callback may show the next dialog.
    const Buttons buttons = std::exchange(_currentButtons, {});
    Invoke(buttons.at(type).second);
}

} // namespace VELKO::Screens
