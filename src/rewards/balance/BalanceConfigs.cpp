/*
 * Answers queries on the balance tables for tasks, rewards, clothes and conditions. Where filters
 * rows and keeps their table order, and queries for a single task or reward draw one of the
 * matches with PickOne. Task queries also go through IsUsable, so a row that
 * TaskConditionController rejects is left out even when inactive rows are wanted. Describe
 * replaces all the tables together.
 */
#include "rewards/balance/BalanceConfigs.h"

#include "foundation/helpers/CollectionExtensions.h"
#include "rewards/tasks/TaskConditionController.h"
#include "story/clothes/ClothesModels.h"

namespace VELKO::Rewards
{
namespace
{
template <class Row, class Predicate>
std::vector<Row> Where(const std::vector<Row>& rows, Predicate isWanted)
{
    std::vector<Row> found;
    for (const Row& row : rows)
        if (isWanted(*row))
            found.push_back(row);
    return found;
}

// Rows that share an id are alternatives: with three matches, each call may give another of them.
// No match gives null.
template <class Row>
Row PickOne(const std::vector<Row>& rows)
{
    return rows.empty() ? nullptr : rows[Random::Range(0, Count(rows))];
}

bool IsUsable(const AchievementTaskModel& row, bool onlyActives)
{
    return (!onlyActives || row.Active()) && TaskConditionController::IsValid(row);
}
} // namespace

// Until the configs are loaded this gives a shared empty one, so lookups find nothing and callers
// need no null check.
Ref<BalanceConfigs> BalanceConfigs::Instance()
{
    static BalanceConfigs empty;
    const Ref<BalanceConfigs> loaded = BaseSingletonProjectConfigs::Instance();
    return loaded ? loaded : Ref<BalanceConfigs>(&empty);
}

std::vector<TaskRowPtr> BalanceConfigs::GetRandomTasks(int count, EAchievementType type, bool onlyActives) const
{
    // Shuffles a copy, because GetAchievementTaskLevel relies on the order of the table.
    std::vector<TaskRowPtr> shuffled = _balance.Tasks;
    CollectionExtensions::Shuffle(shuffled);

    std::vector<TaskRowPtr> taken;
    for (const TaskRowPtr& row : shuffled)
    {
        // Takes one row per group, so groups a, a, b yield at most two rows even for a count of 3.
        // Rows with an empty group id count as one group.
        const bool isNewGroup = std::ranges::find(taken, row->GroupId(), &AchievementTaskModel::GroupId) == taken.end();
        if (Count(taken) < count && row->Type() == type && isNewGroup && IsUsable(*row, onlyActives))
            taken.push_back(row);
    }
    return taken;
}

std::vector<TaskRowPtr> BalanceConfigs::GetTasks(EAchievementType type, bool onlyActives) const
{
    return Where(_balance.Tasks, [&](const auto& row) { return row.Type() == type && IsUsable(row, onlyActives); });
}

std::vector<TaskRowPtr> BalanceConfigs::GetTasks(EAchievementTaskItem kind, EAchievementType type,
                                                 bool onlyActives) const
{
    return Where(GetTasks(type, onlyActives), [kind](const auto& row) { return row.AchievementId() == kind; });
}

TaskRowPtr BalanceConfigs::GetAchievement(std::string_view achievementId, bool byUID, bool onlyActives) const
{
    // An empty id would otherwise match rows whose own id is blank.
    if (achievementId.empty())
        return nullptr;
    return PickOne(Where(
        _balance.Tasks, [&](const auto& row)
        { return (byUID ? row.UID() : row.AchievementIdText()) == achievementId && IsUsable(row, onlyActives); }));
}

int BalanceConfigs::GetAchievementTaskLevel(EAchievementTaskItem kind, std::string_view achievementUID) const
{
    // Inactive steps are included, since leaving them out would shift the level of the steps after
    // them.
    const auto steps = GetTasks(kind, EAchievementType::achievement, false);
    const auto step = std::ranges::find(steps, achievementUID, &AchievementTaskModel::UID);
    // Levels count from 0 in table order: the third step gives 2, and an unknown UID gives -1.
    return step != steps.end() ? static_cast<int>(step - steps.begin()) : -1;
}

RewardPtr BalanceConfigs::GetReward(const AchievementTaskModel& task, bool onlyActives) const
{
    // A task names its reward by reward_id, not by UID, so several rewards may match and one is
    // drawn.
    return GetReward(task.RewardId(), false, onlyActives);
}

RewardPtr BalanceConfigs::GetReward(std::string_view rewardId, bool byUID, bool onlyActives) const
{
    if (rewardId.empty())
        return nullptr;
    return PickOne(
        Where(_balance.Rewards, [&](const auto& row)
              { return (byUID ? row.UID() : row.RewardId()) == rewardId && (!onlyActives || row.Active()); }));
}

std::vector<Story::ClothesModel> BalanceConfigs::GetClothes(EClothesType type) const
{
    // Holds copies, so changing them does not touch the table.
    std::vector<Story::ClothesModel> clothes;
    for (const auto& row : _balance.Clothes)
        if (row->ClothesType() == type)
            clothes.push_back(*row);
    return clothes;
}

int BalanceConfigs::GetClothesCount() const
{
    // Counts types rather than rows: five rows of two types give 2.
    std::set<EClothesType> types;
    for (const auto& row : _balance.Clothes)
        types.insert(row->ClothesType());
    return Count(types);
}

const MTaskConditionItem* BalanceConfigs::GetCondition(std::string_view uid) const
{
    const auto row = std::ranges::find(_balance.Conditions, uid, &MTaskConditionItem::UID);
    // The pointer belongs to the table and must not be kept across a Describe; an unknown uid
    // gives null.
    return row != _balance.Conditions.end() ? row->get() : nullptr;
}

void BalanceConfigs::Describe(JsonMembers& json)
{
    // Starts from empty tables so that no rows of an earlier load remain. CheckData comes last,
    // once the tables are filled.
    _balance = {};
    _balance.Describe(json);
    _balance.CheckData();
}
} // namespace VELKO::Rewards
