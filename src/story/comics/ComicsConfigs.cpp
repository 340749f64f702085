/*
 * Loads the comic's frames and bubbles from JSON and answers lookups by page, by reading index and
 * by address.
 */
#include "story/comics/ComicsConfigs.h"

#include <set>

namespace VELKO::Story
{
void ComicsItem::Describe(JsonMembers& json)
{
    json("page_id", PageId);
    json("item_id", ItemId);
    json("size", Size);
    json("position", Position);
}

void ComicsBubbleItem::Describe(JsonMembers& json)
{
    json("page_id", PageId);
    json("item_id", ItemId);
    json("bubble_id", BubbleId);
    json("size", Size);
    json("position", Position);
    json("back_image_scale", BackImageScale);
}

void ComicsConfigs::Describe(JsonMembers& json)
{
    json("items", _items);
    json("bubbles", _bubbles);
    // Orders by page, then by item: (1, 5) comes before (2, 1). Sorting moves the elements, so it
    // must happen before pointers to frames are handed out.
    std::ranges::stable_sort(_items, {}, [](const ComicsItem& item) { return std::pair(item.PageId, item.ItemId); });
}

int ComicsConfigs::PagesCount() const
{
    // Counts distinct ids: frames on pages 1, 1 and 3 give 2.
    std::set<int> pages;
    for (const ComicsItem& item : _items)
        pages.insert(item.PageId);
    return static_cast<int>(pages.size());
}

int ComicsConfigs::GetIndexByComicsItem(const ComicsItem* item) const
{
    // Compares addresses, not ids, so a copy of a frame gives -1.
    for (int index = 0; index < Count(); ++index)
        if (&_items[index] == item)
            return index;
    return -1;
}

const ComicsItem* ComicsConfigs::GetComicsItemByIndex(int index) const
{
    // With 5 frames, -1 gives frame 0 and 9 gives frame 4. The empty case is split off first
    // because clamp needs a lower bound not above the upper.
    return _items.empty() ? nullptr : &_items[std::clamp(index, 0, Count() - 1)];
}

ComicsConfigs::Frames ComicsConfigs::GetItemsByPage(int pageId) const
{
    Frames frames;
    for (const ComicsItem& item : _items)
        if (item.PageId == pageId)
            frames.push_back(&item);
    return frames;
}

std::vector<ComicsBubbleItem> ComicsConfigs::GetBubblesByItem(int pageId, int itemId) const
{
    std::vector<ComicsBubbleItem> bubbles;
    if (GetItemsByPage(pageId).empty())
        return bubbles;
    for (const ComicsBubbleItem& bubble : _bubbles)
        if (bubble.PageId == pageId && bubble.ItemId == itemId)
            bubbles.push_back(bubble);
    return bubbles;
}
} // namespace VELKO::Story
