/*
 * Plays reward journeys through the game's screens and checks that a chest, task, link or wheel
 * spin pays exactly once. A Run is one life of the game; Kill ends a life abruptly, and the next
 * Run on the same home shows what had been saved by then. The helpers reach a place in the game,
 * tap twice to provoke a double payment, or close a popup early. Expected sums come from the
 * balance through CoinsIn and are compared with the player's coins, which start at zero.
 */
#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfigController.h"
#include "app/root/ApplicationController.h"
#include "board/inventory/InventoryController.h"
#include "driver/LevelPlay.h"
#include "driver/Sight.h"
#include "foundation/state/GameStateController.h"
#include "levels/managers/LevelsManager.h"
#include "levels/model/LocationItem.h"
#include "levels/screen/CurrentPlay.h"
#include "modes/lives/SpecialModeLivesController.h"
#include "rewards/balance/BalanceConfigs.h"
#include "rewards/chests/UIChestOpenScreen.h"
#include "rewards/daily7/UIDaily7Screen.h"
#include "rewards/granting/RewardsController.h"
#include "rewards/keys/BaseKeysAndChestsPanelUI.h"
#include "rewards/keys/KeysAndChestsController.h"
#include "rewards/lucky_wheel/UILuckyWheelScreen.h"
#include "rewards/tasks/AchievementsController.h"
#include "rewards/weekly_phrases/WeeklyPhrasesController.h"
#include "support/Journey.h"

#include <nlohmann/json.hpp>

namespace VELKO::Rewards
{
namespace
{
using namespace App;

class Chests : public Journey
{
protected:
    // With no coins at the start and none for completing several words, the balance is the sum of
    // what the chests paid. Tests that replace the remote config and count from zero set
    // start_coins_count again.
    Chests()
    {
        home.SetPref("_gdpr_accept", 1);
        home.SetRemoteConfig(R"({"start_coins_count": "0", "first_level_with_achievements": "1_1",)"
                             R"( "coins_for_multi_completed_words": "0"})");
    }

    static int Coins() { return ApplicationController::PlayerDataManager()->CoinsCount(); }
    // Takes the amount from the game's own balance, so changed rewards do not break the tests. The
    // result is used without a check, so the uid has to be one that the balance knows.
    static int CoinsIn(const std::string& uid)
    {
        return BalanceConfigs::Instance()->GetReward(uid, true, true)->GetRewardCount(EInventoryItem::COINS);
    }
    // For tests that need known amounts: the chest is built here and not looked up in the balance.
    static RewardPtr CoinChest(int coins)
    {
        return std::make_shared<RewardModel>("", "", EChestStyle::GOLD, RewardMap{{EInventoryItem::COINS, coins}});
    }

    static void ReachMenu(Driver& game)
    {
        game.Until("Menu/Play");
        game.Wait(2);
        SkipTutorials();
    }

    // Taps through a dialogue until none is seen for two seconds. If there is none, this costs
    // just that wait, so it may be called wherever one might appear. The limit of 40 taps keeps a
    // dialogue that never ends from hanging the run.
    static void ReadDialogue(Driver& game)
    {
        const auto inDialogue = [] { return static_cast<bool>(GameStateController::Instance()->InNarrative); };
        for (int taps = 0; taps < 40 && game.StepUntil(inDialogue, 2); ++taps)
        {
            game.Tap(game.ScreenSize() / 2.0f);
            game.Wait(0.7f);
        }
    }

    static void EnterLevel(Driver& game) { Do(game, "enter"); }

    // Enters the level and then drags the view from 0.4 to 0.15 of the screen's height, which
    // brings up the location with its Renovate button. A dialogue may start there and has to be
    // read before anything else can be tapped.
    static void EnterKitchen(Driver& game)
    {
        ReachMenu(game);
        EnterLevel(game);
        game.Drag(game.ScreenSize() * Vec2(0.5f, 0.4f), game.ScreenSize() * Vec2(0.5f, 0.15f));
        game.Until("Renovate");
        ReadDialogue(game);
    }

    static void TapTwice(Driver& game, std::string_view target)
    {
        ASSERT_TRUE(game.StepUntil([&] { return game.CanTap(target); })) << target;
        game.Wait(1);
        // The point is taken once, before the first tap. The second tap then lands on the same
        // spot even if the first has already hidden or moved the button, as with a player's quick
        // double tap.
        const Vec2 point = Sight::RectOf(game.Find(target)).Center();
        game.Tap(point);
        game.Tap(point);
    }

    /// A new letter opens the screen on the phrase; otherwise it is the next page, if there is one.
    static void ToPhrasePage(Driver& game)
    {
        game.TapWhenReady("ExtraWords/Button");
        game.Until("ExtraWordsScreen/Close");
        game.Wait(1);
        if (game.CanTap("ExtraWordsScreen/Dots/Right"))
            game.Tap("ExtraWordsScreen/Dots/Right");
    }

    /// The amount of the slot nearest the wheel's pointer, which is the one shown as won.
    static std::string ShownUnderThePointer(Driver& game)
    {
        const Vec2 pointer = Sight::RectOf(game.Find("Wheel/Pointer")).Center();
        std::string shown;
        float nearest = std::numeric_limits<float>::max();
        // Slots that cannot be seen are skipped. If none is visible the text stays empty, which a
        // caller should check before turning it into a number.
        for (int slot = 0; slot < 10; ++slot)
        {
            const std::string value = fmt::format("Slot{}/Value", slot);
            if (!game.Sees(value))
                continue;
            if (const float distance = Length(Sight::RectOf(game.Find(value)).Center() - pointer); distance < nearest)
            {
                nearest = distance;
                shown = game.TextOf(value);
            }
        }
        return shown;
    }

