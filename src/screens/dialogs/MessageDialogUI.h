#pragma once

#include "app/localization/ELocalizationItem.h"
#include "engine/Engine.h"
#include "foundation/singletons/SceneSingleton.h"

namespace VELKO::Screens
{

VELKO_ENUM(EMessageDialogButton, std::uint8_t, CLOSE, OK, CANCEL, RETRY);

/// One of the dialog's buttons.
class MessageDialogButtonUI : public Component
{
public:
    EMessageDialogButton Type() const { return _type; }
    void SetText(const std::string& text) { _text->SetText(text); }

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void OnClick();

    Ref<Button> _button;
    Ref<Text> _text;
    EMessageDialogButton _type = EMessageDialogButton::CLOSE;
};

/// A modal message with up to four buttons. A click does not hide it: that is left to the button's callback.
/// A key of NONE leaves its text or button out.
class MessageDialogUI : public SceneSingleton<MessageDialogUI>
{
public:
    using Key = App::ELocalizationItem;
    using Buttons = std::map<EMessageDialogButton, std::pair<Key, Action>>;

    void Show(Key titleKey, Key messageKey, const Buttons& buttons);
    void Show(Key titleKey, Key messageKey, Key okButtonKey, Action okCallback = nullptr,
              Key cancelButtonKey = Key::NONE, Action cancelCallback = nullptr);
    void Show(Key titleKey, Key messageKey, Action callback = nullptr);
    void Show(Key messageKey, Action callback = nullptr);
    void Hide() { _canvas->SetEnabled(false); }
    /// Only the first click after a Show counts.
    void OnButtonClick(EMessageDialogButton type);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    Ref<Canvas> _canvas;
    Ref<Text> _titleText;
    Ref<Text> _messageText;
    std::vector<Ref<MessageDialogButtonUI>> _buttons;
    Buttons _currentButtons;
};

} // namespace VELKO::Screens
