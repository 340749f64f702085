#pragma once

#include "engine/core/Enum.h"
#include "engine/ui/Layout.h"

namespace VELKO
{
VELKO_ENUM(ELayoutAlign, int, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

struct Padding
{
    float left = 0, top = 0, right = 0, bottom = 0;
};
/// Reads "all", "horizontal vertical" or "left top right bottom".
bool ParseField(Fields& fields, std::string_view text, Padding& padding);

/// Places the active children of its object, which it anchors to the upper left corner. Disabled, it leaves them be.
class LayoutGroup : public LayoutController
{
public:
    virtual LayoutSize Measure(int axis) const = 0;

    void Bind(Fields& fields) override;

protected:
    std::vector<GameObject*> Items() const;
    float PaddingAlong(int axis) const;
    float InnerSize(int axis) const { return Owner()->Size()[axis] - PaddingAlong(axis); }
    /// From the left or top edge to where something this long begins.
    float AlignedStart(int axis, float length) const;
    static void Place(GameObject* item, int axis, float start, float length);

private:
    Padding _padding;
    ELayoutAlign _align = ELayoutAlign::Center;
};

/// The common part of rows and columns. Children keep their own size, except along a controlled axis, where they get
/// what they ask for (see Layout::Measure), or a share of the spare room too when it is expanded.
class LineLayout : public LayoutGroup
{
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    LayoutSize Measure(int axis) const override;

    void Bind(Fields& fields) override;

protected:
    explicit LineLayout(int axis) : _lineAxis(axis) {}

private:
    void Arrange(int axis) override;
    void ArrangeAlong(int axis);
    void ArrangeAcross(int axis);
    LayoutSize MeasureItem(const GameObject* item, int axis) const;

    int _lineAxis;
    float _spacing = 0;
    std::array<bool, 2> _control{};
    std::array<bool, 2> _expand{};
};

class RowLayout : public LineLayout
{
public:
    RowLayout() : LineLayout(0) {}
};

class ColumnLayout : public LineLayout
{
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Gives all children one size and fills rows with them from the upper left.
class GridLayout : public LayoutGroup
{
public:
    Vec2 CellSize() const { return _cellSize; }
    Vec2 Spacing() const { return _spacing; }
    LayoutSize Measure(int axis) const override;

    void Bind(Fields& fields) override;

private:
    void Arrange(int axis) override;
    /// The columns and rows that this many items take up.
    Vec2Int Shape(int count) const;
    float Span(int axis, int cells) const;

    Vec2 _cellSize{100};
    Vec2 _spacing{0};
    int _columns = 0;
};
} // namespace VELKO