    /// Wins a level, which earns a spin, and waits for the wheel.
    static void EarnASpin(Driver& game)
    {
        ReachMenu(game);
        ApplicationController::SimpleLevelsManager()->OpenLevels(1, 5, true, true);
        EnterLevel(game);
        SpellAllAndContinue(game);
        // One win has to be enough for a spin, so the caller sets levels_for_daily_reward to 1
        // beforehand.
        game.Until("LuckyWheel/Spin");
    }

    // Closes the popup without opening its chest. The reward is expected to be paid all the same,
    // which is what the tests with an early close rely on.
    static void ClosePopup(Driver& game)
    {
        game.TapWhenReady("ChestOpen/Close");
        game.UntilGone("ChestOpen/Chest");
    }
};

TEST_F(Chests, UpgradesEarnKeysAndTheChestPaysOnce)
{
    Run(
        [](Driver& game)
        {
            EnterKitchen(game);
            // Enough stars for the four cheapest upgrades in turn, each of which earns one key.
            ApplicationController::PlayerDataManager()->ChangeScoreCount(60, true);
            for (int keys = 0; keys < 4; ++keys)
            {
                EXPECT_EQ(game.TextOf("KeysPanel/Keys"), fmt::format("{}/4", keys));
                game.TapWhenReady("Renovate");
                game.TapWhenReady(fmt::format("Upgrades/{}/Buy",
                                              Levels::CurrentPlay::Location()->UpgradesItem()->GetItemWithMinPrice()));
                game.Wait(3);
                ReadDialogue(game);
            }
            game.Until("KeysPanel/Ready");
            EXPECT_EQ(game.TextOf("KeysPanel/Keys"), "4/4") << "a full chest still shows its count";
            // Both the button that brings up the chest and the one that takes the prize are tapped
            // twice, yet the balance below has to hold a single keys_small.
            TapTwice(game, "OpenChest");
            TapTwice(game, "ChestOpen/JustTake");
            game.UntilGone("ChestOpen/Chest");
            game.Wait(2);
            EXPECT_EQ(Coins(), CoinsIn("keys_small"));
            EXPECT_EQ(game.TextOf("KeysPanel/Keys"), "0/7");
        });
}

TEST_F(Chests, AKeyChestSurvivesAnEarlyCloseAndIsNotPaidAgainAfterAKill)
{
    Run(
        [this](Driver& game)
        {
            EnterKitchen(game);
            // The first chest takes 4 keys and the second 7, so both are full with nothing left
            // over and the panel moves on to a chest of 9.
            KeysAndChestsController::Instance()->AddKeys(4 + 7);
            game.TapWhenReady("OpenChest");
            ClosePopup(game);
            game.TapWhenReady("OpenChest");
            // The first chest was closed early and the second has just been opened. The next life
            // has to find both paid, and neither offered again.
            Kill();
        });
    Run(
        [](Driver& game)
        {
            EnterKitchen(game);
            const int paid = CoinsIn("keys_small") + CoinsIn("keys_medium");
            EXPECT_EQ(Coins(), paid);
            EXPECT_EQ(game.TextOf("KeysPanel/Keys"), "0/9");

            // Four full chests, the last of them on the next page, open together.
            KeysAndChestsController::Instance()->AddKeys(9 + 6 + 7 + 7 + 1);
            game.TapWhenReady("OpenChest");
            // The four chests are a small, a medium and two large ones. The small and the medium
            // add up to what was paid before, so that sum is used again here.
            const int together = paid + 2 * CoinsIn("keys_large");
            game.Wait(3);
            EXPECT_EQ(game.TextOf("Prizes/Coins"), fmt::format("+{}", together));
            ClosePopup(game);
            game.Wait(1);
            EXPECT_EQ(Coins(), paid + together);
            // 9 + 6 + 7 + 7 = 29 keys are spent out of 30, and the one left counts towards the
            // next chest of 6.
            EXPECT_EQ(game.TextOf("KeysPanel/Keys"), "1/6");
        });
}

TEST_F(Chests, TheZooPanelSkipsTheChestsThatWerePaidWithoutIt)
{
    Run(
        [](Driver& game)
        {
            using namespace Levels;
            constexpr auto Opened = EPlayerPrefsKey::keys_and_chests_by_location;
            ReachMenu(game);
            LocationItem* zoo = ApplicationController::GetLevelManager(ELocationType::Special_Zoo)->GetLocation(1002);
            zoo->UpgradesItem()->SetUpgradeStates({{EUpgradeItem::First, EUpgradeState::Fourth},
                                                   {EUpgradeItem::Second, EUpgradeState::Fourth},
                                                   {EUpgradeItem::Third, EUpgradeState::Second}});
            // The panel is created straight from its template, so Initialize and OnEnableScreen
            // are called by hand, the location first.
            auto* panel = Instantiate<BaseKeysAndChestsPanelUI>("Rewards/SpecialKeysPanel");
            panel->Initialize(zoo);
            panel->OnEnableScreen();

            // Marks one chest as already opened. The panel must then give the second one,
            // event_medium, and not start from the first.
            PlayerPrefsManager::SetInt(Opened, "1002", 1, EPrefsScope::Language);
            TapTwice(game, "OpenChest");
            // Read while the popup is still open: the count is raised when the chest opens, not
            // when it closes, and by one in spite of the double tap.
            EXPECT_EQ(PlayerPrefsManager::GetInt(Opened, "1002", 0, EPrefsScope::Language), 2);
            ClosePopup(game);
            game.Wait(1);
            EXPECT_EQ(Coins(), CoinsIn("event_medium"));
            EXPECT_EQ(game.TextOf("KeysPanel/Keys"), "2/4");
        });
}

TEST_F(Chests, ADailyTaskPaysOnceAndTheListRenewsAfterFour)
{
    // Asks the controller on every call instead of keeping a reference, so it gives the current
    // list after a renewal and in the next life too.
    const auto tasks = []() -> TaskList& { return AchievementsController::Instance()->GetDailyTasks(); };
    // Adds up the rewards of the collected tasks. In the second life this works from the restored
    // list, so it checks that the collected marks and the coins were saved together.
    const auto paid = [&]
    {
        int coins = 0;
        for (const TaskPtr& task : tasks())
            coins += task->IsCollect() ? CoinsIn(task->RewardUID()) : 0;
        return coins;
    };
    Run(
        [&](Driver& game)
        {
            ReachMenu(game);
            EnterLevel(game);
            for (int i = 0; i < 3; ++i)
                AchievementsController::Instance()->CompleteNextDailyTask();
            tasks()[4]->IncCount(1);
            game.TapWhenReady("OpenAchievements");
            TapTwice(game, "DailyPage/Claim");
            ClosePopup(game);
            game.Wait(1);
            // Three tasks were completed and one claimed. A double tap that had claimed two would
            // leave 1 here.
            EXPECT_EQ(AchievementsController::Instance()->CountRewards(), 2);
            game.TapWhenReady("DailyPage/Claim");
            game.Until("ChestOpen/Prizes/Coins");
            // The second claim is killed with its chest on the screen. It still has to count as
            // collected and paid in the next life.
            Kill();
        });
    Run(
        [&](Driver& game)
        {
            ReachMenu(game);
            EXPECT_EQ(std::ranges::count_if(tasks(), &ITaskItem::IsCollect), 2);
            EXPECT_EQ(Coins(), paid());

            // The game starts at noon, so 16 hours later it is four in the morning, when the list
            // is due for renewal. The third completed task can still be claimed until the level is
            // entered.
            game.MoveClock(16 * 3600);
            EXPECT_TRUE(AchievementsController::Instance()->HasReward());
            EnterLevel(game);
            EXPECT_EQ(std::ssize(tasks()), AchievementsController::CountDailyTasks);
            EXPECT_EQ(std::ranges::count_if(tasks(), &ITaskItem::IsComplete), 0);
            game.TapWhenReady("OpenAchievements");
            game.Wait(1);
            // A day's list has just begun, so a little under 24 hours remain.
            EXPECT_THAT(game.TextOf("DailyPage/TimeLeft"), testing::StartsWith("23:5"));
        });
}

TEST_F(Chests, TaskCountsSurviveAKillRightAfterWhatEarnedThem)
{
    static constexpr const char* Counted = "counted.json";
    // Maps each task's uid to its count, for the daily tasks and the achievements together, so one
    // comparison covers both lists.
    const auto counts = []
    {
        const auto controller = AchievementsController::Instance();
        Json counts = Json::object();
        for (const TaskList* tasks : {&controller->GetDailyTasks(), &controller->GetAchievementTasks()})
            for (const TaskPtr& task : *tasks)
                counts[task->Achievement()->UID()] = task->CurrentCount();
        return counts;
    };
    const struct
    {
        const char* earning;
        std::function<void(Driver&)> earn;
    } cases[] = {
        {"a word", [](Driver& game) { LevelPlay::Spell(game, LevelPlay::UnsolvedWords().front()); }},
        {"a won level",
         [](Driver& game)
         {
             for (const std::u16string& word : LevelPlay::UnsolvedWords())
                 LevelPlay::Spell(game, word);
             const Levels::LevelItem* level = LevelPlay::CurrentLevel();
             // Waits until the level counts as completed and goes no further, so the kill comes
             // before the player has continued from it.
             ASSERT_TRUE(game.StepUntil([level] { return level->IsCompleted(); }, 10));
         }},
        {"an upgrade bought, away from the level",
         [](Driver& game)
         {
             game.Drag(game.ScreenSize() * Vec2(0.5f, 0.4f), game.ScreenSize() * Vec2(0.5f, 0.15f));
             game.Until("Renovate");
             ReadDialogue(game);
             const Levels::LocationUpgradesItems& upgrades = *Levels::CurrentPlay::Location()->UpgradesItem();
             const Levels::EUpgradeItem item = upgrades.GetItemWithMinPrice();
             // Gives just the stars that the cheapest upgrade still lacks: at a price of 5 with 2
             // in hand it adds 3.
             ApplicationController::PlayerDataManager()->ChangeScoreCount(
                 upgrades.GetPriceForNextItem(item) - Levels::CurrentPlay::Stars(), true);
             game.TapWhenReady("Renovate");
             game.TapWhenReady(fmt::format("Upgrades/{}/Buy", item));
             game.UntilGone("Upgrades/Close");
             game.Wait(3);
         }},
    };
    // The cases share one home, so progress builds up from one to the next. That is why counts are
    // compared with those before the earning and not with zero.
    for (const auto& [earning, earn] : cases)
    {
        SCOPED_TRACE(earning);
        Run(
            [&](Driver& game)
            {
                ReachMenu(game);
                EnterLevel(game);
                const Json before = counts();
                earn(game);
                const Json after = counts();
                // Without this the comparison after the restart would pass even if the action had
                // counted nothing.
                ASSERT_NE(after, before) << "nothing counted";
                // A variable set in this life does not reach the next, so the counts travel in a
                // file.
                home.WriteFile(Counted, after.dump());
                Kill();
            });
        Run(
            [&](Driver& game)
            {
                game.Until("Menu/Play");
                EXPECT_EQ(counts(), Json::parse(*home.ReadFile(Counted)));
            });
    }
}

TEST_F(Chests, AnAchievementShowsItsNextStepAfterAnEarlyClose)
{
    Run(
        [&](Driver& game)
        {
            ReachMenu(game);
            EnterLevel(game);
            AchievementsController::Instance()->CompleteNextAchievementTask();
            game.TapWhenReady("OpenAchievements");
            game.TapWhenReady("AchievementsScreen/Right");
            game.Wait(1);
            TapTwice(game, "AchievementsPage/Claim");
            ClosePopup(game);
            EXPECT_EQ(Coins(), CoinsIn("achievement_1"));
            // The step at 10 has been claimed, so the bar shows the same count against the next
            // goal of 30.
            EXPECT_EQ(game.TextOf("AchievementsPage/Task/Bar"), "10/30");
            const std::vector<Json> events = home.Calls("analytics", "event");
            const auto opened =
                std::ranges::find_if(events, [](const Json& call) { return call["event"] == "ChestOpening"; });
            ASSERT_NE(opened, events.end());
            EXPECT_EQ((*opened)["parameters"]["reward_id"], "achievement_1") << "the chest opened, not the next step's";
            game.TapWhenReady("AchievementsScreen/Close");
            EXPECT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));
        });
}

