/*
 * Runs the weekly phrase inside a live game and checks when a week ends and how missing letters
 * are collected until the reward is due. Both tests pass lambdas to Run and reach the rules
 * through the controller's single instance. The first moves the game clock and begins a phrase at
 * each stop, while the second collects a whole phrase in one run and reads the outcome back in
 * another.
 */
#include "app/remote_config/RemoteConfigController.h"
#include "app/root/ApplicationController.h"
#include "foundation/events/GameEventsManager.h"
#include "rewards/weekly_phrases/WeeklyPhrasesController.h"
#include "support/Journey.h"

#include <nlohmann/json.hpp>

namespace VELKO::Rewards
{
namespace
{
using namespace App;

/// The phrase's rules, in a running game at a level where it applies.
class WeeklyPhrases : public Journey
{
protected:
    WeeklyPhrases()
    {
        home.SetPref("_gdpr_accept", 1);
        // Must be in place before Run starts a game, hence the constructor, which googletest calls
        // ahead of each test body.
        home.SetRemoteConfig(R"({"weekly_phrases_min_level": "1_1"})");
    }

    static WeeklyPhrasesController& Phrases() { return *WeeklyPhrasesController::Instance(); }

    static void EnterLevel(Driver& game)
    {
        game.Until("Menu/Play");
        SkipTutorials();
        Do(game, "enter");
    }
};

TEST_F(WeeklyPhrases, AWeekEndsAtNineOnTheNextMondayStrictlyAfterToday)
{
    Run(
        [](Driver& game)
        {
            EnterLevel(game);
            // 11 January 2027 is itself a Monday, so a phrase begun on Monday the 4th gets a full
            // week.
            EXPECT_EQ(WeeklyPhrasesController::WeeklyPhrasesFinishTime(), DateTime(2027, 1, 11, 9))
                << "begun on a Monday";
            struct Case
            {
                DateTime now, finish;
            };
            // Listed in time order, so the clock only moves forward. The Sunday phrase lasts ten
            // hours, but the one begun on Monday at eight skips that day's nine o'clock and runs
            // to the 18th.
            for (const Case& week : {Case{{2027, 1, 10, 23}, {2027, 1, 11, 9}},  // a Sunday night
                                     Case{{2027, 1, 11, 8}, {2027, 1, 18, 9}},   // a Monday before nine
                                     Case{{2027, 1, 16, 12}, {2027, 1, 18, 9}}}) // a Saturday
            {
                // The shift is measured from the clock's present reading, so earlier moves do not
                // add up.
                game.MoveClock((week.now - Clock::UtcNow()).TotalSeconds());
                ASSERT_TRUE(Phrases().InitializeNewPhrase());
                EXPECT_EQ(WeeklyPhrasesController::WeeklyPhrasesFinishTime(), week.finish)
                    << week.now.ToString("yyyy-MM-dd HH");
            }
        });
}

TEST_F(WeeklyPhrases, EachRepeatedLetterIsCollectedAsOftenAsItStandsAndTheLastCompletesOnce)
{
    Run(
        [](Driver& game)
        {
            // At the menu no level has marked a cell, so collecting must do without one.
            game.Until("Menu/Play");
            int completions = 0;
            GameEventsManager::onHappenedGlobalAction.Add(nullptr,
                                                          [&completions](EGameAction action, const ActionData&)
                                                          {
                                                              if (action == EGameAction::WeeklyPhrase_Complete)
                                                                  ++completions;
                                                          });
            ASSERT_TRUE(Phrases().InitializeNewPhrase());
            ASSERT_FALSE(Phrases().WeeklyPhraseLetterCell());
            // Copied by value because collecting shrinks the controller's own list; the copy still
            // gives the number of rounds and a letter to try again afterwards.
            const std::u16string missing = Phrases().GetNonCompletedLetters();
            ASSERT_FALSE(missing.empty());
            char16_t absent = u'A';
            while (missing.find(absent) != std::u16string::npos)
                ++absent;
            EXPECT_FALSE(Phrases().AddCompleteLetter(absent, true, true)) << "not in the phrase";

            // The last missing letter is fetched afresh each round. With three missing, the counts
            // left are 2, 1 and 0, and the completion arrives only in the round where left is 1.
            for (std::size_t left = missing.size(); left > 0; --left)
            {
                EXPECT_TRUE(Phrases().AddCompleteLetter(Phrases().GetNonCompletedLetters().back(), true, true));
                EXPECT_EQ(Phrases().GetCountNonCompletedLetters(), static_cast<int>(left) - 1);
                EXPECT_EQ(completions, left == 1 ? 1 : 0);
            }
            EXPECT_FALSE(Phrases().AddCompleteLetter(missing.front(), true, true));
            EXPECT_EQ(completions, 1);
            EXPECT_TRUE(Phrases().CanGetReward());
        });
    // No phrase is begun here, so the full collection must come from what the first run stored.
    Run(
        [](Driver& game)
        {
            game.Until("Menu/Play");
            EXPECT_EQ(Phrases().GetCountNonCompletedLetters(), 0) << "read back, the phrase lacks nothing";
            EXPECT_TRUE(Phrases().CanGetReward());
        });
}
} // namespace
} // namespace VELKO::Rewards
