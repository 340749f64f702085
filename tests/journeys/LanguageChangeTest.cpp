/*
 * Checks what a change of language in the settings keeps, erases and pays. Most of the work is one
 * parameterized test fed by KeptRows: a row plants stored values or earns a reward through its
 * claim function, the test changes the language, tries to earn the same again, and compares the
 * stored keys and the coins on the way. Three more tests follow an event level, a weekly phrase
 * and a link across the change. The helpers open levels through the levels manager, so the levels
 * before them need not be played.
 */
#include "app/player/PlayerDataManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/ApplicationController.h"
#include "driver/Autoplay.h"
#include "driver/LevelPlay.h"
#include "levels/managers/LevelsManager.h"
#include "modes/events/EventLocation.h"
#include "modes/events/SpecialZooModeController.h"
#include "modes/lives/SpecialModeLivesController.h"
#include "rewards/weekly_phrases/WeeklyPhrasesController.h"
#include "support/Journey.h"

#include <nlohmann/json.hpp>

namespace VELKO
{
namespace
{
using App::ApplicationController;
using Lives = Modes::SpecialModeLivesController;

constexpr const char* BonusLink = "https://tallowfern.invalid/?type=BONUS&value=bonus_link";
constexpr const char* SecondLocationLink = "https://tallowfern.invalid/?type=OPEN_LOCATION&value=2";

int Coins()
{
    return ApplicationController::PlayerDataManager()->CoinsCount();
}

/// Through the settings, from the menu or from a level, answering the question with its Accept.
void ChangeLanguage(Driver& game, std::string_view language = "Russian")
{
    game.TapWhenReady("OpenSettings");
    game.TapWhenReady(fmt::format("Settings/{}", language));
    game.TapWhenReady("LoseProgress/Accept");
    game.Until("Menu/Play");
}

/// Makes this story level the one that Play opens, with the tutorials seen, and plays up to its first word.
void EnterAt(Driver& game, int location, int level)
{
    // The levels manager can be null early in a run, and the calls below go through it, so the
    // game is stepped until it exists.
    game.StepUntil([] { return ApplicationController::SimpleLevelsManager() != nullptr; });
    Journey::SkipTutorials();
    ApplicationController::SimpleLevelsManager()->OpenLevels(location, level, true, true);
    Autoplay::Enter(game);
}

/// Past the levels from which the calendar, the tasks, the weekly phrase and the clothes start.
void EnterPastEveryStart(Driver& game)
{
    EnterAt(game, 3, 5);
}

void TakeTheChest(Driver& game)
{
    // One tap opens the chest and the next takes what was in it.
    game.TapWhenReady("ChestOpen/Take");
    game.Wait(1);
    game.TapWhenReady("ChestOpen/Take");
    game.UntilGone("ChestOpen/Chest");
}

void ClaimTheBonusLink(Driver& game)
{
    game.Link(BonusLink);
    TakeTheChest(game);
}

// Counterpart of ClaimTheBonusLink: a second send must neither open the chest nor move the coins,
// and the wait gives a late chest time to show up.
void SendTheBonusLinkAgain(Driver& game)
{
    const int coins = Coins();
    game.Link(BonusLink);
    game.Wait(3);
    EXPECT_FALSE(game.Sees("ChestOpen/Chest"));
    EXPECT_EQ(Coins(), coins);
}

void Share(Driver& game)
{
    // When the share button cannot be tapped within this limit, a shuffle is made first; the tap
    // below then waits for the button either way.
    if (!game.StepUntil([&game] { return game.CanTap("HelpButtons/Share/Button"); }, 4))
    {
        game.TapWhenReady("Shuffle/Button");
        game.Wait(2.5f);
    }
    game.TapWhenReady("HelpButtons/Share/Button");
    game.TapWhenReady("Sharing/Share");
    game.Wait(1.5f);
    game.TapWhenReady("Sharing/Close");
    game.Wait(1);
}

// The expected gain comes from the remote config value, so the test follows a change of that
// reward.
void ClaimTheShare(Driver& game)
{
    EnterAt(game, 1, 5);
    const int coins = Coins();
    Share(game);
    EXPECT_EQ(Coins(), coins + App::RemoteConfigValues::coins_for_share_screen());
}

// Same level and same steps as ClaimTheShare, but the balance must stay as it was. This second
// share may write the row's keys again, hence the row's isUsedByTheTry.
void ShareAgain(Driver& game)
{
    EnterAt(game, 1, 5);
    const int coins = Coins();
    Share(game);
    EXPECT_EQ(Coins(), coins);
}

void DrawTheTasks(Driver& game)
{
    EnterPastEveryStart(game);
    // As a player would, past the present that the level may hold and whatever its end brings.
    Journey::Do(game, "play 1");
    Journey::Do(game, "enter");
}

void CompleteTheWeeksPhrase(Driver& game)
{
    EnterAt(game, 2, 17);
    auto phrases = Rewards::WeeklyPhrasesController::Instance();
    ASSERT_TRUE(phrases->IsActive());
    phrases->TestCompletePhrase();
    phrases->SetCompleteReward();
}

/// A zoo episode under way, renovated far enough for its first two chests, which are left unopened.
void EarnTwoZooChests(Driver& game)
{
    using Zoo = Modes::SpecialZooModeController;
    EnterPastEveryStart(game);
    Zoo::Instance()->StartMode(*Zoo::Instance()->GetNextModeParams());
    Levels::LocationItem& zoo = *Modes::EventLocation::Find(Levels::ELocationType::Special_Zoo);
    // Every upgrade goes to its second state before SaveState, so that the stored zoo holds the
    // whole renovation.
    for (const auto item : Levels::LocationUpgradesItems::GetItemKeys())
        zoo.UpgradesItem()->SetUpgradeState(item, Levels::EUpgradeState::Second);
    zoo.SaveState();
    game.Wait(1);
}

/// What a reward that pays once, or a reward earned and not yet claimed, leaves in the store.
struct KeptRow
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    /// Stored key texts, each of which must read the same after the change, and after the try unless it may use them.
    std::vector<std::string> keys;
    /// What an earlier claim left, for rows that take days or hundreds of levels to reach.
    std::vector<std::pair<std::string, PreferenceValue>> stored;
    // Null for a row whose stored values already stand for the claim; tryAgain has no such check
    // and must be set.
    void (*claim)(Driver&);
    /// In the new language.
    void (*tryAgain)(Driver&);
    // When true, the keys are compared after the change only, because the second try may rewrite
    // them; the coins are compared in both cases.
    bool isUsedByTheTry = false;
    /// Coins of rewards earned and not yet claimed, which the change pays rather than erases.
    int paidByTheChange = 0;
};

// GoogleTest finds this by argument lookup and prints the row's name in its messages instead of
// the bytes of the struct.
void PrintTo(const KeptRow& row, std::ostream* out)
{
    *out << row.name;
}

// Each key listed must hold a value before the change, whether it comes from stored, from claim or
// from the app itself; a stored 0, as in LeaderboardClaims, counts as a value. Members left out at
// a row's end keep their defaults: false and 0.
const KeptRow KeptRows[] = {
    {"BonusLink", {"_dynamicLinkbonus_link"}, {}, ClaimTheBonusLink, SendTheBonusLinkAgain},
    {"Share", {"_last_share_screen_time", "_can_share_screen"}, {}, ClaimTheShare, ShareAgain, true},
    {"TasksAndAchievements",
     {"_daily_tasks", "_achievements_tasks", "_activate_achievements"},
     {},
     DrawTheTasks,
     EnterPastEveryStart},
    {"WeeklyPhrase",
     {"_weekly_phrases_completed_rewarded", "_weekly_phrases_finish_time"},
     {},
     CompleteTheWeeksPhrase,
     EnterPastEveryStart},
    {"LeaderboardClaims",
     {"_leaderboard_claim_reward0", "_leaderboard_claim_reward1"},
     {{"_leaderboard_claim_reward0", 1}, {"_leaderboard_claim_reward1", 0}},
     nullptr,
     EnterPastEveryStart},
    {"Clothes",
     {"_clothes", "_clothes_enable", "_clothes_join", "_clothes_claim_reward", "_first_clothes_date"},
     {{"_clothes", R"({"items": {"outerwear": "1", "headdress": "1"}})"},
      {"_clothes_enable", 1},
      {"_clothes_join", 1},
      {"_clothes_claim_reward", 1},
      {"_first_clothes_date", "20270101120000000"}},
     nullptr,
     EnterPastEveryStart},
    {"Stickers",
     {"_stickers", "_stickers_enable", "_stickers_opened_cards"},
     {{"_stickers", R"({"items": {"cat": 5}})"}, {"_stickers_enable", 1}, {"_stickers_opened_cards", 6}},
     nullptr,
     EnterPastEveryStart},
    {"Calendar",
     {"_daily7_active", "_daily7_open_chests", "_daily7_next_open_time"},
     {{"_daily7_active", 1}, {"_daily7_open_chests", 3}, {"_daily7_next_open_time", "20270105000000000"}},
     nullptr,
     EnterPastEveryStart},
    {"HelperAndDiscount",
     {"_casper_has_time", "_casper_get_time", "_casper_run_time", "_hint_next_letter_discount_seconds"},
     {{"_casper_has_time", 300},
      {"_casper_get_time", "20270104110000000"},
      {"_casper_run_time", 300},
      {"_hint_next_letter_discount_seconds", 60}},
     nullptr,
     EnterPastEveryStart,
     true},
    {"UsedZooEpisodes",
     {"_special_zoo_used_events"},
     {{"_special_zoo_used_events", "[1]"}},
     nullptr,
     EnterPastEveryStart},
    // Their rewards, 20 and 25 coins, as the episode's end would pay them. The episode itself goes with the zoo's
    // levels: it cannot come again, so neither can its chests.
    {"ZooChestsOfAnEpisodeUnderWay",
     {"_special_zoo_used_events"},
     {},
     EarnTwoZooChests,
     EnterPastEveryStart,
     false,
     45},
    {"ParisCertificate",
     {"_special_paris_has_certificate"},
     {{"_special_paris_has_certificate", 1}},
     nullptr,
     EnterPastEveryStart},
    {"VideoCooldowns",
     {"_ads_rewarded_show_time_shop_hint", "_screens_rewarded_ads_show_time"},
     {{"_ads_rewarded_show_time_shop_hint", "20270104115900000"},
      {"_screens_rewarded_ads_show_time", "20270104115900000"}},
     nullptr,
     EnterPastEveryStart},
};

class AcrossALanguageChange : public Journey, public testing::WithParamInterface<KeptRow>
{
protected:
    // Set before Run, so the app starts with these values. The test reads the balance again later
    // and compares against that, so 500 itself is not expected anywhere.
    AcrossALanguageChange()
    {
        home.SetPref("_gdpr_accept", 1);
        home.SetPref("_give_first_coins", 1);
        home.SetPref("_coins", 500);
    }
};

TEST_P(AcrossALanguageChange, NothingPaidOncePaysAgainAndNothingEarnedIsLost)
{
    const KeptRow& row = GetParam();
    for (const auto& [key, value] : row.stored)
        home.SetPref(key, value);
    Run(
        [&row](Driver& game)
        {
            game.Until("Menu/Play");
            if (row.claim)
                row.claim(game);
            std::vector<Json> before;
            for (const std::string& key : row.keys)
            {
                before.push_back(game.Pref(key));
                // A key missing here would equal an erased one later and the comparison would
                // prove nothing, so its absence is a failure already.
                EXPECT_FALSE(before.back().is_null()) << key;
            }

            // Read after the claim, so that what the claim itself paid is not taken for a payment
            // by the change.
            const int coins = game.Pref("_coins").get<int>();

            ChangeLanguage(game);
            const Json paid = game.Pref("_coins");
            // In the zoo row a balance of 500 would have to become 545; in rows without
            // paidByTheChange it has to stay 500.
            EXPECT_EQ(paid, coins + row.paidByTheChange);
            const auto expectKept = [&](std::string_view when)
            {
                for (std::size_t i = 0; i < row.keys.size(); ++i)
                    EXPECT_EQ(game.Pref(row.keys[i]), before[i]) << row.keys[i] << " " << when;
            };
            expectKept("after the change");
            row.tryAgain(game);
            if (!row.isUsedByTheTry)
                expectKept("after the try");
            EXPECT_EQ(game.Pref("_coins"), paid);
        });
}

// The prefix is empty, so a case is listed by suite, test and row name, ending for example in
// /Share.
INSTANTIATE_TEST_SUITE_P(, AcrossALanguageChange, testing::ValuesIn(KeptRows),
                         [](const auto& row) { return std::string(row.param.name); });

class LanguageChange : public Journey
{
protected:
    LanguageChange() { home.SetPref("_gdpr_accept", 1); }
};

TEST_F(LanguageChange, LeavingAnEventLevelThroughItChargesTheNewProfileNothing)
{
    Run(
        [](Driver& game)
        {
            game.Until("Menu/Play");
            ApplicationController::SimpleLevelsManager()->OpenLevels(3, 13, true, true);
        });
    // A second run on the same stored data: the level opened above is now the player's place when
    // the game starts.
    Run(
        [](Driver& game)
        {
            constexpr std::string_view Start = "LevelIntro/Bottom/StartPulse/Start";
            // Up to 100 rounds, each tapping at most one thing, the first in the list that can be
            // tapped. Menu/Play stands last, so what may lie over the menu is dealt with before
            // it.
            for (int glance = 0; glance < 100 && !game.CanTap("Events/Paris/Button"); ++glance)
            {
                for (const char* obstacle : {"Narrative/No", "Narrative/Backdrop", "TutorTarget", "Buttons/Pick",
                                             "Table/Card1", "Daily7/Open", "Continue", "Close", "Menu/Play"})
                    if (game.CanTap(obstacle))
                    {
                        game.Tap(obstacle);
                        break;
                    }
                game.Wait(1);
            }
            game.TapWhenReady("Events/Paris/Button");
            game.Until(Start);
            game.Wait(2);
            game.TapWhenReady(Start);
            ASSERT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));
            game.Wait(20);

            ChangeLanguage(game);
            // Full lives and no refill time mean that leaving the level cost nothing; the null
            // keys below show that nothing was stored for Russian either.
            EXPECT_EQ(Lives::Lives(), Lives::MaxLives());
            EXPECT_EQ(Lives::NextLiveTime(), DateTime::MinValue());
            for (const char* key : {"ru_special_lives", "ru_current_level_time"})
                EXPECT_TRUE(game.Pref(key).is_null()) << key;
        });
}

