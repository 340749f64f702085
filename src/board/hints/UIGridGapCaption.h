#pragma once

#include "engine/Engine.h"

namespace VELKO::Board
{
/// A line over a level that must not hide the crossword: it keeps to the gap between the lowest cell and the top of
/// `floor`, and stays away while the crossword leaves it no room there. Crosswords differ from level to level and can
/// be zoomed, so it looks again every frame.
///
/// Fields: caption, floor; margin (canvas units kept free above and below the line, 8 unless set).
class UIGridGapCaption : public Component
{
public:
    void Bind(Fields& fields) override;
    void LateUpdate() override;

private:
    Ref<GameObject> _caption;
    Ref<GameObject> _floor;
    float _margin = 8;
};
} // namespace VELKO::Board