TEST_F(Chests, BonusLinksQueueUpAndEachPaysOnce)
{
    const auto link = [](const char* id) { return fmt::format("https://tallowfern.invalid/?type=BONUS&value={}", id); };
    Run(
        [&](Driver& game)
        {
            ReachMenu(game);
            // The first link arrives twice while no chest has been opened yet, and the repeat must
            // not add a chest.
            for (const char* id : {"bonus_link", "bonus_link", "bonus_chest_ua_1"})
                game.Link(link(id));
            TapTwice(game, "ChestOpen/Double");
            // bonus_link enters the sum twice because its one chest is doubled; the other chest
            // pays its plain amount.
            EXPECT_TRUE(
                game.StepUntil([&] { return Coins() == 2 * CoinsIn("bonus_link") + CoinsIn("bonus_chest_ua_1"); }));
            game.Step();
            Kill();
        });
    Run(
        [&](Driver& game)
        {
            ReachMenu(game);
            game.Link(link("bonus_chest_ua_1"));
            game.Wait(3);
            // The link was used in the life before, so it has to be remembered across the restart
            // and bring up nothing.
            EXPECT_FALSE(game.Sees("ChestOpen/Chest"));
            EXPECT_EQ(Coins(), 2 * CoinsIn("bonus_link") + CoinsIn("bonus_chest_ua_1"));
        });
}

