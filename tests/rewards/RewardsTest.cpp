/*
 * Covers the path of a reward from the balance table to the player: rows are loaded and cleaned,
 * game actions raise the counts of tasks, collected tasks and chests move on to the next step, and
 * grants change the player's coins and inventory. Most tests load a small table through UseTasks,
 * start the controller and then raise actions. The controllers and the balance are shared
 * instances, so the table has to be in place before they start. The last tests check the chest
 * views and their number formatting.
 */
#include "app/localization/LocalizationManager.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfigController.h"
#include "app/root/ApplicationController.h"
#include "board/inventory/InventoryController.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/helpers/CollectionExtensions.h"
#include "rewards/balance/BalanceConfigs.h"
#include "rewards/chests/ChestController.h"
#include "rewards/chests/ChestRewardsItem.h"
#include "rewards/chests/UIBaseRewardItem.h"
#include "rewards/granting/RewardsController.h"
#include "rewards/keys/KeysAndChestsController.h"
#include "rewards/tasks/AchievementsController.h"
#include "rewards/tasks/TaskRewardsItem.h"
#include "support/PlatformTest.h"

namespace VELKO::Rewards
{
namespace
{
using namespace App;
using enum EInventoryItem;
using testing::ElementsAre;

RewardPtr Bundle(std::vector<RewardItem> items, EChestStyle style = EChestStyle::GOLD)
{
    return std::make_shared<RewardModel>("uid", "id", style, std::move(items));
}

// Builds one task row as JSON. The uid doubles as the group id, and the count is written as a
// string. Passing another tail replaces the default reward_id, so it has to name a reward itself
// if the task needs one.
std::string Row(std::string_view uid, std::string_view kind, std::string_view type, int count,
                std::string_view more = R"("reward_id": "r")")
{
    return fmt::format(
        R"({{"uid": "{0}", "group_id": "{0}", "id": "{1}", "type": "{2}", "count": "{3}", "active": true, {4}}})", uid,
        kind, type, count, more);
}

class RewardsTest : public PlatformTest
{
protected:
    RewardsTest() { LocalizationManager::Initialize(); }

    // The table holds a single reward, "r", so a row that names any other one points to nothing.
    static void UseTasks(const std::vector<std::string>& rows)
    {
        const std::string rewards = R"([{"uid": "r", "id": "r", "active": true, "coins": 5}])";
        JsonExtensions::TryPopulateObject(fmt::format(R"({{"Tasks": [{}], "Rewards": {}}})", Join(rows, ","), rewards),
                                          *BalanceConfigs::Instance());
    }

    // Call it after UseTasks. The preference is set before Initialize so that the controller finds
    // achievements switched on.
    static AchievementsController& StartAchievements()
    {
        PlayerPrefsManager::SetBool(EPlayerPrefsKey::activate_achievements, true, EPrefsScope::Global);
        AchievementsController::Instance()->Initialize();
        return *AchievementsController::Instance();
    }