TEST_F(LanguageChange, APhraseCompletedBeforeKeepsItsChestOnceInTheNewWords)
{
    Run(
        [](Driver& game)
        {
            game.Until("Menu/Play");
            EnterAt(game, 2, 17);
            auto phrases = Rewards::WeeklyPhrasesController::Instance();
            ASSERT_TRUE(phrases->IsActive());
            // A copy, since the item is fetched anew after the change and the two ids are then
            // compared.
            const std::string id = phrases->WeeklyPhraseItem()->Id;
            phrases->TestCompletePhrase();
            ASSERT_TRUE(phrases->CanGetReward());

            ChangeLanguage(game);
            EnterPastEveryStart(game);
            phrases = Rewards::WeeklyPhrasesController::Instance();
            ASSERT_TRUE(phrases->IsActive());
            // Same phrase id, new language: the completed phrase has carried over and only its
            // words differ.
            EXPECT_EQ(phrases->WeeklyPhraseItem()->Language, ELanguage::Russian);
            EXPECT_EQ(phrases->WeeklyPhraseItem()->Id, id);
            const int coins = Coins();
            game.TapWhenReady("ExtraWords/Button");
            game.Until("ExtraWordsScreen/Close");
            game.Wait(1);
            if (game.CanTap("ExtraWordsScreen/Dots/Right"))
                game.Tap("ExtraWordsScreen/Dots/Right");
            game.TapWhenReady("ExtraWordsScreen/Claim");
            game.Until("ChestOpen/Close");
            game.TapWhenReady("ChestOpen/Close");
            game.UntilGone("ChestOpen/Chest");
            EXPECT_GT(Coins(), coins);
            game.TapWhenReady("ExtraWordsScreen/Close");
            game.UntilGone("ExtraWordsScreen/Close");

            ChangeLanguage(game, "Spanish");
            EnterPastEveryStart(game);
            phrases = Rewards::WeeklyPhrasesController::Instance();
            // After the claim, a second change keeps the phrase running but must not offer its
            // chest again.
            EXPECT_TRUE(phrases->IsActive());
            EXPECT_FALSE(phrases->CanGetReward());
        });
}

TEST_F(LanguageChange, ALinkThatCameBeforeActsAgainInTheSameRun)
{
    Run(
        [](Driver& game)
        {
            game.Until("Menu/Play");
            game.Link(SecondLocationLink);
            // Location 2, level 1, stored under the language's own prefix: en_ here, ru_ after the
            // change. Unlike the bonus link, this one must work again in the same run.
            EXPECT_TRUE(game.StepUntil([&game] { return game.Pref("en_last_saved_level") == "2_1"; }, 5));
            game.Until("Menu/Play");
            game.Wait(2);

            ChangeLanguage(game);
            game.Link(SecondLocationLink);
            EXPECT_TRUE(game.StepUntil([&game] { return game.Pref("ru_last_saved_level") == "2_1"; }, 5));
        });
}
} // namespace
} // namespace VELKO