TEST_F(Chests, EachWaitingChestKeepsItsOwnCallbacks)
{
    Run(
        [](Driver& game)
        {
            ReachMenu(game);
            std::string calls;
            for (const int coins : {1, 2})
            {
                UIChestOpenScreen::Instance()->Show(CoinChest(coins), ERewardsReason::DEV);
                // The second chest is shown while the first is still on the screen. Callbacks
                // added after a Show belong to the chest of that Show, even if it has yet to
                // appear. The amount is captured by value because the loop variable is gone when
                // they run.
                UIChestOpenScreen::Instance()->OnChestOpen([&, coins] { calls += fmt::format("open{} ", coins); });
                UIChestOpenScreen::Instance()->OnOpenFinish([&, coins] { calls += fmt::format("finish{} ", coins); });
                UIChestOpenScreen::Instance()->OnHide([&, coins] { calls += fmt::format("hide{} ", coins); });
            }
            game.TapWhenReady("ChestOpen/Close");
            TapTwice(game, "ChestOpen/JustTake");
            game.Tap("ChestOpen/Close");
            game.Wait(3);
            // The whole set for the first chest runs before any callback of the second, whichever
            // way each chest was closed.
            EXPECT_EQ(calls, "open1 finish1 hide1 open2 finish2 hide2 ");
            EXPECT_EQ(Coins(), 3);
            EXPECT_TRUE(game.CanTap("Menu/Play"));
        });
}

TEST_F(Chests, AChestGrantedByItsCallerIsDoubledAsItWasPaid)
{
    Run(
        [](Driver& game)
        {
            ReachMenu(game);
            // The grant itself makes the player rich.
            RemoteConfigController::SetValue("chests_condition_low", "5");
            const RewardPtr chest = CoinChest(10);
            // The caller pays the 10 coins itself and then shows the chest with the reason NONE,
            // so the popup must not pay them again. Doubling adds another 10, which makes 20 and
            // not 30. The low limit of 5 is already passed by the grant, and that must not take
            // the doubling away.
            RewardsController::AddReward(chest, ERewardsReason::DEV, true, true);
            UIChestOpenScreen::Instance()->Show(chest, ERewardsReason::NONE);
            game.TapWhenReady("ChestOpen/Double");
            game.UntilGone("ChestOpen/Chest");
            EXPECT_EQ(Coins(), 20);
        });
}

