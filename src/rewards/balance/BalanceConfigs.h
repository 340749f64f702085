#pragma once

#include "foundation/singletons/BaseProjectConfigs.h"
#include "foundation/vocabulary/EClothesType.h"
#include "rewards/balance/BalanceModel.h"

namespace VELKO::Rewards
{
/// Looks things up in the balance table. Task rows whose condition does not hold are never found, and where several
/// rows answer a query for one, each call picks one at random.
class BalanceConfigs : public BaseSingletonProjectConfigs<BalanceConfigs>
{
public:
    static constexpr std::string_view PREFAB_PATH = "Configs/BalanceConfigs";

    /// Never empty: without its file the tables have no rows.
    static Ref<BalanceConfigs> Instance();

    /// Up to `count` rows, each of another group.
    std::vector<TaskRowPtr> GetRandomTasks(int count, EAchievementType type, bool onlyActives) const;
    std::vector<TaskRowPtr> GetTasks(EAchievementType type, bool onlyActives) const;
    std::vector<TaskRowPtr> GetTasks(EAchievementTaskItem kind, EAchievementType type, bool onlyActives) const;
    TaskRowPtr GetAchievement(std::string_view achievementId, bool byUID, bool onlyActives) const;
    /// The row's place among the steps of its achievement, from 0; -1 when it is none of them.
    int GetAchievementTaskLevel(EAchievementTaskItem kind, std::string_view achievementUID) const;

    RewardPtr GetReward(const AchievementTaskModel& task, bool onlyActives) const;
    RewardPtr GetReward(std::string_view rewardId, bool byUID, bool onlyActives) const;

    std::vector<Story::ClothesModel> GetClothes(EClothesType type) const;
    /// The number of different kinds.
    int GetClothesCount() const;
    const MTaskConditionItem* GetCondition(std::string_view uid) const;
    const std::vector<std::shared_ptr<WeeklyPhraseItem>>& Phrases() const { return _balance.Phrases; }

    /// Reading replaces the tables and prepares them.
    void Describe(JsonMembers& json);

private:
    BalanceModel _balance;
};
} // namespace VELKO::Rewards
