#pragma once

#include "engine/Engine.h"

namespace VELKO::Story
{
/// A bookmark on the diary's edge, which can blink to call the player over.
class DiaryTabButton : public Component
{
public:
    void EnableBlinking();
    void DisableBlinking(bool animated);

    Event<> onClick;

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void HideHighlight();

    Ref<Button> _button;
    Ref<Image> _blinkImage;
    float _maxBlinkFade = 0.5f;
    Tween _blink;
};
} // namespace VELKO::Story