TEST_F(Chests, ClosingTheGamePaysTheChestsThatStillWait)
{
    Run(
        [](Driver& game)
        {
            ReachMenu(game);
            UIChestOpenScreen::Instance()->Show(CoinChest(1), ERewardsReason::DEV);
            // The life ends here by itself, without Kill and without a tap on either chest. Both
            // have to be paid on the way out: 1 + 2 = 3.
            UIChestOpenScreen::Instance()->Show(CoinChest(2), ERewardsReason::DEV);
        });
    Run([](Driver& game) { EXPECT_EQ(game.Pref("_coins"), 3); });
}
TEST_F(Chests, TheCalendarPaysOneChestADayAndStartsAgainAfterTheSeventh)
{
    home.SetRemoteConfig(R"({"start_coins_count": "0", "daily7_activated_level": "1_1"})");
    // The clock moves while the game is paused, as if the player had left it and come back a day
    // later. The resume is what makes the game look at the new day.
    const auto nextDay = [](Driver& game)
    {
        game.Pause();
        game.MoveClock(24 * 3600);
        game.Resume();
    };
    const auto claim = [](Driver& game)
    {
        TapTwice(game, "Daily7/Open");
        TapTwice(game, "ChestOpen/JustTake");
        game.UntilGone("ChestOpen/Chest");
    };
    const auto leave = [](Driver& game)
    {
        // The button for tomorrow shows that today's chest is spent. Leaving has to bring the menu
        // back within three seconds.
        game.TapWhenReady("Daily7/Tomorrow");
        game.UntilGone("Daily7/Days");
        EXPECT_TRUE(game.StepUntil([&] { return game.CanTap("Menu/Play"); }, 3));
    };
    int paid = 0;
    Run(
        [&](Driver& game)
        {
            ReachMenu(game);
            EXPECT_FALSE(game.Sees("Daily7/Days")) << "the first chest waits for tomorrow";
            for (int day = 1; day <= 3; ++day)
            {
                nextDay(game);
                game.Until("Daily7/Open");
                claim(game);
                paid += CoinsIn(fmt::format("daily7_{}", day));
                EXPECT_EQ(Coins(), paid);
                leave(game);
            }
            // The same day offers nothing more.
            game.Pause();
            game.MoveClock(3600);
            game.Resume();
            game.Wait(2);
            EXPECT_FALSE(game.Sees("Daily7/Days"));

            nextDay(game);
            TapTwice(game, "Daily7/Open");
            // The fourth chest is closed unopened but paid all the same, so the day counts as
            // spent.
            ClosePopup(game);
            paid += CoinsIn("daily7_4");
            EXPECT_EQ(Coins(), paid);
            leave(game);

            nextDay(game);
            game.TapWhenReady("Daily7/Open");
            game.Until("ChestOpen/Prizes/Coins");
            // The fifth day's chest is on the screen when the game dies; the next life expects it
            // both paid and spent.
            Kill();
        });
    Run(
        [&](Driver& game)
        {
            ReachMenu(game);
            // Each life is a process of its own.
            paid = 0;
            for (int day = 1; day <= 5; ++day)
                paid += CoinsIn(fmt::format("daily7_{}", day));
            EXPECT_EQ(Coins(), paid);
            game.Wait(2);
            EXPECT_FALSE(game.Sees("Daily7/Days")) << "the fifth day was spent before the kill";

            // Put away unopened, the calendar stays away for this round of checks.
            nextDay(game);
            game.Until("Daily7/Open");
            game.Wait(1);
            game.Tap(game.ScreenSize() * Vec2(0.5f, 0.03f));
            game.TapWhenReady("Daily7/Close");
            game.UntilGone("Daily7/Days");
            game.Wait(2);
            EXPECT_TRUE(game.CanTap("Menu/Play"));
            EXPECT_EQ(Coins(), paid);

            nextDay(game);
            // The sixth day was put away unopened, so it is offered again a day later. After the
            // seventh the calendar returns to its first chest.
            for (const int day : {6, 7, 1})
            {
                game.Until("Daily7/Open");
                claim(game);
                paid += CoinsIn(fmt::format("daily7_{}", day));
                EXPECT_EQ(Coins(), paid) << "day " << day;
                leave(game);
                nextDay(game);
            }
        });
}

TEST_F(Chests, TheWheelComesWhenDueAndPaysTheSlotUnderThePointer)
{
    // Coins only, each slot its own amount, so that the pointer tells what was won.
    nlohmann::json items = nlohmann::json::array();
    for (const int coins : {3, 5, 7, 11})
        items.push_back({{"type", "Gold"}, {"probability", 10}, {"rewards", {std::to_string(coins)}}});
    // The wheel's items are a JSON text inside the JSON config, hence the inner dump. One win
    // earns a spin, from the first level on.
    home.SetRemoteConfig(nlohmann::json{{"start_coins_count", "0"},
                                        {"start_daily_reward_level", "1_1"},
                                        {"levels_for_daily_reward", "1"},
                                        {"lucky_wheel_items_2", nlohmann::json{{"items", items}}.dump()}}
                             .dump());
    Run(
        [](Driver& game)
        {
            ReachMenu(game);
            Levels::LevelsManager& story = *ApplicationController::SimpleLevelsManager();
            story.OpenLevels(1, 5, true, true);
            EnterLevel(game);
            EXPECT_FALSE(game.Sees("LuckyWheel/Spin")) << "no level counted yet";
            SpellAllAndContinue(game);

            game.Until("LuckyWheel/Spin");
            // Taken after the win, so that coins earned in the level do not enter the comparison
            // with the slot.
            const int before = Coins();
            TapTwice(game, "LuckyWheel/Spin");
            game.Wait(6);
            const std::string shown = ShownUnderThePointer(game);
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(std::to_string(Coins() - before), shown);
            game.TapWhenReady("LuckyWheel/Close");
            game.UntilGone("LuckyWheel/Close");
            EXPECT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));
            // Checked again after the wheel has closed, when a second spin or a late payment from
            // the double tap would show.
            EXPECT_EQ(Coins(), before + std::stoi(shown)) << "one spin, paid once";
        });
}

