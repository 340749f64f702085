#pragma once

#include "engine/Engine.h"

namespace VELKO
{
class JsonMembers;
}

namespace VELKO::Rewards
{
/// The family of a task row.
VELKO_ENUM(EAchievementType, std::uint8_t, none, daily, achievement, keys, loc_chest);

/// What a task counts. The names are also the terms of the tasks' texts.
VELKO_ENUM(EAchievementTaskItem, int, none, n_levels_no_mistake, finish_n_levels, finish_n_locations, make_n_grades,
           collect_n_words, fill_extra_word_chest, collect_n_extra_words, use_n_boosts, use_n_random_hint,
           use_n_airplane, use_n_target_hint, spin_n_wheels, collect_n_2_combo, collect_n_3_combo, collect_n_4_combo,
           collect_n_easy_combo, collect_n_x2_combo, spend_n_coins = 20, complete_n_all_daily, open_game_in_n_days,
           location_complete_1001, location_complete_1002, weekly_phrase_complete, leaderboard_score, ads_rewarded_show,
           collect_n_letters, r_keys, r_loc_chest);

/// A task row of the balance table: a daily task, one step of an achievement, or a chest of a key chain.
class AchievementTaskModel
{
public:
    const std::string& UID() const { return _uid; }
    const std::string& AchievementIdText() const { return _achievementIdText; }
    const std::string& TypeText() const { return _typeText; }
    const std::string& GroupId() const { return _groupId; }
    const std::string& RewardId() const { return _rewardId; }
    const std::string& Params() const { return _params; }
    const std::string& ConditionId() const { return _conditionId; }

    /// The target: -1 when the row has none and 0 when it is no number.
    int Count() const { return _count; }
    bool Active() const { return _active && _count > 0; }
    EAchievementTaskItem AchievementId() const { return _achievementId; }
    EAchievementType Type() const { return _type; }

    void Describe(JsonMembers& json);

private:
    std::string _uid;
    std::string _achievementIdText;
    std::string _typeText;
    std::string _groupId;
    std::string _countText;
    std::string _rewardId;
    bool _active = false;
    std::string _params;
    std::string _conditionId;

    EAchievementTaskItem _achievementId = EAchievementTaskItem::none;
    EAchievementType _type = EAchievementType::none;
    int _count = -1;
};

using TaskRowPtr = std::shared_ptr<AchievementTaskModel>;
} // namespace VELKO::Rewards
