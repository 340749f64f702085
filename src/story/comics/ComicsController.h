#pragma once

#include "engine/Engine.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/singletons/AutoSingleton.h"

namespace VELKO::Story
{
struct ComicsItem;

/// Every chest opened with keys unlocks the comic's next frame.
class ComicsController : public AutoSingleton<ComicsController>
{
public:
    void Initialize();

    int AvailableItems() const;
    std::vector<const ComicsItem*> GetAvailableItemsForPage(int pageId) const;
    /// The page of the last unlocked frame, or of the first frame; 0 for a comic without frames.
    int GetAvailablePages() const;

    bool HasNewComics() const { return _hasNewComics; }
    void SetHasNewComics(bool hasNewComics);
    void AddComicsItem() { SetHasNewComics(true); }
    /// The frames are counted from the opened chests, so there is nothing to add.
    void AddComicsItems(int /*count*/) {}

    Event<bool> onNewComicsItem;

    void OnCreate() override;

private:
    void OnHappenedActionHandler(EGameAction action, const ActionData& data);

    bool _hasNewComics = false;
};
} // namespace VELKO::Story