TEST_F(Chests, LevelsWonTowardsTheWheelCountAcrossARestart)
{
    home.SetRemoteConfig(R"({"start_coins_count": "0", "levels_for_daily_reward": "2"})");
    const auto win = [](Driver& game)
    {
        EnterLevel(game);
        SpellAllAndContinue(game);
    };
    Run(
        [&](Driver& game)
        {
            ReachMenu(game);
            ApplicationController::SimpleLevelsManager()->OpenLevels(1, 11, true, true);
            win(game);
            // One win of the two needed is counted. The wheel in the next life appears after a
            // single further win, so this count must have been saved.
            EXPECT_EQ(UILuckyWheelScreen::CurrentCompletedLevel(), 1);
        });
    Run(
        [&](Driver& game)
        {
            ReachMenu(game);
            win(game);
            game.Until("LuckyWheel/Spin");
            // The two wins, one in each life, lead from 1_11 to 1_13.
            EXPECT_EQ(LevelPlay::CurrentLevel()->LevelIndexString(), "1_13");
        });
}

TEST_F(Chests, TheWonSlotShowsWhatWasPaidUntilThePrizeHasFlownAndOnlyThenItsNextAmount)
{
    nlohmann::json items = nlohmann::json::array();
    // All four slots carry the same pair of amounts, so it does not matter which one wins: it pays
    // 5 and then offers 10.
    for (int slot = 0; slot < 4; ++slot)
        items.push_back({{"type", "Gold"}, {"probability", 10}, {"rewards", {"5", "10"}}});
    home.SetRemoteConfig(nlohmann::json{{"start_coins_count", "0"},
                                        {"start_daily_reward_level", "1_1"},
                                        {"levels_for_daily_reward", "1"},
                                        {"lucky_wheel_items_2", nlohmann::json{{"items", items}}.dump()}}
                             .dump());
    Run(
        [](Driver& game)
        {
            EarnASpin(game);
            const int before = Coins();
            TapTwice(game, "LuckyWheel/Spin");
            game.Until("CoinsWon/Prize", 20);
            game.UntilGone("CoinsWon/Prize", 5);
            // The prize has just vanished, and the slot still has to show the 5 that was paid.
            // Changing it at once would make the pointer rest on an amount the player did not get.
            game.Wait(0.8f);
            EXPECT_EQ(ShownUnderThePointer(game), "5") << "the pointer rests on what was paid";
            EXPECT_EQ(Coins(), before + 5);
            game.Wait(3);
            EXPECT_EQ(ShownUnderThePointer(game), "10") << "then the slot grows to its next amount";
        });
}

TEST_F(Chests, TheWeeklyPhraseEndsOnMondayAtNine)
{
    home.SetRemoteConfig(R"({"weekly_phrases_min_level": "1_1"})");
    // The game opens on a Monday at noon.
    const auto later = [](Driver& game, double hours)
    {
        game.Pause();
        game.MoveClock(hours * 3600);
        game.Resume();
    };
    const auto lookAtPhrase = [](Driver& game)
    {
        game.TapWhenReady("ExtraWords/Button");
        game.TapWhenReady("ExtraWordsScreen/Dots/Right");
        game.Wait(1);
    };
    const auto putAway = [](Driver& game)
    {
        game.TapWhenReady("ExtraWordsScreen/Close");
        EXPECT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));
    };
    Run(
        [&](Driver& game)
        {
            ReachMenu(game);
            EnterLevel(game);
            // Kept to tell later whether the phrase was replaced. It has to be a string, or the
            // comparisons below would say nothing.
            const Json first = game.Pref("_weekly_phrases_current_phrase");
            ASSERT_TRUE(first.is_string());
            lookAtPhrase(game);
            // From Monday noon to the next Monday at nine there are 6 days and 21 hours, shown as
            // 6 days.
            EXPECT_THAT(game.TextOf("PhrasePage/DaysLeft"), testing::HasSubstr("6"));
            putAway(game);

            // Brings the clock to 08:30 on the next Monday. Half an hour is left, less the time
            // played, so the countdown starts with 00:29 and the phrase is still the first.
            later(game, 6 * 24 + 20.5);
            lookAtPhrase(game);
            EXPECT_FALSE(game.Sees("PhrasePage/DaysLeft"));
            EXPECT_THAT(game.TextOf("PhrasePage/Countdown"), testing::StartsWith("00:29"));
            putAway(game);
            EXPECT_EQ(game.Pref("_weekly_phrases_current_phrase"), first);

            // Now it is 09:30, past the end. The new phrase runs until nine on the following
            // Monday, so the days left are 6 again.
            later(game, 1);
            lookAtPhrase(game);
            EXPECT_NE(game.Pref("_weekly_phrases_current_phrase"), first) << "a new week, a new phrase";
            EXPECT_THAT(game.TextOf("PhrasePage/DaysLeft"), testing::HasSubstr("6"));
            EXPECT_EQ(WeeklyPhrasesController::WeeklyPhrasesFinishTime(), DateTime(2027, 1, 18, 9));
        });
}

