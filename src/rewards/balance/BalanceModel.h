#pragma once

#include "rewards/balance/AchievementTaskModel.h"
#include "rewards/balance/MTaskConditionItem.h"
#include "rewards/granting/RewardModel.h"
#include "rewards/weekly_phrases/WeeklyPhraseItem.h"

namespace VELKO::Story
{
struct ClothesModel;
}

namespace VELKO::Rewards
{
/// The five tables of the reward loops.
struct BalanceModel
{
    std::vector<TaskRowPtr> Tasks;
    std::vector<RewardPtr> Rewards;
    std::vector<std::shared_ptr<Story::ClothesModel>> Clothes;
    std::vector<std::shared_ptr<WeeklyPhraseItem>> Phrases;
    std::vector<std::shared_ptr<MTaskConditionItem>> Conditions;

    /// Drops the unusable rows and reports the phrases that do not fit their grid.
    void CheckData();
    /// Saved progress names rows by uid, so a new table should keep every uid of the one that it replaces.
    bool CheckLostItems(const BalanceModel* oldBalance, std::string& problems) const;
    void Describe(JsonMembers& json);

private:
    void CheckPhrases();
};
} // namespace VELKO::Rewards
