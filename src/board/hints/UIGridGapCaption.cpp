/*
 * Centres a caption in the free space between the crossword and the object below it, or switches
 * it off when that space is too small. The sums are done in screen units, and only the final
 * position is turned back into world space.
 */
#include "board/hints/UIGridGapCaption.h"

#include "board/grid/UIBaseWordsGrid.h"
#include "board/grid/UILetterCell.h"
#include "puzzle/controller/SelectorLettersController.h"

namespace VELKO::Board
{
REGISTER_COMPONENT(UIGridGapCaption);

void UIGridGapCaption::Bind(Fields& fields)
{
    fields.Required("caption", _caption);
    fields.Required("floor", _floor);
    fields.Optional("margin", _margin);
}

void UIGridGapCaption::LateUpdate()
{
    const auto level = Words::SelectorLettersController::Instance();
    const UIBaseWordsGrid* grid = level ? level->CurrentWordsGrid() : nullptr;
    if (!grid)
        return;

    // Screen heights grow upwards: the gap runs from the top of the floor up to the bottom of the lowest cell.
    const float floor = Canvas::ScreenRect(_floor).Max().y;
    float lowest = std::numeric_limits<float>::max();
    for (const UILetterCell* cell : grid->Owner()->GetComponentsInChildren<UILetterCell>())
        lowest = std::min(lowest, Canvas::ScreenRect(cell->Owner()).Min().y);
    // The start value survives only if the grid has no cells; the caption then stays as it was.
    if (lowest == std::numeric_limits<float>::max())
        return;

    const Canvas* canvas = Canvas::RootOf(_caption);
    // The margin is in canvas units and the rest in screen units, so it is scaled first. At scale
    // 1.5 a margin of 8 becomes 12, and a caption 40 high needs a gap of 64.
    const float margin = _margin * (canvas ? canvas->ScaleFactor() : 1);
    const float height = Canvas::ScreenRect(_caption).size.y;
    const bool fits = lowest - floor >= height + 2 * margin;
    _caption->SetActive(fits);
    if (!fits)
        return;
    const Vec2 center = Canvas::ScreenPosition(_caption);
    _caption->SetPosition(Canvas::ScreenToWorld(_caption, {center.x, (lowest + floor) / 2}));
}
} // namespace VELKO::Board