TEST_F(Chests, ACalendarDayWithoutAChestIsNotSpentAndTheCalendarStaysClosable)
{
    // The list of rewards is itself a JSON text, hence the escaped quotes. Its second entry names
    // a chest that does not exist.
    home.SetRemoteConfig(R"({"daily7_activated_level": "1_1", "daily7_rewards": "[\"daily7_1\", \"no_such_chest\"]"})");
    Run(
        [](Driver& game)
        {
            ReachMenu(game);
            for (int day = 1; day <= 2; ++day)
            {
                game.Pause();
                game.MoveClock(24 * 3600);
                game.Resume();
                TapTwice(game, "Daily7/Open");
                // The first day goes as usual; on the second the tap on Open finds no reward, so
                // there is no chest to take.
                if (day == 1)
                {
                    TapTwice(game, "ChestOpen/JustTake");
                    game.UntilGone("ChestOpen/Chest");
                    game.Until("Daily7/Tomorrow");
                    game.TapWhenReady("Daily7/Tomorrow");
                    game.UntilGone("Daily7/Days");
                }
            }
            game.TapWhenReady("Daily7/Close");
            game.UntilGone("Daily7/Days");
            EXPECT_TRUE(game.StepUntil([&] { return game.CanTap("Menu/Play"); }, 3));
            EXPECT_FALSE(game.Sees("ChestOpen/Chest"));
            // Just the first day is counted as opened. The second stays unspent, and the calendar
            // can still be closed.
            EXPECT_EQ(game.Pref("_daily7_open_chests"), 1);
            const std::vector<std::string> errors = game.Stats().errors;
            ASSERT_FALSE(errors.empty());
            EXPECT_THAT(errors.front(), testing::HasSubstr("there is no reward for day '2'"));
        });
}

TEST_F(Chests, AWeeklyPhraseChestPaysOnceAfterADoubleTapAnEarlyCloseOrAKill)
{
    home.SetRemoteConfig(R"({"start_coins_count": "0", "weekly_phrases_min_level": "1_1"})");
    const auto claimPhrase = [](Driver& game)
    {
        // As the next level start would.
        if (WeeklyPhrasesController::IsTimeIsUp())
            WeeklyPhrasesController::Instance()->InitializeNewPhrase();
        // Completes the phrase without spelling it. An expired phrase has to be replaced first, or
        // the chest claimed would not be that of the current week.
        WeeklyPhrasesController::Instance()->TestCompletePhrase();
        ToPhrasePage(game);
        TapTwice(game, "ExtraWordsScreen/Claim");
    };
    Run(
        [&](Driver& game)
        {
            ReachMenu(game);
            EnterLevel(game);
            claimPhrase(game);
            ClosePopup(game);
            game.Wait(1);
            EXPECT_EQ(Coins(), CoinsIn("weekly_phrase"));
            // Neither the double tap on Claim nor the early close may leave the reward open for a
            // second claim.
            EXPECT_FALSE(WeeklyPhrasesController::Instance()->CanGetReward());
            game.TapWhenReady("ExtraWordsScreen/Close");
            EXPECT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));

            // Next week's phrase, whose chest is open when the game is killed.
            game.Pause();
            // Seven days later the first phrase has expired, so claimPhrase starts a new one and
            // earns a second chest.
            game.MoveClock(7 * 24 * 3600);
            game.Resume();
            claimPhrase(game);
            game.Until("ChestOpen/Prizes/Coins");
            Kill();
        });
    Run(
        [](Driver& game)
        {
            ReachMenu(game);
            // One chest from each week. The second was paid before its popup closed, so the kill
            // cannot take it back.
            EXPECT_EQ(Coins(), 2 * CoinsIn("weekly_phrase"));
            EXPECT_FALSE(WeeklyPhrasesController::Instance()->CanGetReward());
            EnterLevel(game);
            ToPhrasePage(game);
            game.Wait(1);
            EXPECT_FALSE(game.CanTap("ExtraWordsScreen/Claim"));
            EXPECT_EQ(Coins(), 2 * CoinsIn("weekly_phrase"));
        });
}

