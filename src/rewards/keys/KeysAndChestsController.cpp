/*
 * Turns the upgrades of Simple locations into keys, deals these out over a page of up to five
 * chests and remembers which chests are opened. What is saved is a key count and a list of chest
 * uids, both per language; the page is derived from them by GetCurrentTasks. A key comes in
 * through OnGameEventHandler and AddKeys, while a claimed chest goes through OnTaskCollect, which
 * spends its keys and may bring in the next page. Initialize has to run first, since it sets the
 * type that GetChain reads.
 */
#include "rewards/keys/KeysAndChestsController.h"

#include "app/preferences/PlayerPrefsManager.h"
#include "app/root/AppDataManager.h"
#include "app/root/ApplicationController.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/helpers/CollectionExtensions.h"
#include "levels/managers/LevelsManager.h"
#include "rewards/balance/BalanceConfigs.h"
#include "rewards/tasks/TaskItems.h"
#include "story/comics/ComicsConfigs.h"
#include "story/comics/ComicsController.h"

namespace VELKO::Rewards
{
using namespace App;
using namespace Levels;

REGISTER_COMPONENT(KeysAndChestsController);

void KeysAndChestsController::Initialize(EAchievementType type)
{
    // On a weak device nothing is subscribed or loaded, so the count stays at -1 and the page
    // stays empty.
    if (AppDataManager::IsWeakDevice())
        return;
    _achievementType = type;
    GameEventsManager::onHappenedGlobalAction.Add(this, &KeysAndChestsController::OnGameEventHandler);
    ReInit();
}

// The order matters: GetCountKeys may add chests to _tasksCompleted, so the saved list is loaded
// before it, and the page comes last because it needs both.
void KeysAndChestsController::ReInit()
{
    _countKeys = -1;
    _currentTasks.clear();
    _tasksCompleted = JsonExtensions::SafeDeserializeObject<std::vector<std::string>>(
        PlayerPrefsManager::GetString(EPlayerPrefsKey::keys_and_chests_completed_tasks, "", EPrefsScope::Language));
    _countKeys = GetCountKeys();
    GenerateCurrentTasks();
}

void KeysAndChestsController::SetCountKeys(int count)
{
    PlayerPrefsManager::SetInt(EPlayerPrefsKey::keys_and_chests_count_keys, count, EPrefsScope::Language);
    _countKeys = count;
}

void KeysAndChestsController::AddKeys(int count)
{
    // The total rises before the chests fill, so a listener of onTaskComplete already reads the
    // new count.
    SetCountKeys(_countKeys + count);
    // Walks a copy, because a page turn replaces _currentTasks. Each chest takes what it lacks: 3
    // keys over chests at 4/5 and 0/5 put 1 in the first and 2 in the second. Keys that find no
    // room stay in the count for the next page.
    for (const TaskPtr& chest : TaskList(_currentTasks))
        if (const int keys = std::min(count, chest->TargetCount() - chest->CurrentCount()); keys > 0)
        {
            chest->CheckAction(EGameAction::LocationUpgrade, keys);
            count -= keys;
        }
    onTasksUpdate();
    onChangeKeysCount(_countKeys);
}

void KeysAndChestsController::OnTaskCollect(ITaskItem* task, bool save, bool sendEvent)
{
    // A uid that is booked already is neither charged nor announced again.
    if (const std::string& uid = task->Achievement()->UID(); !Contains(_tasksCompleted, uid))
    {
        SetCountKeys(_countKeys - task->TargetCount());
        _tasksCompleted.push_back(uid);
        // With `save` off, the caller has to call SaveTasksCompleted itself; the lowered key count
        // is stored either way.
        if (save)
            SaveTasksCompleted();
        if (sendEvent)
            onTaskCollect(task);
    }
    // Must follow the booking, as GetCurrentTasks finds the start of the page from the size of
    // _tasksCompleted.
    if (std::ranges::all_of(_currentTasks, &ITaskItem::IsCollect))
        GenerateCurrentTasks();
}

void KeysAndChestsController::SaveTasksCompleted() const
{
    PlayerPrefsManager::SetString(EPlayerPrefsKey::keys_and_chests_completed_tasks,
                                  JsonExtensions::SafeSerializeObject(_tasksCompleted), EPrefsScope::Language);
}

void KeysAndChestsController::OnCreate()
{
    AutoSingleton::OnCreate();
    if (IsInstance())
        SetDontDestroy();
}

// Rows without a reward are logged and left out, which lets GetCurrentTasks dereference the reward
// unchecked. Group "9" sorts before "10", and rows of one group keep their table order.
std::vector<TaskRowPtr> KeysAndChestsController::GetChain() const
{
    const auto balance = BalanceConfigs::Instance();
    std::vector<TaskRowPtr> chain;
    for (const TaskRowPtr& row : balance->GetTasks(_achievementType, true))
    {
        if (balance->GetReward(*row, true))
            chain.push_back(row);
        else
            Log::Error("KeysAndChestsController -> no reward '{}' for '{}'", row->RewardId(), row->UID());
    }
    // Shorter first, so that plain numbers sort as numbers.
    std::ranges::stable_sort(chain, {},
                             [](const TaskRowPtr& row)
                             { return std::pair(row->GroupId().size(), std::string_view(row->GroupId())); });
    return chain;
}

int KeysAndChestsController::GetCountKeys()
{
    if (!PlayerPrefsManager::GetBool(EPlayerPrefsKey::keys_and_chests_get_old_keys, false, EPrefsScope::Language))
        return GetCompletedUpgrades();
    return PlayerPrefsManager::GetInt(EPlayerPrefsKey::keys_and_chests_count_keys, 0, EPrefsScope::Language);
}

int KeysAndChestsController::GetCompletedUpgrades()
{
    const LevelsManager* story = ApplicationController::SimpleLevelsManager();
    // Leaves before the flag is set, so the conversion is tried again at the next ReInit, when the
    // locations may be there.
    if (!story || story->LocationsCount() == 0)
        return 0;
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::keys_and_chests_get_old_keys, true, EPrefsScope::Language);

