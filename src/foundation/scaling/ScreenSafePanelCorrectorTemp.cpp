/*
 * Converts the margins around the safe area from screen pixels to canvas units and sets them as
 * the offsets of the target, or of the own object when no target is bound.
 */
#include "foundation/scaling/ScreenSafePanelCorrectorTemp.h"

namespace VELKO
{
REGISTER_COMPONENT(ScreenSafePanelCorrectorTemp);

void ScreenSafePanelCorrectorTemp::Bind(Fields& fields)
{
    fields.Optional("target", _targetRectTransform);
    fields.Optional("leftSide", _leftSide);
    fields.Optional("rightSide", _rightSide);
    fields.Optional("upSide", _upSide);
    fields.Optional("bottomSide", _bottomSide);
}

void ScreenSafePanelCorrectorTemp::OnCreate()
{
    const Canvas* canvas = Canvas::RootOf(Owner());
    if (!canvas)
        return;
    const Rect area = GetScreenSafeArea();
    const Vec2 toCanvas = canvas->ReferenceResolution() / Screen::Size();
    GameObject* target = _targetRectTransform ? _targetRectTransform.Get() : Owner();
    // The flags act as factors of 1 or 0, so a side switched off gets no inset. A left margin of
    // 100 pixels on a canvas half as wide as the screen gives 50. The second offset is measured
    // back from the far corner, hence the subtraction.
    target->SetOffsets(area.Min() * toCanvas * Vec2(_leftSide, _bottomSide),
                       (area.Max() - Screen::Size()) * toCanvas * Vec2(_rightSide, _upSide));
}
} // namespace VELKO