TEST_F(Chests, AWheelChestPaysOnceAfterADoubleTapAnEarlyCloseOrAKill)
{
    // Carries the balance into the next life. The coins in a won chest are read from the balance,
    // not worked out beforehand.
    constexpr const char* PaidFile = "paid-before-the-kill";
    home.SetRemoteConfig(R"({"start_coins_count": "0"})");
    const auto spinForAChest = [](Driver& game)
    {
        game.TapWhenReady("HeldSpin/Button");
        TapTwice(game, "LuckyWheel/Spin");
        game.Until("ChestOpen/Prizes/Coins", 15);
    };
    Run(
        [&](Driver& game)
        {
            ReachMenu(game);
            EnterLevel(game);
            // Fixes the kind of prize, so that each spin lands on a chest and not on whatever the
            // wheel would have chosen.
            UILuckyWheelScreen::SetForceDailyItem(EDailyRewardItemType::Chest);
            Board::InventoryController::Instance()->Increment(EInventoryItem::DAILY_SPIN, 2);
            spinForAChest(game);
            const int paid = Coins();
            EXPECT_GT(paid, 0);
            ClosePopup(game);
            game.Wait(1);
            EXPECT_EQ(Coins(), paid);
            // Two spins were given and one used, although the spin button was tapped twice.
            EXPECT_EQ(Board::InventoryController::Instance()->GetCount(EInventoryItem::DAILY_SPIN), 1);
            // The wheel has moved on: it offers the spin left.
            TapTwice(game, "LuckyWheel/Spin");
            game.Until("ChestOpen/Prizes/Coins", 15);
            // Written while the second chest is still unopened on the screen, so the sum already
            // includes its coins.
            home.WriteFile(PaidFile, std::to_string(Coins()));
            EXPECT_GT(Coins(), paid);
            Kill();
        });
    Run(
        [&](Driver& game)
        {
            ReachMenu(game);
            EXPECT_EQ(std::to_string(Coins()), home.ReadFile(PaidFile).value());
            // The second spin stays spent after the kill. Giving it back would let the player win
            // that chest again.
            EXPECT_EQ(Board::InventoryController::Instance()->GetCount(EInventoryItem::DAILY_SPIN), 0);
            EnterLevel(game);
            game.Wait(2);
            EXPECT_FALSE(game.Sees("ChestOpen/Chest"));
            // Read a second time after entering the level, in case the chest were paid late there.
            EXPECT_EQ(std::to_string(Coins()), home.ReadFile(PaidFile).value());
        });
}

TEST_F(Chests, AWonLifeKeepsTheWheelBusyUntilItsAnimationHasEnded)
{
    nlohmann::json items = nlohmann::json::array();
    for (const char* type : {"Gold", "Letter", "Word", "SpecialLive"})
        items.push_back({{"type", type}, {"probability", 10}, {"rewards", {"1"}}});
    home.SetRemoteConfig(nlohmann::json{{"lucky_wheel_items_2", nlohmann::json{{"items", items}}.dump()}}.dump());
    Run(
        [](Driver& game)
        {
            using Modes::SpecialModeLivesController;
            ReachMenu(game);
            EnterLevel(game);
            UILuckyWheelScreen::SetForceDailyItem(EDailyRewardItemType::SpecialLive);
            auto& inventory = *Board::InventoryController::Instance();
            inventory.Increment(EInventoryItem::DAILY_SPIN, 2);
            game.TapWhenReady("HeldSpin/Button");
            TapTwice(game, "LuckyWheel/Spin");
            const int lives = SpecialModeLivesController::Lives();
            // Waits for the life itself and not for a fixed time, so the next tap falls within the
            // animation.
            ASSERT_TRUE(game.StepUntil([&] { return SpecialModeLivesController::Lives() > lives; }, 15));

            // The life is granted half-way through its animation; a tap then starts no spin.
            game.Tap("LuckyWheel/Spin");
            // One of the two spins went into the first turn, and the tap during the animation must
            // leave the other untouched.
            EXPECT_EQ(inventory.GetCount(EInventoryItem::DAILY_SPIN), 1);
            game.Wait(1);
            TapTwice(game, "LuckyWheel/Spin");
            // A second after the grant the wheel answers again and takes the last spin.
            EXPECT_EQ(inventory.GetCount(EInventoryItem::DAILY_SPIN), 0);
        });
}

TEST_F(Chests, AWheelChestWithoutARewardGivesTheSpinBackAndLeavesTheWheelClosable)
{
    nlohmann::json items = nlohmann::json::array();
    for (const char* type : {"Gold", "Letter", "Word"})
        items.push_back({{"type", type}, {"probability", 10}, {"rewards", {"1"}}});
    // The one chest on the wheel names a reward that does not exist. The spin below is forced onto
    // it.
    items.push_back({{"type", "Chest"}, {"probability", 10}, {"rewards", {"no_such_chest"}}});
    home.SetRemoteConfig(
        nlohmann::json{{"start_coins_count", "0"}, {"lucky_wheel_items_2", nlohmann::json{{"items", items}}.dump()}}
            .dump());
    Run(
        [](Driver& game)
        {
            ReachMenu(game);
            EnterLevel(game);
            UILuckyWheelScreen::SetForceDailyItem(EDailyRewardItemType::Chest);
            auto& inventory = *Board::InventoryController::Instance();
            inventory.Increment(EInventoryItem::DAILY_SPIN, 1);
            game.TapWhenReady("HeldSpin/Button");
            TapTwice(game, "LuckyWheel/Spin");
            game.Wait(8);
            EXPECT_FALSE(game.Sees("ChestOpen/Chest"));
            // The spin was taken at the start and handed back when no reward was found, so the
            // count is 1 again and no coins were paid.
            EXPECT_EQ(inventory.GetCount(EInventoryItem::DAILY_SPIN), 1);
            EXPECT_EQ(Coins(), 0);
            game.TapWhenReady("LuckyWheel/Close");
            EXPECT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));
            const std::vector<std::string> errors = game.Stats().errors;
            // Exactly one error is expected: the double tap must not have started a second failing
            // spin.
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_THAT(errors.front(), testing::HasSubstr("there is no reward 'no_such_chest'"));
        });
}

} // namespace
} // namespace VELKO::Rewards
