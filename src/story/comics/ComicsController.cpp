/*
 * Works out which frames are unlocked from the number of completed chest tasks, so no count of
 * frames is stored here. Only the mark for new comics is saved, through SetHasNewComics.
 */
#include "story/comics/ComicsController.h"

#include "app/preferences/PlayerPrefsManager.h"
#include "foundation/helpers/CollectionExtensions.h"
#include "rewards/keys/KeysAndChestsController.h"
#include "story/comics/ComicsConfigs.h"

namespace VELKO::Story
{
using namespace App;

void ComicsController::OnCreate()
{
    AutoSingleton::OnCreate();
    if (IsInstance())
        SetDontDestroy();
}

void ComicsController::Initialize()
{
    // Loading goes through the setter, so it also writes the value back and raises
    // onNewComicsItem.
    SetHasNewComics(PlayerPrefsManager::GetBool(EPlayerPrefsKey::comics_new_comics_item, false, EPrefsScope::Language));
    GameEventsManager::onHappenedGlobalAction.Add(this, &ComicsController::OnHappenedActionHandler);
}

void ComicsController::OnHappenedActionHandler(EGameAction action, const ActionData&)
{
    if (action == EGameAction::ClearData)
        Destroy(Owner());
}

void ComicsController::SetHasNewComics(bool hasNewComics)
{
    _hasNewComics = hasNewComics;
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::comics_new_comics_item, hasNewComics, EPrefsScope::Language);
    onNewComicsItem(hasNewComics);
}

int ComicsController::AvailableItems() const
{
    return Count(Rewards::KeysAndChestsController::Instance()->TasksCompleted());
}

std::vector<const ComicsItem*> ComicsController::GetAvailableItemsForPage(int pageId) const
{
    const auto configs = ComicsConfigs::Instance();
    const int available = AvailableItems();
    ComicsConfigs::Frames frames = configs->GetItemsByPage(pageId);
    // With 3 available, the frames at indexes 0 to 2 stay. A count above the number of frames
    // removes nothing.
    std::erase_if(frames, [&](const ComicsItem* frame) { return configs->GetIndexByComicsItem(frame) >= available; });
    return frames;
}

int ComicsController::GetAvailablePages() const
{
    // With nothing unlocked the index is -1, which the lookup clamps to the first frame; too large
    // a count gives the last.
    const ComicsItem* last = ComicsConfigs::Instance()->GetComicsItemByIndex(AvailableItems() - 1);
    return last ? last->PageId : 0;
}
} // namespace VELKO::Story