    static void Raise(EGameAction action, const ActionData& data = {})
    {
        GameEventsManager::LogActionHandler(action, data);
    }
    static PlayerDataManager& Player() { return *ApplicationController::PlayerDataManager(); }
};

TEST_F(RewardsTest, ARichPlayerGetsHalfTheCoinsRoundedUp)
{
    struct Case
    {
        int threshold, balance, paid, realCoins;
    };
    // The same bundle goes through all the cases, so RealCoins must fall back from 4 to 0 when the
    // second case pays in full.
    const RewardPtr bundle = Bundle({{COINS, 7}});
    // Halving needs a balance strictly above the threshold: 101 against 100 pays 4 for 7, while
    // exactly 100 pays 7. A threshold of 0 switches the rule off, even for 5000 coins.
    for (const Case& c : {Case{100, 101, 4, 4}, {100, 100, 7, 0}, {0, 5000, 7, 0}})
    {
        RemoteConfigController::SetValue("chests_condition_low", std::to_string(c.threshold));
        Player().SetCoinsCount(c.balance);
        const RewardMap expected{{COINS, c.paid}};
        // The last argument turns this into a preview that pays nothing. Had it paid, the balance
        // of 100 would pass the threshold and the real grant below would give 4 instead of 7.
        EXPECT_EQ(RewardsController::AddReward(bundle, ERewardsReason::DEV, false, true, false), expected);
        EXPECT_EQ(RewardsController::AddReward(bundle, ERewardsReason::DEV, false, true), expected);
        EXPECT_EQ(Player().CoinsCount(), c.balance + c.paid);
        EXPECT_EQ(bundle->RealCoins, c.realCoins);

        RewardModel sum("", "", EChestStyle::BLUE, RewardMap{{COINS, 10}});
        // Adding a halved bundle takes the coins really paid, so the sum is 10 + 4 = 14 and not
        // 17.
        sum.AddRewardItems(*bundle);
        EXPECT_EQ(sum.GetRewardCount(COINS), 10 + c.paid);
    }
}

TEST_F(RewardsTest, AGrantSumsEqualKindsAndLeavesOutWhatIsRefused)
{
    // The two LETTER_NEXT entries add up to 5. NONE is refused with an error, while the zero count
    // of SPECIAL_LIFE is left out without one.
    const auto granted = RewardsController::AddReward(
        Bundle({{LETTER_NEXT, 2}, {NONE, 5}, {SPECIAL_LIFE, 0}, {LETTER_NEXT, 3}}), ERewardsReason::DEV, false, false);
    EXPECT_EQ(granted, (RewardMap{{LETTER_NEXT, 5}}));
    EXPECT_EQ(Board::InventoryController::Instance()->GetCount(LETTER_NEXT), 5);
    EXPECT_THAT(errors, ElementsAre("RewardsController -> AddReward -> NONE - 5"));
    // An empty bundle gives no result at all, not an empty map.
    EXPECT_FALSE(RewardsController::AddReward(Bundle({}), ERewardsReason::DEV, false, false));
}

TEST_F(RewardsTest, PreparingATableDropsUnusableRowsAndNamesThem)
{
    // A task type may be given as a number, but "Daily" with a capital is rejected, although the
    // reward key "Coins" is accepted. The phrase holds its line break as written-out backslash
    // sequences, because the JSON escapes the backslashes, and GetLines has to split on those.
    const std::string text = fmt::format(R"({{"Tasks": [{}, {}, {}],
        "Rewards": [7, {{"uid": "a", "id": "a", "letter_next": 2, "word_next": 0, "Coins": 50}}, {{"uid": "b",)"
                                         R"( "id": "b", "coins": 0}}],
        "Phrases": [{{"uid": "p", "reward_id": "a", "language": 2, "phrase": "ABC\\r\\nDEF"}}]}})",
                                         Row("t1", "finish_n_levels", "1", 1), Row("t2", "finish_n_levels", "Daily", 1),
                                         Row("t3", "fly", "daily", 1));
    const auto written = JsonExtensions::SafeDeserializeObject<BalanceModel>(text);
    // CheckData removes rows from this copy, and the untouched one serves as the reference for
    // naming what was lost.
    BalanceModel prepared = written;
    prepared.CheckData();