    int chests = 0;
    int keys = 0;
    for (const auto& location : story->GetLocations())
    {
        if (!location->WithUpgrades())
            continue;
        // A completed location counts one chest per upgrade item, any other one key per upgrade
        // state reached; a negative state counts as 0.
        if (location->LocationState() == ELevelState::Completed)
            chests += location->UpgradesItem()->Count();
        else
            for (const EUpgradeItem item : LocationUpgradesItems::GetItemKeys())
                keys += std::max(ToInt(location->UpgradesItem()->GetStateForItem(item)), 0);
    }

    if (chests > 0)
    {
        chests = std::min(chests, Story::ComicsConfigs::Instance()->Count());
        Story::ComicsController::Instance()->AddComicsItems(chests);
        // The counter drops on each row, booked or not, so 2 chests mark the first two rows of the
        // chain and no later ones.
        for (const TaskRowPtr& row : GetChain())
            if (chests-- > 0 && !Contains(_tasksCompleted, row->UID()))
                _tasksCompleted.push_back(row->UID());
        SaveTasksCompleted();
    }
    SetCountKeys(keys);
    return keys;
}

TaskList KeysAndChestsController::GetCurrentTasks()
{
    const std::vector<TaskRowPtr> chain = GetChain();
    const int completed = Count(_tasksCompleted);
    if (completed == Count(chain))
        return {};

    const int lastStart = std::max(0, Count(chain) - CountCurrentTasks);
    // Pages start at multiples of five, but the last is pulled back to stay full. With 12 rows and
    // 10 opened, 10 is cut to 12 - 5 = 7, so the page shows three opened chests and the last two
    // closed.
    const int start = std::min(completed / CountCurrentTasks * CountCurrentTasks, lastStart);
    int keysLeft = std::max(_countKeys, 0);
    TaskList page;
    for (const TaskRowPtr& row : chain | std::views::drop(start) | std::views::take(CountCurrentTasks))
    {
        const auto chest = std::make_shared<KeysAndChestsTaskItem>(
            row, *BalanceConfigs::Instance()->GetReward(*row, true), EGameAction::LocationUpgrade);
        const bool isOpened = Contains(_tasksCompleted, row->UID());
        chest->SetCollect(isOpened, true);
        // An opened chest shows full without drawing on keysLeft, since its keys were spent when
        // it was booked.
        chest->SetCount(isOpened ? row->Count() : std::min(row->Count(), keysLeft), true);
        if (!isOpened)
            keysLeft -= chest->CurrentCount();
        // Attached after the state is restored, so SetCollect and SetCount above cannot reach
        // these handlers.
        chest->onComplete.Add(this, [this](ITaskItem* task) { onTaskComplete(task); });
        chest->onClaim.Add(this, [this](ITaskItem* task) { OnTaskCollect(task, true, true); });
        page.push_back(chest);
    }
    return page;
}

void KeysAndChestsController::GenerateCurrentTasks()
{
    _currentTasks = GetCurrentTasks();
    onTasksUpdate();
}

void KeysAndChestsController::OnGameEventHandler(EGameAction action, const ActionData&)
{
    const LevelsManager* manager = ApplicationController::CurrentLevelsManager();
    if (action == EGameAction::LocationUpgrade && manager && manager->LocationType() == ELocationType::Simple)
        AddKeys(1);
    else if (action == EGameAction::ClearData)
        Destroy(Owner());
}
} // namespace VELKO::Rewards
