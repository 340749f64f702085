#pragma once

#include "engine/Engine.h"
#include "foundation/singletons/BaseProjectConfigs.h"

namespace VELKO::Story
{
/// One frame of the comic, and where it lies on its page.
struct ComicsItem
{
    int PageId = 0;
    int ItemId = 0;
    Vec2 Size{0};
    Vec2 Position{0};

    void Describe(JsonMembers& json);
};

/// A speech bubble of a frame, placed on the frame's page.
struct ComicsBubbleItem
{
    int PageId = 0;
    int ItemId = 0;
    int BubbleId = 0;
    Vec2 Size{0};
    Vec2 Position{0};
    /// A negative scale turns the tail to the other side.
    Vec2 BackImageScale{1};

    void Describe(JsonMembers& json);
};

/// The frames in reading order, which is also the order in which they unlock. Pointers to them stay valid.
class ComicsConfigs : public BaseSingletonProjectConfigs<ComicsConfigs>
{
public:
    static constexpr std::string_view PREFAB_PATH = "Configs/ComicsConfigs";
    using Frames = std::vector<const ComicsItem*>;

    int Count() const { return static_cast<int>(_items.size()); }
    int PagesCount() const;
    /// -1 for a frame that is not in the comic.
    int GetIndexByComicsItem(const ComicsItem* item) const;
    /// An index out of range gives the first or the last frame; null only when there is none.
    const ComicsItem* GetComicsItemByIndex(int index) const;
    /// Both are empty for a page without frames.
    Frames GetItemsByPage(int pageId) const;
    std::vector<ComicsBubbleItem> GetBubblesByItem(int pageId, int itemId) const;

    void Describe(JsonMembers& json);

private:
    std::vector<ComicsItem> _items;
    std::vector<ComicsBubbleItem> _bubbles;
};
} // namespace VELKO::Story
