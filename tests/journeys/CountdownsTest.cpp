#include "app/player/PlayerDataManager.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "app/root/ApplicationController.h"
#include "board/hints/CasperHintManager.h"
#include "board/inventory/InventoryController.h"
#include "driver/Autoplay.h"
#include "levels/managers/LevelsManager.h"
#include "modes/lives/SpecialModeLivesController.h"
#include "monetization/offers/UISpecialOfferStarterKitScreen.h"
#include "rewards/daily7/UIDaily7Screen.h"
#include "rewards/lucky_wheel/UILuckyWheelScreen.h"
#include "rewards/weekly_phrases/WeeklyPhrasesController.h"
#include "story/clothes/ClothesController.h"
#include "story/diary/DiaryUI.h"
#include "support/Journey.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace VELKO
{
namespace
{
using namespace App;

constexpr double Hour = 3600;
constexpr double Day = 24 * Hour;

/// What a stored value holds, without the times that a clock put back may bring within reach.
Json Held(const Json& stored)
{
    const Json value = stored.is_string() ? Json::parse(stored.get<std::string>(), nullptr, false) : stored;
    return value.is_object() && value.contains("tasks") ? value["tasks"] : stored;
}

/// Seconds in a countdown's label: "42", "04:10" or "1:02:03".
double SecondsIn(const std::string& label)
{
    double seconds = 0;
    std::string_view rest = label;
    for (std::size_t colon = 0; colon != std::string_view::npos; rest.remove_prefix(colon + 1))
    {
        colon = rest.find(':');
        const auto number = ParseInt(rest.substr(0, colon));
        if (!number)
            throw DriverError(fmt::format("'{}' is no countdown", label));
        seconds = seconds * 60 + *number;
        if (colon == std::string_view::npos)
            break;
    }
    return seconds;
}

/// The seconds that a label counts down, or 0 when there is nothing to wait for and `ready` shows instead. Without a
/// `ready` the label has some seconds to come.
double WaitShown(Driver& game, std::string_view label, std::string_view ready = {})
{
    game.StepUntil([&] { return game.Sees(label) || (!ready.empty() && game.Sees(ready)); }, 5);
    return game.Sees(label) ? SecondsIn(game.TextOf(label)) : 0;
}

void ReachLevel(Driver& game)
{
    game.Until("Menu/Play");
    Journey::SkipTutorials();
    ApplicationController::SimpleLevelsManager()->OpenLevels(1, 5, true, true);
    Autoplay::Enter(game);
}

void OpenShop(Driver& game, int page = 0)
{
    game.TapWhenReady("TopBar/Coins");
    game.Until("Shop/Close");
    for (int turned = 0; turned < page; ++turned)
    {
        game.TapWhenReady("Shop/Dots/Right");
        game.Wait(0.6f);
    }
    game.Wait(1);
}

void WatchTheShopsVideo(Driver& game)
{
    ReachLevel(game);
    OpenShop(game);
    game.TapWhenReady("Shop/Video/Watch");
    game.Until("Shop/Video/Wait", 10);
}

struct Countdown
{
    const char* name;
    /// What the remote configuration answers, as JSON.
    const char* remote;
    /// Starts the wait, in the life before the clock goes back.
    void (*start)(Driver& game);
    /// Goes to where the wait shows, and gives the seconds that it shows.
    double (*shown)(Driver& game);
    double length;
    /// Whether an event is on, which shows the lives.
    bool events = false;
    /// The least that the wait shows after the clock went back: a wait that pays at its end, or runs what the player
    /// has, must neither end at once nor outlast its length.
    double least = 0;
    /// A stored value that the wait is for, which the clock put back must leave as it was.
    const char* kept = nullptr;
};

const Countdown Waits[] = {
    {"ShopVideo", R"({"ads_rewarded_timer_shop_hint": "300"})", WatchTheShopsVideo,
     [](Driver& game)
     {
         ReachLevel(game);
         OpenShop(game);
         return WaitShown(game, "Shop/Video/Wait/Label", "Shop/Video/Watch");
     },
     300, false, 240},
    {"HintVideo", R"({"ads_rewarded_timer_shop_hint": "300"})", WatchTheShopsVideo,
     [](Driver& game)
     {
         ReachLevel(game);
         PlayerDataManager& player = *ApplicationController::PlayerDataManager();
         player.ChangeCoinsCount(-player.CoinsCount(), true, false, ERewardsReason::NONE);
         game.Wait(1);
         return WaitShown(game, "NextLetter/Cooldown/Label", "NextLetter/Price");
     },
     300, false, 240},
    {"Lives", R"({"special_levels_live_timeout": "1200"})",
     [](Driver& game)
     {
         ReachLevel(game);
         Modes::SpecialModeLivesController::DecLife();
     },
     [](Driver& game)
     {
         ReachLevel(game);
         OpenShop(game, 3);
         return WaitShown(game, "LivesPage/Lives/NextLife", "LivesPage/Lives/Full");
     },
     1200, true, 1},
    {"DailyTasks", R"({"first_level_with_achievements": "1_1"})", ReachLevel,
     [](Driver& game)
     {
         ReachLevel(game);
         game.TapWhenReady("OpenAchievements");
         game.Wait(1);
         return WaitShown(game, "DailyPage/TimeLeft", "DailyPage");
     },
     Day + 4 * Hour, false, 1, "_daily_tasks"},
    {"Helper", "{}",
     [](Driver& game)
     {
         ReachLevel(game);
         Board::CasperHintManager::AddCasperHint(60);
         game.TapWhenReady("Helper/Wake");
         game.Until("Helper/Timer");
     },
     [](Driver& game)
     {
         ReachLevel(game);
         return WaitShown(game, "Helper/Timer", "NextLetter/Price");
     },
     60, false, 1},
    {"Discount", R"({"inventory_items": "{\"items\": {\"LETTER_NEXT\": {\"coins_price\": 25}}}"})",
     [](Driver& game)
     {
         ReachLevel(game);
         PlayerPrefsManager::SetInt(EPlayerPrefsKey::hint_next_letter_discount_seconds, 600, EPrefsScope::Global);
         game.Wait(1);
         game.TapWhenReady("NextLetter/Button");
         game.Until("NextLetter/Discount/Left");
     },
     [](Driver& game)
     {
         ReachLevel(game);
         return WaitShown(game, "NextLetter/Discount/Left", "NextLetter/Price");
     },
     600, false, 1},
    {"Calendar", R"({"daily7_activated_level": "1_1"})",
     [](Driver& game)
     {
         ReachLevel(game);
         ASSERT_TRUE(Rewards::UIDaily7Screen::IsEnable());
     },
     [](Driver& game)
     {
         // A chest that is due opens the calendar at the start; one that is not is waited for.
         if (game.StepUntil([&] { return game.Sees("Daily7/Open"); }, 8))
             return 0.0;
         return (Rewards::UIDaily7Screen::NextOpenTime() - Clock::Now()).TotalSeconds();
     },
     Day, false, 1},
    {"StarterKit", R"({"special_offer_starter_kit_time": "2"})",
     [](Driver& game)
     {
         game.Until("Menu/Play");
         Shop::UISpecialOfferStarterKitScreen::Activate();
         ReachLevel(game);
         game.Until("StarterKitTimer/Open");
     },
     [](Driver& game)
     {
         ReachLevel(game);
         return WaitShown(game, "StarterKitTimer/Open/Label");
     },
     2 * Hour},
    {"Wheel", R"({"start_daily_reward_level": "1_1"})",
     [](Driver& game)
     {
         ReachLevel(game);
         Rewards::UILuckyWheelScreen::SetLastSpinTime(Clock::UtcNow());
         Board::InventoryController::Instance()->Increment(EInventoryItem::DAILY_SPIN);
     },
     [](Driver& game)
     {
         // A daily spin that is due opens the wheel at the level's start; one that is not is waited for.
         game.TapWhenReady("Menu/Play");
         if (game.StepUntil([&] { return game.Sees("LuckyWheel/Spin"); }, 10))
             return 0.0;
         return (Rewards::UILuckyWheelScreen::LastSpinTime() + TimeSpan::FromDays(1) - Clock::UtcNow()).TotalSeconds();
     },
     Day},
    {"Clothes", "{}",
     [](Driver& game)
     {
         ReachLevel(game);
         Story::ClothesController::Instance()->Activate();
         Story::ClothesController::Instance()->SenNextDateForPresent();
     },
     [](Driver& game)
     {
         ReachLevel(game);
         game.TapWhenReady("OpenDiary");
         game.StepUntil([] { return Story::DiaryUI::Instance()->CanAction(); });
         game.Wait(0.2f);
         game.Tap("Tabs/Clothes");
         game.Wait(1.6f);
         return game.Sees("ClothesPage/Countdown") ? SecondsIn(game.TextOf("ClothesPage/Countdown")) : 0;
     },
     3 * Hour, false, 1},
    {"WeeklyPhrase", R"({"weekly_phrases_min_level": "1_1"})", ReachLevel,
     [](Driver& game)
     {
         ReachLevel(game);
         return (Rewards::WeeklyPhrasesController::WeeklyPhrasesFinishTime() - Clock::Now()).TotalSeconds();
     },
     7 * Day + 9 * Hour, false, 1, "_weekly_phrases_current_phrase"},
};

class Countdowns : public Journey, public testing::WithParamInterface<Countdown>
{
protected:
    Countdowns()
    {
        home.SetPref("_gdpr_accept", 1);
        home.SetPref("_give_first_coins", 1);
        if (GetParam().events)
            home.SetPref("_special_mode_active", 1);
        home.SetRemoteConfig(GetParam().remote);
    }
};

TEST_P(Countdowns, AClockPutBackMakesNoWaitLongerThanItsLength)
{
    Run([](Driver& game) { GetParam().start(game); });
    const Json kept = GetParam().kept ? Held(home.Pref(GetParam().kept)) : Json();
    options.clock = options.clock.AddDays(-400);
    Run(
        [&kept](Driver& game)
        {
            const double shown = GetParam().shown(game);
            EXPECT_LE(shown, GetParam().length);
            EXPECT_GE(shown, GetParam().least) << "nothing comes early";
            if (GetParam().kept)
            {
                EXPECT_EQ(Held(game.Pref(GetParam().kept)), kept);
            }
            EXPECT_THAT(game.Stats().errors, testing::Each(testing::HasSubstr("days behind the last session")));
        });
    // Whatever comes at the end of the wait has come: what shows now is the next one, if any.
    options.clock = options.clock.AddSeconds(GetParam().length + 60);
    Run([](Driver& game) { EXPECT_LT(GetParam().shown(game), GetParam().length); });
}

INSTANTIATE_TEST_SUITE_P(Each, Countdowns, testing::ValuesIn(Waits),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace
} // namespace VELKO
