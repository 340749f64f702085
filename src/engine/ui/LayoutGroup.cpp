/*
 * Measures and places the children of rows, columns and grids, one axis at a time. Items picks the
 * children that take part, Measure adds up what they need, so that a group can itself be an item
 * of another group, and Arrange hands each child its start and length through Place. Rows and
 * columns share one algorithm and differ only in which axis they run along. Grids ignore their
 * children's wishes and work from a fixed cell size.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Fields.h"

namespace VELKO
{
REGISTER_COMPONENT(RowLayout);
REGISTER_COMPONENT(ColumnLayout);
REGISTER_COMPONENT(GridLayout);

bool ParseField(Fields& fields, std::string_view text, Padding& padding)
{
    std::vector<float> numbers;
    // One, two or four numbers pass, being the divisors of four. The empty case is tested first
    // because a remainder by zero is undefined.
    if (!ParseField(fields, text, numbers) || numbers.empty() || 4 % numbers.size() != 0)
        return false;
    // Shorter lists repeat: "10 4" gives left 10, top 4, right 10 and bottom 4.
    const auto side = [&numbers](std::size_t index) { return numbers[index % numbers.size()]; };
    padding = {side(0), side(1), side(2), side(3)};
    return true;
}

void LayoutGroup::Bind(Fields& fields)
{
    fields.Optional("padding", _padding);
    // Spelled as anchors are: "top-left".
    if (std::string align; fields.Optional("align", align) && !ParseField(fields, Replace(align, "-", ""), _align))
        fields.Source().Report("unknown align '" + align + "'");
}

std::vector<GameObject*> LayoutGroup::Items() const
{
    std::vector<GameObject*> items;
    for (GameObject* child : Owner()->Children())
    {
        const auto* element = child->GetComponent<LayoutElement>();
        const bool ignored = element && element->IsEnabled() && element->IgnoresLayout();
        // Looks at the child's own active flag, so a group below an inactive parent still counts
        // its children.
        if (child->ActiveSelf() && !child->IsBeingDestroyed() && !ignored)
            items.push_back(child);
    }
    return items;
}

float LayoutGroup::PaddingAlong(int axis) const
{
    return axis == 0 ? _padding.left + _padding.right : _padding.top + _padding.bottom;
}

float LayoutGroup::AlignedStart(int axis, float length) const
{
    // Relies on the enum listing three alignments per row. BottomLeft is 6, so x gets 6 % 3 = 0
    // halves of the free room and y gets 6 / 3 = 2, which is all of it.
    const int halves = axis == 0 ? ToInt(_align) % 3 : ToInt(_align) / 3;
    return (axis == 0 ? _padding.left : _padding.top) + (InnerSize(axis) - length) * static_cast<float>(halves) / 2;
}

// Changes one axis and passes the other one's size and position on, so both axes must be arranged
// before the item is in place.
void LayoutGroup::Place(GameObject* item, int axis, float start, float length)
{
    const Vec2 upperLeft(0, 1);
    Vec2 size = item->Size();
    size[axis] = length;
    Vec2 position = item->AnchoredPosition();
    // Starts count downwards but y points up, hence the minus signs. With start 10, length 40 and
    // a pivot in the middle, y becomes -10 - 20 = -30.
    position[axis] = axis == 0 ? start + length * item->Pivot().x : -start - length * (1 - item->Pivot().y);
    item->SetAnchors(upperLeft, upperLeft);
    item->SetSizeDelta(size);
    item->SetAnchoredPosition(position);
}

void LineLayout::SetSpacing(float spacing)
{
    // Spacing is not among the inputs a controller compares, so the change has to be marked by
    // hand.
    _spacing = spacing;
    MarkDirty();
}

// Adds the items up along the line and takes the largest across it. Items of 50 and 70 with
// spacing 10 and padding 5 on each side prefer 140 along and 80 across.
LayoutSize LineLayout::Measure(int axis) const
{
    const auto items = Items();
    const auto combine = [&](float total, float item)
    { return axis == _lineAxis ? total + item : std::max(total, item); };
    LayoutSize total;
    for (const GameObject* item : items)
    {
        const LayoutSize size = MeasureItem(item, axis);
        total = {combine(total.min, size.min), combine(total.preferred, size.preferred),
                 combine(total.flexible, size.flexible)};
    }
    float fixed = PaddingAlong(axis);
    if (axis == _lineAxis && !items.empty())
        fixed += _spacing * static_cast<float>(items.size() - 1);
    return {total.min + fixed, total.preferred + fixed, total.flexible};
}

void LineLayout::Bind(Fields& fields)
{
    LayoutGroup::Bind(fields);
    fields.Optional("spacing", _spacing);
    fields.Optional("controlWidth", _control[0]);
    fields.Optional("controlHeight", _control[1]);
    fields.Optional("expandWidth", _expand[0]);
    fields.Optional("expandHeight", _expand[1]);
}

void LineLayout::Arrange(int axis)
{
    if (axis == _lineAxis)
        ArrangeAlong(axis);
    else
        ArrangeAcross(axis);
}

void LineLayout::ArrangeAlong(int axis)
{
    const LayoutSize total = Measure(axis);
    const float room = Owner()->Size()[axis];
    // How far the items must shrink from preferred towards minimum. With 300 preferred, 200
    // minimum and 250 of room it is 0.5, so an item between 60 and 100 gets 80.
    const float squeeze = InverseLerp(total.preferred, total.min, room);
    // Spare room is shared by weight: 60 units between weights 1 and 2 become 20 and 40. Without
    // weights it stays unshared and the alignment decides where it goes.
    const float spare = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) : 0;
    float start = AlignedStart(axis, Lerp(total.preferred, total.min, squeeze) + spare - PaddingAlong(axis));
    for (GameObject* item : Items())
    {
        const LayoutSize size = MeasureItem(item, axis);
        const float slot =
            Lerp(size.preferred, size.min, squeeze) + (spare > 0 ? spare * size.flexible / total.flexible : 0);
        // An item whose length is not controlled keeps it and sits in the middle of its slot,
        // which may be wider when expanded.
        const float length = _control[axis] ? slot : size.preferred;
        Place(item, axis, start + (slot - length) / 2, length);
        start += slot + _spacing;
    }
}

void LineLayout::ArrangeAcross(int axis)
{
    for (GameObject* item : Items())
    {
        const LayoutSize size = MeasureItem(item, axis);
        const float room = InnerSize(axis);
        // Across the line an item without weight takes the room between its minimum and preferred
        // size: from 50 to 120 it gets 80 in a room of 80, but 120 in one of 200. One with weight
        // fills the room.
        const float length =
            _control[axis] ? Clamp(room, size.min, size.flexible > 0 ? room : size.preferred) : size.preferred;
        Place(item, axis, AlignedStart(axis, length), length);
    }
}

LayoutSize LineLayout::MeasureItem(const GameObject* item, int axis) const
{
    if (_control[axis])
        return Layout::Measure(item, axis, _expand[axis]);
    // Equal minimum and preferred sizes keep the item from being squeezed.
    const float own = item->Size()[axis];
    return {own, own, _expand[axis] ? 1.0f : 0.0f};
}

// The number of rows follows from the present width, so the height is right only after x has been
// arranged.
LayoutSize GridLayout::Measure(int axis) const
{
    const float length = Span(axis, Shape(static_cast<int>(Items().size()))[axis]) + PaddingAlong(axis);
    return {length, length, 0};
}

void GridLayout::Bind(Fields& fields)
{
    LayoutGroup::Bind(fields);
    fields.Optional("cellSize", _cellSize);
    fields.Optional("spacing", _spacing);
    fields.Optional("columns", _columns);
}

void GridLayout::Arrange(int axis)
{
    const auto items = Items();
    const Vec2Int shape = Shape(static_cast<int>(items.size()));
    // Taken from the full columns, so a last row with fewer items still begins at the left edge of
    // the others.
    const float start = AlignedStart(axis, Span(axis, shape[axis]));
    for (int i = 0; GameObject * item : items)
    {
        const int cell = axis == 0 ? i % shape.x : i / shape.x;
        Place(item, axis, start + static_cast<float>(cell) * (_cellSize[axis] + _spacing[axis]), _cellSize[axis]);
        ++i;
    }
}

// An inner width of 320 with cells of 100 and spacing 10 gives 330 / 110 = 3 columns, and the
// slack keeps rounding from losing the third. Seven items then take (7 + 2) / 3 = 3 rows. There is
// at least one column, even without items, since the callers divide by it.
Vec2Int GridLayout::Shape(int count) const
{
    constexpr float RoundingSlack = 0.01f;
    const float step = std::max(_cellSize.x + _spacing.x, 1.0f);
    const int most = _columns > 0 ? _columns : static_cast<int>((InnerSize(0) + _spacing.x + RoundingSlack) / step);
    const int columns = std::max(std::min(most, count), 1);
    return {columns, (count + columns - 1) / columns};
}

float GridLayout::Span(int axis, int cells) const
{
    // Spacing lies only between cells, so three cells of 100 with spacing 10 span 320. No cells
    // would otherwise give a negative length.
    return cells == 0 ? 0 : static_cast<float>(cells) * (_cellSize[axis] + _spacing[axis]) - _spacing[axis];
}
} // namespace VELKO
