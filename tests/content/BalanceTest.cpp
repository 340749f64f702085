/*
 * Checks that the shipped balance table, the remote config values and the wheel tables fit
 * together: ids resolve, uids are unique, tasks have texts and letters, and chains add up. The
 * fixture holds two views of the data, the singleton that the game queries and the table read
 * straight from its file, in which unusable rows can still be seen. Some results depend on the
 * current language or on a stored preference, so the tests set these before they query.
 */
#include "app/localization/LocalizationManager.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "board/extra_words/UIExtraWordsProgressController.h"
#include "foundation/helpers/CollectionExtensions.h"
#include "levels/model/LocationItem.h"
#include "rewards/balance/BalanceConfigs.h"
#include "rewards/lucky_wheel/LuckyWheelItemsModel.h"
#include "rewards/tasks/AchievementsController.h"
#include "rewards/tasks/TaskItems.h"
#include "support/PlatformTest.h"

#include <nlohmann/json.hpp>

namespace VELKO::Rewards
{
namespace
{
using namespace App;
using Kind = EAchievementTaskItem;

class ShippedBalance : public PlatformTest
{
protected:
    const BalanceConfigs& balance = *BalanceConfigs::Instance();
    /// As written: no row dropped, no condition applied.
    const BalanceModel table =
        JsonExtensions::SafeDeserializeObject<BalanceModel>(*Content::ReadConfig(BalanceConfigs::PREFAB_PATH));
};

TEST_F(ShippedBalance, EveryRowIsUsableAndHasAUidOfItsOwn)
{
    BalanceModel prepared = table;
    // Runs on a copy, so that the table as written remains for the comparison; what the copy has
    // lost is then described in problems.
    prepared.CheckData();
    std::string problems;
    EXPECT_TRUE(prepared.CheckLostItems(&table, problems)) << problems;

    std::set<std::string> tasks, rewards;
    for (const auto& row : table.Tasks)
    {
        // The second member is false when the uid was there already, so the failure names the
        // duplicate.
        EXPECT_TRUE(tasks.insert(row->UID()).second) << row->UID();
        // A row may go without a condition, but one that it names has to exist.
        EXPECT_TRUE(row->ConditionId().empty() || balance.GetCondition(row->ConditionId())) << row->UID();
    }
    for (const auto& row : table.Rewards)
        EXPECT_TRUE(rewards.insert(row->UID()).second) << row->UID();
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(ShippedBalance, EveryRewardIdThatIsNamedResolvesAsIdAndAsUid)
{
    // The extra-words chests grow over five steps.
    constexpr int ExtraWordsChests = 5;
    // The ids from all sources are gathered first and resolved together at the end, where a
    // failure prints the id.
    std::vector<std::string> ids = Json::parse(RemoteConfigValues::daily7_rewards());
    ids.insert(ids.end(), {RemoteConfigValues::extra_words_reward_id(), RemoteConfigValues::bonus_link_reward_id(),
                           RemoteConfigValues::clothes_reward_id(), "bonus_link_chest", "bonus_chest_ua_1"});
    for (const Json& id : Json::parse(RemoteConfigValues::leaderboard_rewards()))
        ids.push_back(id);
    // Only slots of the type Chest add their rewards. The parsed document is named in the loop's
    // own initializer because the range refers into it; as an unnamed temporary it could be
    // destroyed before the loop runs.
    for (const std::string& wheel :
         {RemoteConfigValues::lucky_wheel_items(), RemoteConfigValues::lucky_wheel_items_rich()})
        for (const Json slots = Json::parse(wheel); const Json& slot : slots["items"])
            if (slot["type"] == "Chest")
                ids.insert(ids.end(), slot["rewards"].begin(), slot["rewards"].end());
    for (const Json config = Json::parse(*Content::ReadConfig("Configs/StickerDataConfigs"));
         const Json& set : config["Stickers"])
        ids.push_back(set["RewardId"]);
    // The reward id is chosen by the stored number of chests, so the preference is stepped from 0
    // to 4 to collect the id of each step.
    for (int step = 0; step < ExtraWordsChests; ++step)
    {
        PlayerPrefsManager::SetInt(EPlayerPrefsKey::extra_words_chests, step, EPrefsScope::Language);
        ids.push_back(Board::UIExtraWordsProgressController::ExtraRewardId());
    }
    for (const auto& row : table.Tasks)
        ids.push_back(row->RewardId());
    for (const auto& row : table.Phrases)
        ids.push_back(row->RewardId);

    // Each id is looked up twice, once as an id and once as a uid, and both ways must find a
    // reward.
    for (const std::string& id : ids)
        EXPECT_TRUE(balance.GetReward(id, false, true) && balance.GetReward(id, true, true)) << id;
}

TEST_F(ShippedBalance, EachWheelTableCanPayCoinsALetterAndAWordAndGivesEveryPrizeAChance)
{
    using Prize = EDailyRewardItemType;
    for (const std::string& text :
         {RemoteConfigValues::lucky_wheel_items(), RemoteConfigValues::lucky_wheel_items_rich()})
    {
        const auto wheel = JsonExtensions::SafeDeserializeObject<LuckyWheelItemsModel>(text);
        for (const Prize prize : {Prize::Gold, Prize::Letter, Prize::Word})
            EXPECT_TRUE(wheel.HasItem(prize)) << EnumName(prize);
        for (const auto& item : wheel.Items)
        {
            EXPECT_GT(item->Probability, 0) << EnumName(item->Type);
            EXPECT_FALSE(item->Rewards.empty()) << EnumName(item->Type);
        }
    }
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(ShippedBalance, EveryKindOfAchievementHasATextAndRisingSteps)
{
    LocalizationManager::Initialize();
    for (const Kind kind : EnumValues<Kind>())
    {
        // These kinds are left out of both checks, of the text and of the steps; collect_n_letters
        // below is left out of the steps alone.
        if (kind == Kind::none || kind == Kind::r_keys || kind == Kind::r_loc_chest)
            continue;
        SCOPED_TRACE(EnumName(kind));
        EXPECT_TRUE(LocalizationManager::HasLocalization(EnumName(kind), ELocalizationGroup::Tasks));
        if (kind == Kind::collect_n_letters)
            continue;

        const auto steps = balance.GetTasks(kind, EAchievementType::achievement, true);
        // Asserted, because the first and the last step are read below and an empty list has
        // neither.
        ASSERT_FALSE(steps.empty());
        EXPECT_NE(AchievementsController::GetTaskAction(*steps[0]), EGameAction::None);
        // Looks for two neighbours whose count doesn't rise. The counts 5, 10, 10 would stop it at
        // the first 10; reaching the end means that each step asks for more than the one before.
        EXPECT_EQ(std::ranges::adjacent_find(steps, std::greater_equal(), &AchievementTaskModel::Count), steps.end());
        // Works in both directions: a location_complete kind must end at a count of 1, and no
        // other kind may.
        EXPECT_EQ(steps.back()->Count() == 1, EnumName(kind).starts_with("location_complete"));
    }
}

TEST_F(ShippedBalance, EveryLanguageHasEightGroupsOfDailyTasks)
{
    LocalizationManager::Initialize();
    for (const ELanguage language : {ELanguage::English, ELanguage::Russian, ELanguage::Spanish})
    {
        // Must come before the queries, since the daily rows differ by language.
        LocalizationManager::SetCurrentLanguage(language);
        EXPECT_EQ(Count(balance.GetRandomTasks(8, EAchievementType::daily, true)), 8);
        for (const auto& row : balance.GetTasks(Kind::collect_n_letters, EAchievementType::daily, true))
        {
            // The letter is read through the task item, so the way the item takes it from its row
            // is tested too.
            const auto letter = DailyLettersCollectTaskItem(row, {}, EGameAction::None).ParamData().As<char16_t>();
            // The letter must be Cyrillic exactly when the language is Russian. The bound is
            // U+0410; the Latin letters, Ñ at U+00D1 among them, lie below it.
            EXPECT_TRUE(IsLetter(*letter) && (*letter >= u'А') == (language == ELanguage::Russian)) << row->UID();
        }
    }
}

TEST_F(ShippedBalance, TheChainsTakeExactlyTheKeysThatTheirLocationsGive)
{
    constexpr int KeysPerLocation = 20;
    std::map<std::string, int> keys;
    // All rows of the story chain add up under one name, while the chest chains are kept apart by
    // their group.
    for (const auto& row : balance.GetTasks(EAchievementType::keys, true))
        keys["story"] += row->Count();
    for (const auto& row : balance.GetTasks(EAchievementType::loc_chest, true))
        keys[row->GroupId()] += row->Count();

    // With ten such locations, for example, the story chain would have to take 200 keys.
    const int story = KeysPerLocation * Levels::LocationItem::LastStoryLocationWithUpgrades;
    // Comparing whole maps also catches a chest group beyond these two, not just a wrong sum.
    EXPECT_EQ(keys,
              (std::map<std::string, int>{{"story", story}, {"1002", KeysPerLocation}, {"1003", KeysPerLocation}}));
}
} // namespace
} // namespace VELKO::Rewards
