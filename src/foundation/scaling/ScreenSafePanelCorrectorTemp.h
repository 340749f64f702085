#pragma once

#include "engine/Engine.h"

namespace VELKO
{
/// Insets a stretched panel to the screen's safe area, once. Fields: target, leftSide, rightSide, upSide, bottomSide.
class ScreenSafePanelCorrectorTemp : public Component
{
public:
    static Rect GetScreenSafeArea() { return Screen::SafeArea(); }

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    Ref<GameObject> _targetRectTransform;
    bool _leftSide = true;
    bool _rightSide = true;
    bool _upSide = true;
    bool _bottomSide = true;
};
} // namespace VELKO
