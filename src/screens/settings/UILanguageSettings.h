#pragma once

#include "engine/Engine.h"
#include "foundation/vocabulary/ELanguage.h"

namespace VELKO::Screens
{

/// The flag of one language.
class UILanguageButton : public Component
{
public:
    static Sprite GetLanguageSprite(ELanguage language);

    ELanguage Language() const { return _language; }
    /// Switches the mark of the current language.
    void SetState(bool active);

    Event<UILanguageButton*> onClick;

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    ELanguage _language = ELanguage::None;
    Ref<Button> _button;
    Ref<Image> _image;
    Ref<GameObject> _activeObject;
};

/// The choice of language. A change starts the game over, so it asks first.
class UILanguageSettings : public Component
{
public:
    void CheckCurrentLanguage();

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void OnButtonClick(UILanguageButton* button);

    std::vector<Ref<UILanguageButton>> _buttons;
};

} // namespace VELKO::Screens
