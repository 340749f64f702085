/*
 * Turns balance rows into two lists of tasks, dailies and achievements, and moves their counts as
 * the game's actions come in. CreateTask hooks a task's completion and claim to this controller,
 * so progress runs from OnHappenedActionHandler into the task and back through OnTaskComplete and
 * OnTaskCollect, which save, track and tell the listeners. The lists stay empty until
 * IsEnableAchievements switches the feature on and runs Initialize. From then on the dailies are
 * renewed by date at a level's start, while a claimed achievement moves on to its next step in the
 * same task object.
 */
#include "rewards/tasks/AchievementsController.h"

#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfigController.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/AppDataManager.h"
#include "app/root/ApplicationController.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/timers/StoredTime.h"
#include "levels/managers/LevelsManager.h"
#include "rewards/balance/BalanceConfigs.h"
#include "rewards/tasks/TaskItems.h"
#include "rewards/tasks/TasksSaveModels.h"
#include "screens/messages/StreakMessagesModel.h"
#include "services/analytics/AnalyticsController.h"

namespace VELKO::Rewards
{
using namespace App;
using Kind = EAchievementTaskItem;
using Services::AnalyticsController;

REGISTER_COMPONENT(AchievementsController);

namespace
{
/// Local time, on the day after the draw.
constexpr int RenewalHour = 4;

// Ties a kind to the one action its task listens to. Several kinds may share an action, as the
// three combo kinds share WordCombo. A kind that is missing here gets EGameAction::None, and
// CreateTask then makes no task for it.
constexpr std::pair<Kind, EGameAction> KindActions[] = {
    {Kind::n_levels_no_mistake, EGameAction::LevelEnd},
    {Kind::finish_n_levels, EGameAction::LevelRewarded},
    {Kind::finish_n_locations, EGameAction::LocationFinish},
    {Kind::make_n_grades, EGameAction::LocationUpgrade},
    {Kind::collect_n_words, EGameAction::Word_Solve},
    {Kind::fill_extra_word_chest, EGameAction::WordFillExtra},
    {Kind::collect_n_extra_words, EGameAction::Word_Extra},
    {Kind::use_n_boosts, EGameAction::Hint},
    {Kind::use_n_random_hint, EGameAction::Hint_LetterNext},
    {Kind::use_n_airplane, EGameAction::Hint_WordRandom},
    {Kind::use_n_target_hint, EGameAction::Hint_LetterSelect},
    {Kind::spin_n_wheels, EGameAction::RewardWheelSpin},
    {Kind::collect_n_2_combo, EGameAction::WordCombo},
    {Kind::collect_n_3_combo, EGameAction::WordCombo},
    {Kind::collect_n_4_combo, EGameAction::WordCombo},
    {Kind::collect_n_easy_combo, EGameAction::EasyModeCombo},
    {Kind::collect_n_x2_combo, EGameAction::X2CoinsCombo},
    {Kind::spend_n_coins, EGameAction::SpendCoins},
    {Kind::complete_n_all_daily, EGameAction::DailyCompleteAll},
    {Kind::open_game_in_n_days, EGameAction::OpenGameInNewDay},
    {Kind::location_complete_1001, EGameAction::LocationFinish},
    {Kind::location_complete_1002, EGameAction::LocationFinish},
    {Kind::weekly_phrase_complete, EGameAction::WeeklyPhrase_Complete},
    {Kind::leaderboard_score, EGameAction::Leaderboard_AddScore},
    {Kind::ads_rewarded_show, EGameAction::Ads_Rewarded_Shown},
    {Kind::collect_n_letters, EGameAction::Game_Letter_Open},
};

// Both MakeTask and GetTaskType ask this, so the class of a task and its reported type stay in
// step. A kind added here changes both.
bool IsCountKind(Kind kind)
{
    return kind == Kind::spend_n_coins || kind == Kind::leaderboard_score;
}

// The letters kind is settled before the row's type is looked at, so such a row gives a daily
// letters task whatever its type says, and the cast in CreateTask decides whether it fits the
// list. Null comes back for a letters row without a letter and for a type that is neither daily
// nor achievement.
TaskPtr MakeTask(const TaskRowPtr& row, const RewardModel& reward, EGameAction action)
{
    if (row->AchievementId() == Kind::collect_n_letters)
    {
        const auto task = std::make_shared<DailyLettersCollectTaskItem>(row, reward, action);
        if (task->HasLetter())
            return task;
        Log::Error("AchievementsController -> CreateTask -> '{}' names no letter", row->UID());
        return nullptr;
    }

    const bool isCount = IsCountKind(row->AchievementId());
    if (row->Type() == EAchievementType::daily)
        return isCount ? std::make_shared<DailyCountTaskItem>(row, reward, action)
                       : std::make_shared<DailyTaskItem>(row, reward, action);
    if (row->Type() == EAchievementType::achievement)
        return isCount ? std::make_shared<AchievementCountTaskItem>(row, reward, action)
                       : std::make_shared<AchievementTaskItem>(row, reward, action);
    return nullptr;
}

RewardPtr DrawReward(const AchievementTaskModel& row)
{
    RewardPtr reward = BalanceConfigs::Instance()->GetReward(row, true);
    if (!reward)
        Log::Error("AchievementsController -> no reward '{}' for '{}'", row.RewardId(), row.UID());
    return reward;
}

TaskPtr FindTask(const TaskList& tasks, Kind kind)
{
    const auto task = std::ranges::find(tasks, kind, &ITaskItem::AchievementId);
    return task != tasks.end() ? *task : nullptr;
}

// Next means the first unfinished task in the list's present order, which the screen may have
// sorted. With everything complete it does nothing.
void CompleteNext(const TaskList& tasks)
{
    if (const auto task = std::ranges::find_if_not(tasks, &ITaskItem::IsComplete); task != tasks.end())
        (*task)->ForceComplete();
}

// Reads the row that the task holds now, so it must be called before SetAchievement puts the next
// row in.
int StepOf(const ITaskItem& task)
{
    return BalanceConfigs::Instance()->GetAchievementTaskLevel(task.AchievementId(), task.Achievement()->UID());
}

/// The row with the lowest target above the task's own.
TaskRowPtr NextStepOf(const ITaskItem& task)
{
    // The rows may come in any order. With a task at 10 and rows of 50, 10 and 20, the 50 is taken
    // first and then gives way to 20. A row with the same target as the task is passed over, and
    // on the last step the result is null.
    TaskRowPtr next;
    for (const TaskRowPtr& row :
         BalanceConfigs::Instance()->GetTasks(task.AchievementId(), EAchievementType::achievement, true))
        if (row->Count() > task.TargetCount() && (!next || row->Count() < next->Count()))
            next = row;
    return next;
}

// A snapshot in list order, so two of them from the same list can be compared to see whether an
// action moved anything.
std::vector<int> CountsOf(const TaskList& tasks)
{
    std::vector<int> counts;
    counts.reserve(tasks.size());
    for (const TaskPtr& task : tasks)
        counts.push_back(task->CurrentCount());
    return counts;
}

// Reaching the level is enough, it need not be won: with a first level of 10, a player who stands
// on 10 compares as 0 and passes. Without story levels or a current level the answer is no.
bool HasReachedFirstLevel()
{
    const Levels::LevelsManager* story = ApplicationController::SimpleLevelsManager();
    return story && story->CurrentLevel() &&
           Levels::LevelItemExtensions::CompareTo(story->CurrentLevel(),
                                                  RemoteConfigValues::first_level_with_achievements()) >= 0;
}
} // namespace

EGameAction AchievementsController::GetTaskAction(const AchievementTaskModel& row)
{
    for (const auto& [kind, action] : KindActions)
        if (kind == row.AchievementId())
            return action;
    return EGameAction::None;
}

// Whatever is not an achievement ends as a daily type, and a count kind becomes DAILY_COUNT only
// if its row is really daily. NONE is not returned.
EAchievementTaskType AchievementsController::GetTaskType(const AchievementTaskModel& row)
{
    using enum EAchievementTaskType;
    const bool isCount = IsCountKind(row.AchievementId());
    if (row.Type() == EAchievementType::achievement)
        return isCount ? ACHIEVEMENT_COUNT : ACHIEVEMENT_DEFAULT;
    return isCount && row.Type() == EAchievementType::daily ? DAILY_COUNT : DAILY_DEFAULT;
}

template <class T>
TaskPtr AchievementsController::CreateTask(const TaskRowPtr& row, RewardPtr reward)
{
    // A missing row is an expected input, since RestoreTasks passes on whatever the balance finds
    // for a saved UID.
    if (!row || row->Count() <= 0)
        return nullptr;
    // This also serves a restored task whose saved reward is no longer found: it keeps its
    // progress and gets a newly drawn reward.
    if (!reward)
        reward = DrawReward(*row);
    const EGameAction action = GetTaskAction(*row);
    if (!reward || action == EGameAction::None)
        return nullptr;

    // The cast keeps the lists apart. An achievement row that turns up among the saved dailies
    // makes an AchievementTaskItem, fails the cast to DailyTaskItem and is dropped before any
    // handler is added.
    const TaskPtr task = std::dynamic_pointer_cast<T>(MakeTask(row, *reward, action));
    if (task)
    {
        task->onComplete.Add(this, &AchievementsController::OnTaskComplete);
        task->onClaim.Add(this, &AchievementsController::OnTaskCollect);
    }
    return task;
}

// A record is left out when its row is gone, has no positive target or makes another class of
// task, so the list may be shorter than the one saved. Progress is set after CreateTask, when the
// handlers are already attached.
template <class T>
TaskList AchievementsController::RestoreTasks(const std::vector<ITaskSaveModel>& saved)
{
    const auto balance = BalanceConfigs::Instance();
    TaskList tasks;
    for (const ITaskSaveModel& record : saved)
        if (const TaskPtr task = CreateTask<T>(balance->GetAchievement(record.AchievementUID, true, false),
                                               balance->GetReward(record.RewardUID, true, false)))
        {
            task->SetCount(record.Count, true);
            task->SetCollect(record.IsCollect, true);
            task->SetSessionComplete(record.SessionComplete);
            tasks.push_back(task);
        }
    return tasks;
}

void AchievementsController::Initialize()
{
    // With the feature off, the two methods call each other once: IsEnableAchievements raises the
    // flag and calls back, and that inner call does the work below. If the player is not far
    // enough yet, nothing is loaded or subscribed.
    if (!_isEnableAchievements)
    {
        // Switching on comes back here.
        IsEnableAchievements();
        return;
    }
    Log::Info("AchievementsController -> Initialize");
    // Loading must come before the check, because an empty list counts as expired: the check would
    // draw a new set and save it over the stored one.
    LoadDailyTasks();
    CheckExpirationDailyTasks();
    LoadAchievementsTasks();
    // Adds the kinds that the save did not bring, so it has to follow the load. CheckAchievements
    // in turn needs those tasks to be there.
    CreateAchievementsTasks();
    CheckAchievements();
    // The creating methods patch what they create, but tasks that came from the save still need
    // their streak keys.
    PatchComboTasks();

    GameEventsManager::onHappenedGlobalAction.Add(this, &AchievementsController::OnHappenedActionHandler);
    // Removing first means that a repeated call does not pile up handlers for the parameter.
    RemoteConfigController::onSetParameter.RemoveAll(this);
    RemoteConfigController::onSetParameter.Add(this,
                                               [this](ERemoteConfigKey key, const std::string&)
                                               {
                                                   if (key == ERemoteConfigKey::words_streak_messages)
                                                       PatchComboTasks();
                                               });
}

// More than a getter: the call that first finds the player far enough loads or draws the tasks
// before it returns. On a weak device the feature is not switched on, whatever the preference
// says.
bool AchievementsController::IsEnableAchievements()
{
    if (_isEnableAchievements || AppDataManager::IsWeakDevice())
        return _isEnableAchievements;
    // The preference outlives the level test. If a player came in at level 10 and the remote
    // config later asks for 20, the stored value still lets them in.
    if (PlayerPrefsManager::GetBool(EPlayerPrefsKey::activate_achievements, false, EPrefsScope::Global) ||
        HasReachedFirstLevel())
    {
        PlayerPrefsManager::SetBool(EPlayerPrefsKey::activate_achievements, true, EPrefsScope::Global);
        // Must be set before Initialize, which would otherwise ask here again, and so on without
        // end.
        _isEnableAchievements = true;
        Initialize();
    }
    return _isEnableAchievements;
}

int AchievementsController::CountRewards() const
{
    return static_cast<int>(std::ranges::count_if(_dailyTasks, &ITaskItem::CanCollect) +
                            std::ranges::count_if(_achievementTasks, &ITaskItem::CanCollect));
}

void AchievementsController::ResetDailyTasks()
{
    // A date in the past makes the check below draw and save a new set. While the feature is off
    // the check returns early and just the date changes.
    ExpirationDailyTasksDate = DateTime::MinValue();
    CheckExpirationDailyTasks();
}

void AchievementsController::CompleteNextDailyTask()
{
    CompleteNext(_dailyTasks);
}

// Without `createNew` the stored achievements stay as they were, since an empty list is not saved.
// With it, the new tasks are written over them.
void AchievementsController::ResetAchievementsTasks(bool createNew)
{
    _achievementTasks.clear();
    if (createNew)
        CreateAchievementsTasks();
}

void AchievementsController::CompleteNextAchievementTask()
{
    CompleteNext(_achievementTasks);
}

void AchievementsController::PrintProgress() const
{
    for (const TaskPtr& task : _dailyTasks)
        Log::Info("{0}: {1}/{2}", task->AchievementId(), task->CurrentCount(), task->TargetCount());
}

void AchievementsController::OnCreate()
{
    AutoSingleton::OnCreate();
    // Just the object that became the singleton is kept across scenes, so a surplus copy is not
    // made permanent.
    if (IsInstance())
        SetDontDestroy();
}

void AchievementsController::OnDestroy()
{
    SaveDailyTasks();
    SaveAchievementsTasks();
    AutoSingleton::OnDestroy();
}

void AchievementsController::OnApplicationPause(bool paused)
{
    if (!paused)
        return;
    // A mobile system may kill a paused app without running OnDestroy, so this can be the last
    // chance to save.
    SaveDailyTasks();
    SaveAchievementsTasks();
}

void AchievementsController::LoadDailyTasks()
{
    const auto saved = DailyTasksSaveModel::Load();
    if (!saved)
        return;
    _dailyTasks = RestoreTasks<DailyTaskItem>(saved->Tasks);
    // If nothing could be restored, the saved date and flag are dropped as well, and
    // CheckExpirationDailyTasks draws a new set for the empty list.
    if (_dailyTasks.empty())
        return;
    ExpirationDailyTasksDate = saved->ExpirationDate;
    CompletedAllDaily = saved->CompletedAll;
}

void AchievementsController::LoadAchievementsTasks()
{
    if (const auto saved = AchievementTasksSaveModel::Load())
        _achievementTasks = RestoreTasks<AchievementTaskItem>(saved->Tasks);
}

void AchievementsController::SaveDailyTasks() const
{
    // An empty list means not loaded or just cleared, and must not overwrite a stored set. The
    // tasks reach the model through Save, hence the empty first field.
    if (!_dailyTasks.empty())
        DailyTasksSaveModel{{}, ExpirationDailyTasksDate, CompletedAllDaily}.Save(_dailyTasks);
}

void AchievementsController::SaveAchievementsTasks() const
{
    if (!_achievementTasks.empty())
        AchievementTasksSaveModel().Save(_achievementTasks);
}

DateTime AchievementsController::DailyTasksExpiry()
{
    // A set drawn at midnight lasts the longest: to the renewal hour of the next day.
    const DateTime latest = Clock::Today().AddDays(1).AddHours(RenewalHour);
    // The bound is worked out from today. A set drawn on Monday at 00:00 ends on Tuesday at 04:00,
    // after 28 hours, and one drawn at 23:00 ends at the same time, after 5. A time handed to the
    // callback is saved at once, so it holds in the next run too.
    return StoredTime::End(ExpirationDailyTasksDate, latest, "daily_tasks expiration_date",
                           [this](DateTime time)
                           {
                               ExpirationDailyTasksDate = time;
                               SaveDailyTasks();
                           });
}

void AchievementsController::CheckExpirationDailyTasks()
{
    // The list is tested first, so without a set the date does not matter. At the very moment of
    // expiry the set is still good; it is replaced once the clock is past it.
    if (!_isEnableAchievements || (!_dailyTasks.empty() && Clock::Now() <= DailyTasksExpiry()))
        return;
    CreateNewDailyTasks();
    SaveDailyTasks();
}

void AchievementsController::CreateNewDailyTasks()
{
    // The caller saves. The flag is lowered along with the new set, or completing these tasks
    // would not be announced.
    _dailyTasks = InitializeNewDailyTasks(CountDailyTasks);
    ExpirationDailyTasksDate = Clock::Today().AddDays(1).AddHours(RenewalHour);
    CompletedAllDaily = false;
    PatchComboTasks();
}

// Rows that cannot become tasks are skipped without a substitute, so fewer than `count` tasks may
// come back.
TaskList AchievementsController::InitializeNewDailyTasks(int count)
{
    TaskList tasks;
    for (const TaskRowPtr& row : BalanceConfigs::Instance()->GetRandomTasks(count, EAchievementType::daily, true))
        if (const TaskPtr task = CreateTask<DailyTaskItem>(row))
            tasks.push_back(task);
    return tasks;
}

void AchievementsController::CreateAchievementsTasks()
{
    const std::size_t before = _achievementTasks.size();
    // There is one task for a kind. The first row listed for it makes the task, and the later rows
    // find that task and are passed over; they come into play as further steps when it is claimed.
    for (const TaskRowPtr& row : BalanceConfigs::Instance()->GetTasks(EAchievementType::achievement, true))
        if (!FindTask(_achievementTasks, row->AchievementId()))
            if (const TaskPtr task = CreateTask<AchievementTaskItem>(row))
                _achievementTasks.push_back(task);
    // This method only adds, so an equal size means that nothing is new and there is nothing to
    // save.
    if (_achievementTasks.size() == before)
        return;
    PatchComboTasks();
    SaveAchievementsTasks();
}

void AchievementsController::CheckAchievements()
{
    using Levels::ELocationType;
    for (const auto& [kind, type] : {std::pair(Kind::location_complete_1001, ELocationType::Special_Paris),
                                     std::pair(Kind::location_complete_1002, ELocationType::Special_Zoo)})
    {
        const TaskPtr task = FindTask(_achievementTasks, kind);
        const Levels::LevelsManager* manager = ApplicationController::GetLevelManager(type);
        // These locations go by the number of their type. A missing manager, location or task just
        // skips the pair.
        const Levels::LocationItem* location = manager ? manager->GetLocation(ToInt(type)) : nullptr;
        if (task && !task->IsComplete() && location && location->IsFullComplete())
            task->SetCount(task->TargetCount(), true);
    }
}

void AchievementsController::PatchComboTasks()
{
    const auto streaks = Screens::StreakMessagesModel::FromRemoteConfig();
    // Without streak messages in the remote config the tasks keep the parameters they have.
    if (!streaks)
        return;
    for (const auto& [kind, combo] :
         {std::pair(Kind::collect_n_2_combo, 2), {Kind::collect_n_3_combo, 3}, {Kind::collect_n_4_combo, 4}})
        for (const TaskList* tasks : {&_achievementTasks, &_dailyTasks})
            for (const TaskPtr& task : *tasks)
                if (task->AchievementId() == kind)
                    task->SetParam(streaks->GetStreakMessageKey(combo, combo));
}

void AchievementsController::CheckCompletedAllDaily()
{
    if (CompletedAllDaily || !std::ranges::all_of(_dailyTasks, &ITaskItem::IsComplete))
        return;
    // Raised before the action goes out, so that a listener whose reaction leads back here does
    // not cause a second announcement.
    CompletedAllDaily = true;
    GameEventsManager::LogActionHandler(EGameAction::DailyCompleteAll);
    AnalyticsController::TrackDailyTaskCompleteAll();
}

void AchievementsController::OnHappenedActionHandler(EGameAction action, const ActionData& data)
{
    // Returns before anything is counted or saved, since the lists have just been emptied and the
    // owner is being destroyed.
    if (action == EGameAction::ClearData)
        return OnClearData();
    // Renewal comes before the copies are taken, so the start of the level already counts towards
    // the new set.
    if (action == EGameAction::LevelStart)
        CheckExpirationDailyTasks();

    // Copies, since whoever hears of a completion may sort or renew the lists.
    const TaskList daily = _dailyTasks;
    const TaskList achievements = _achievementTasks;
    // The copies share their tasks with the lists, so the counts must be noted now to see a change
    // later. If they go from {3, 0} to {4, 0} the dailies are saved; an action that moves no count
    // costs no write here.
    const std::vector<int> dailyCounts = CountsOf(daily);
    const std::vector<int> achievementCounts = CountsOf(achievements);
    for (const TaskList* tasks : {&daily, &achievements})
        for (const TaskPtr& task : *tasks)
            task->CheckAction(action, data);

    // In the same frame as what earned the counts, so that a kill keeps both or neither.
    if (CountsOf(daily) != dailyCounts)
        SaveDailyTasks();
    if (CountsOf(achievements) != achievementCounts)
        SaveAchievementsTasks();
}

void AchievementsController::OnTaskComplete(ITaskItem* task)
{
    const Kind kind = task->AchievementId();
    // Comes before the saves below, so that the session is stored with the task and can still be
    // reported when the reward is claimed in a later run.
    task->SetSessionComplete(AnalyticsController::AdditionalData().SessionNumber());
    if (task->IsDailyTask())
    {
        GameEventsManager::LogActionHandler(EGameAction::DailyComplete);
        CheckCompletedAllDaily();
        AnalyticsController::TrackDailyTaskComplete(kind, task->CurrentCount(), task->RewardUID());
        // Follows CheckCompletedAllDaily, so that a flag raised there goes into this save.
        SaveDailyTasks();
    }
    else if (task->IsAchievementTask())
    {
        GameEventsManager::LogActionHandler(EGameAction::AchievementComplete);
        AnalyticsController::TrackAchievementComplete(kind, task->CurrentCount(), task->RewardUID(), StepOf(*task));
        SaveAchievementsTasks();
    }
    Log::Info("AchievementsController -> OnTaskComplete -> AchievementId = {0}", kind);
    onComplete(task);
}

void AchievementsController::OnTaskCollect(ITaskItem* task)
{
    const Kind kind = task->AchievementId();
    if (task->IsDailyTask())
    {
        // The claim is stored before anyone is told of it.
        SaveDailyTasks();
        AnalyticsController::TrackDailyTaskClaim(kind, task->RewardUID(), task->SessionComplete());
        GameEventsManager::LogActionHandler(EGameAction::DailyClaim);
    }
    else if (task->IsAchievementTask())
    {
        // Tracked while the task still holds the claimed row and reward; after the switch below,
        // the step and the reward would be those of the next one.
        AnalyticsController::TrackAchievementClaim(kind, task->RewardUID(), task->SessionComplete(), StepOf(*task));
        if (const TaskRowPtr next = NextStepOf(*task))
        {
            // The task object stays in the list and takes on the next row. With steps of 10 and
            // 20, claiming the 10 gives it the target 20, a new reward and an open claim. After
            // the last step it keeps its row and stays collected.
            task->SetAchievement(next);
            const RewardPtr reward = DrawReward(*next);
            task->SetReward(reward ? reward->UID() : "");
            task->SetCollect(false, false);
        }
        else
            AnalyticsController::TrackAchievementCompleteFull(kind);
        // Saved after the switch, so a restart goes on from the new step.
        SaveAchievementsTasks();
        GameEventsManager::LogActionHandler(EGameAction::AchievementClaim);
    }
    Log::Info("AchievementsController -> OnTaskCollect -> AchievementId = {0}", kind);
    // For an achievement with a further step, listeners get the task as it is after the switch,
    // with the next row and reward.
    onClaim(task);
}

void AchievementsController::OnClearData()
{
    CompletedAllDaily = false;
    ExpirationDailyTasksDate = DateTime::MinValue();
    // The lists must be emptied before the owner is destroyed: OnDestroy saves whatever they hold,
    // which would bring the cleared progress back.
    _dailyTasks.clear();
    _achievementTasks.clear();
    Destroy(Owner());
}
} // namespace VELKO::Rewards
