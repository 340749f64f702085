#pragma once

#include "engine/scene/GameObject.h"

namespace VELKO
{
class Text;

/// What an object asks of a layout along one axis.
struct LayoutSize
{
    float min = 0;
    float preferred = 0;
    /// Its weight in sharing out spare room.
    float flexible = 0;
};

/// Runs the layout groups and fitters. After the updates of each frame it rebuilds those whose input has changed.
class Layout
{
public:
    /// Lays out everything from this object down at once, for code that needs the result now.
    static void Rebuild(GameObject* object);
    /// Brings every layout up to date. The frame loop calls it.
    static void Step();
    /// From the object's layout element, else its group, else its text, else its present size. Axis 0 is x, 1 is y.
    /// An object that `expands` also asks for spare room.
    static LayoutSize Measure(const GameObject* object, int axis, bool expands = false);
};

/// The base of whatever sizes or places objects automatically.
class LayoutController : public Component
{
public:
    void MarkDirty() { _dirty = true; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Widths are settled before heights, since a text's height depends on its width.
    virtual void Arrange(int axis) = 0;
    /// Whether it sizes its own object; such a controller runs before one that arranges the children.
    virtual bool SizesItself() const { return false; }

private:
    friend class Layout;
    struct WatchedText
    {
        Ref<Text> text;
        Vec2 preferredSize;
    };

    bool IsStale() const;
    void RememberInput();

    bool _dirty = true;
    Vec2 _size{0};
    Vec2 _parentSize{0};
    std::uint32_t _childrenVersion = 0;
    std::vector<WatchedText> _texts;
};

/// Overrides what its object asks of a layout. A negative number leaves that part alone.
class LayoutElement : public Component
{
public:
    Vec2 MinSize() const { return _min; }
    void SetMinSize(Vec2 size);
    Vec2 PreferredSize() const { return _preferred; }
    void SetPreferredSize(Vec2 size);
    Vec2 Flexible() const { return _flexible; }
    /// The group above leaves the object where it is.
    bool IgnoresLayout() const { return _ignore; }

    void Bind(Fields& fields) override;
    void OnEnable() override { DirtyLayouts(); }
    void OnDisable() override { DirtyLayouts(); }

private:
    void DirtyLayouts() const;

    Vec2 _min{-1};
    Vec2 _preferred{-1};
    Vec2 _flexible{-1};
    bool _ignore = false;
};
} // namespace VELKO