    std::string problems;
    EXPECT_FALSE(prepared.CheckLostItems(&written, problems));
    // The bare 7 among the rewards isn't named: it is no object and never became a row. Reward b
    // is dropped because it holds nothing but zero coins.
    EXPECT_EQ(problems, "AchievementTaskModel: t2, t3\nRewardModel: b\n");
    EXPECT_EQ(prepared.Rewards.at(0)->Counts(), (RewardMap{{COINS, 50}, {LETTER_NEXT, 2}}));
    EXPECT_THAT(prepared.Phrases.at(0)->GetLines(), ElementsAre(u"ABC", u"DEF"));
}

TEST_F(RewardsTest, DailyTasksCountOnlyTheirOwnActionsAndStopAtTheTarget)
{
    UseTasks({Row("clean", "n_levels_no_mistake", "daily", 2), Row("spend", "spend_n_coins", "daily", 500),
              Row("letter", "collect_n_letters", "daily", 2, R"("reward_id": "r", "params": "{\"letter\": \"A\"}")"),
              Row("no_letter", "collect_n_letters", "daily", 2),
              Row("no_reward", "collect_n_words", "daily", 2, R"("reward_id": "gone")")});
    AchievementsController& tasks = StartAchievements();
    // One error for the letter task without a letter, one for the task whose reward doesn't exist.
    // Neither task shows up in the counts below.
    EXPECT_EQ(Count(errors), 2);

    // Only an explicit count of zero mistakes is a clean level; an action without data doesn't
    // qualify.
    for (const ActionData& mistakes : {ActionData(0), ActionData(1), ActionData()})
        Raise(EGameAction::LevelEnd, mistakes);
    // 300 + 250 passes the target of 500 and the overshoot stays, but the last 100 is no longer
    // added, so the count rests at 550.
    for (const int coins : {300, 250, 100})
        Raise(EGameAction::SpendCoins, coins);
    // Only the capital A matches the task's letter, so this adds one.
    for (const char16_t letter : {u'A', u'a', u'B'})
        Raise(EGameAction::Game_Letter_Open, letter);

    std::map<std::string, int> counts;
    for (const TaskPtr& task : tasks.GetDailyTasks())
        counts[task->Achievement()->UID()] = task->CurrentCount();
    EXPECT_EQ(counts, (std::map<std::string, int>{{"clean", 1}, {"spend", 550}, {"letter", 1}}));
    EXPECT_EQ(tasks.CountRewards(), 1);
}

TEST_F(RewardsTest, DailyTasksRenewJustAfterFourAndFollowTheStreakTable)
{
    // Maps a streak of 5 words to COMBO_3, so the task follows this table and not the number in
    // its own name.
    RemoteConfigController::SetValue("words_streak_messages", R"({"items": {"5": "COMBO_3"}})");
    UseTasks({Row("combo", "collect_n_3_combo", "daily", 1), Row("all", "complete_n_all_daily", "achievement", 9)});
    AchievementsController& tasks = StartAchievements();
    Raise(EGameAction::WordCombo, 5);

    // Exactly four o'clock is still the old day, so the finished task keeps its reward until the
    // clock moves on.
    Clock::Set({2027, 1, 5, 4});
    Raise(EGameAction::LevelStart);
    EXPECT_TRUE(tasks.HasReward());
    Clock::Advance(1);
    Raise(EGameAction::LevelStart);
    // The next renewal falls at four on the following day.
    EXPECT_EQ(tasks.ExpirationDailyTasksDate, DateTime(2027, 1, 6, 4));

    Raise(EGameAction::WordCombo, 3);
    // The renewal took the uncollected reward away, and a streak of 3 has no entry in the table,
    // so nothing is finished again.
    EXPECT_FALSE(tasks.HasReward());
    Raise(EGameAction::WordCombo, 5);
    Raise(EGameAction::WordCombo, 5);
    // One full set of daily tasks before the renewal and one after it. The second streak of 5
    // finds the task already done and adds nothing.
    EXPECT_EQ(tasks.GetAchievementTasks().at(0)->CurrentCount(), 2);
}

TEST_F(RewardsTest, AnAchievementCarriesItsCountThroughItsStepsAndARestart)
{
    // The rows are out of order on purpose: the steps must follow their targets of 2, 3 and 5.
    UseTasks({Row("first", "collect_n_words", "achievement", 2), Row("last", "collect_n_words", "achievement", 5),
              Row("second", "collect_n_words", "achievement", 3)});
    StartAchievements();
    // Fetches the instance on every call, because the restart below replaces the controller and a
    // kept reference would dangle.
    const auto task = [] { return AchievementsController::Instance()->GetAchievementTasks().at(0); };
    // Four words against a first target of 2. Unlike a daily task, the achievement goes on
    // counting, and the surplus carries over to the later steps.
    for (int i = 0; i < 4; ++i)
        Raise(EGameAction::Word_Solve);
    task()->SetCollect(true, false);

    Destroy(AchievementsController::Instance()->Owner());
    // Lets the destruction take effect before a new instance is started.
    Step();
    AchievementsController& tasks = StartAchievements();
    EXPECT_EQ(task()->Achievement()->UID(), "second");
    EXPECT_TRUE(tasks.HasReward());
    task()->SetCollect(true, false);
    // The last step starts from the carried count: 4 of 5 words.
    EXPECT_FLOAT_EQ(task()->CurrentProgress(), 0.8f);

    Raise(EGameAction::Word_Solve);
    task()->SetCollect(true, false);
    // After the last step there is nothing to move on to, so the task stays and is marked as
    // collected.
    EXPECT_TRUE(task()->IsCollect());
    EXPECT_FALSE(tasks.HasReward());
}

TEST_F(RewardsTest, KeysFillAChainInPagesOfFiveThatSkipsAChestWithoutReward)
{
    // This chest has no valid reward, so no keys may go into it and no page may show it.
    std::vector<std::string> rows{Row("0", "r_keys", "keys", 4, R"("reward_id": "gone")")};
    // Added from 12 down to 1, yet the pages must begin with chest 1.
    for (int i = 12; i >= 1; --i)
        rows.push_back(Row(std::to_string(i), "r_keys", "keys", 4));
    UseTasks(rows);
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::keys_and_chests_get_old_keys, true, EPrefsScope::Language);
    const auto keys = KeysAndChestsController::Instance();
    keys->Initialize(EAchievementType::keys);

    // Writes the current page as text: a star marks a collected chest, a number the keys already
    // in it.
    const auto page = [&]
    {
        std::vector<std::string> chests;
        for (const TaskPtr& chest : keys->CurrentTasks())
            chests.push_back(chest->Achievement()->UID() +
                             (chest->IsCollect() ? "*" : fmt::format(":{}", chest->CurrentCount())));
        return Join(chests, " ");
    };
    const auto open = [&](int count)
    {
        // The copied pointer keeps the chest alive, because collecting it can change the list it
        // was found in. The search result is used unchecked, so count must not exceed the chests
        // that are ready.
        while (count-- > 0)
            TaskPtr(*std::ranges::find_if(keys->CurrentTasks(), &ITaskItem::CanCollect))->SetCollect(true, false);
    };

    keys->AddKeys(7);
    // Keys fill the chests in order, four each, so 7 become 4 and 3.
    EXPECT_EQ(page(), "1:4 2:3 3:0 4:0 5:0");
    // Makes 42 keys: chests 1 to 10 take 40 and chest 11 gets the other 2, although the page shows
    // only five chests at a time.
    keys->AddKeys(35);
    open(5);
    EXPECT_EQ(page(), "6:4 7:4 8:4 9:4 10:4");
    open(5);
    keys->ReInit();
    // Only two chests are left, so the page is filled up to five with the last three collected
    // ones.
    EXPECT_EQ(page(), "8* 9* 10* 11:2 12:0");
    // Two more complete chest 11 and four fill chest 12, which uses up all 48 keys.
    keys->AddKeys(6);
    open(2);
    EXPECT_EQ(page(), "");
    EXPECT_EQ(keys->CountKeys(), 0);
}

TEST_F(RewardsTest, AChestWearsItsStyleAndTheSmallestFillingThatFits)
{
    auto* chest = Instantiate<ChestController>("Rewards/Chest");
    const auto shows = [chest](const char* part) { return chest->Owner()->Find(part)->ActiveInHierarchy(); };

    chest->Initialize(EChestState::OPEN, Bundle({{COINS, 5}, {LETTER_SELECT, 1}}, EChestStyle::PINK), true);
    Wait(1);
    EXPECT_TRUE(shows("PinkBox") && shows("PinkRaised") && shows("TargetPrize"));
    EXPECT_FALSE(shows("PinkLid") || shows("GoldBox") || shows("PagePrize"));

    // A bundle without a style falls back to the gold chest, and false shows it closed, with its
    // lid on.
    chest->ChangeChest(Bundle({{SPECIAL_LIFE, 1}}, EChestStyle::NONE), false);
    Wait(1);
    EXPECT_TRUE(shows("GoldLid"));
    chest->Open(nullptr, nullptr);
    Wait(1);
    EXPECT_TRUE(shows("GoldRaised") && shows("GiftPrize"));
}

TEST_F(RewardsTest, EveryMixOfEffectsHandsOverOnceAndThenFinishes)
{
    auto* chest = Instantiate<ChestController>("Rewards/Chest");
    for (const RewardMap& rewards : std::vector<RewardMap>{{},
                                                           {{COINS, 9}},
                                                           {{CASPER_HINT, 9}},
                                                           {{COMICS_ITEM, 1}},
                                                           {{COMICS_ITEM, 1}, {CASPER_HINT, 9}},
                                                           {{COINS, 9}, {COMICS_ITEM, 1}, {CASPER_HINT, 9}}})
    {
        // Each callback appends its name, so the exact text proves that both ran once and in this
        // order. The string belongs to one round, so the wait has to outlast both callbacks.
        std::string calls;
        chest->Open(
            rewards, true, [&] { calls += "invoke "; }, [&] { calls += "finish"; });
        Wait(8);
        EXPECT_EQ(calls, "invoke finish") << rewards.size();
    }
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST(RewardViews, BurstsAndDurationsFollowTheCount)
{
    // A count of 0 gives no burst at all, not the minimum. Halfway to fullAt, 250 gives 5 + 25 / 2
    // = 17.5, rounded to 18, and anything beyond fullAt stays at 30.
    const ChestChipsRewardItem::Emitter chest{.min = 5, .max = 30, .fullAt = 500};
    for (const auto& [count, burst] : {std::pair(0, 0), {250, 18}, {1000, 30}})
        EXPECT_EQ(chest.BurstFor(count), burst);
    const TaskRewardsItem::Emitter task{.limit = 20, .fullAt = 100};
    for (const auto& [count, burst] : {std::pair(10, 11), {50, 35}, {400, 20}})
        EXPECT_EQ(task.BurstFor(count), burst);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. Leading units that are zero are left out,
    // and a whole day stays as 24 hours.
    for (const auto& [seconds, text] : {std::pair(3725, "01:02:05"), {60, "01:00"}, {9, "09"}, {86400, "24:00:00"}})
        EXPECT_EQ(UIBaseRewardItem::FormatValue(ERewardType::TIME, seconds), text);
}
} // namespace
} // namespace VELKO::Rewards
