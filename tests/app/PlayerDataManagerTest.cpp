/*
 * Checks the player's coins, stars and extra words inside a running game. WithRoot starts the game
 * and gives each check its driver and the live PlayerDataManager. Values set through home before
 * the start stand for older saves, and a second WithRoot shows what lasts from one run to the
 * next.
 */
#include "app/player/PlayerDataManager.h"

#include "app/preferences/PlayerPrefsManager.h"
#include "app/root/ApplicationController.h"
#include "board/bonuses/TemporaryBonusesController.h"
#include "levels/managers/LevelsManager.h"
#include "levels/model/LocationItem.h"
#include "support/Journey.h"

#include <nlohmann/json.hpp>

namespace VELKO::App
{
namespace
{

class PlayerData : public Journey
{
protected:
    void WithRoot(const std::function<void(Driver&, PlayerDataManager&)>& check)
    {
        Run(
            [&](Driver& game)
            {
                // The play button in the menu shows that the start is over, so the managers used
                // by the checks exist.
                game.Until("Menu/Play");
                check(game, *ApplicationController::PlayerDataManager());
            });
    }
};

TEST_F(PlayerData, CoinChangesAreRefusedOrDoubledByTheRules)
{
    WithRoot(
        [](Driver& game, PlayerDataManager& player)
        {
            // The bonus is on for all the cases, so canX2 alone decides whether a reward is
            // doubled.
            Board::TemporaryBonusesController::Instance()->ActivateX2Coins();
            const struct
            {
                // With 10 coins, -10 is accepted and leaves 0, while -11 would leave a debt and is
                // refused, as is a change of 0. A gain of 5 gives 15, or 10 + 2 * 5 = 20 when
                // doubling is allowed.
                int delta;
                bool canX2;
                bool accepted;
                int balance;
            } cases[] = {{-10, true, true, 0},
                         {-11, false, false, 10},
                         {0, false, false, 10},
                         {5, false, true, 15},
                         {5, true, true, 20}};
            // Taken as copies, because ChangeCoinsCount writes the amount it really applied back
            // into delta.
            for (auto [delta, canX2, accepted, balance] : cases)
            {
                player.SetCoinsCount(10);
                EXPECT_EQ(player.ChangeCoinsCount(delta, true, canX2, false, ERewardsReason::DEV), accepted);
                EXPECT_EQ(game.Pref("_coins"), balance);
                // For the doubled case delta has become 10, which equals 20 - 10. A refused change
                // has no applied amount to compare.
                EXPECT_TRUE(!accepted || delta == balance - 10);
            }
        });
}

TEST_F(PlayerData, HugeRewardsStopAtTheLargestCountInsteadOfTurningIntoDebt)
{
    WithRoot(
        [](Driver& game, PlayerDataManager& player)
        {
            constexpr int Largest = std::numeric_limits<int>::max();
            Board::TemporaryBonusesController::Instance()->ActivateX2Coins();
            player.SetCoinsCount(10);
            // Doubling this value already passes the range of int, before the 10 coins are added
            // to it.
            int delta = Largest;
            EXPECT_TRUE(player.ChangeCoinsCount(delta, true, true, false, ERewardsReason::DEV));
            // The balance is full by now, yet the reward is still accepted and the count stays
            // where it is.
            EXPECT_TRUE(player.ChangeCoinsCount(Largest, true, false, ERewardsReason::DEV));
            EXPECT_EQ(game.Pref("_coins"), Largest);
            // The total earned in the location has the same limit as the balance.
            EXPECT_EQ(game.Pref("en_coins_by_location1"), Largest);
        });
}

TEST_F(PlayerData, ALevelPaysOnlyUntilItIsCompleted)
{
    WithRoot(
        [](Driver&, PlayerDataManager& player)
        {
            Levels::LevelItem* level = ApplicationController::CurrentLevelsManager()->GetFirstGameLevelItem();
            const int coins = player.CoinsCount();
            // The first reward is paid while the level is still open. Only the state set below
            // makes the second one worth 0.
            player.ApplyRewardForLevel(level, true, true);
            level->SetState(Levels::ELevelState::Completed, false);
            EXPECT_EQ(player.ApplyRewardForLevel(level, true, true).coins, 0);

            EXPECT_EQ(player.CoinsCount(), coins + level->Gold);
            // One star more than the player has is refused, so the score checked next is still the
            // whole reward.
            EXPECT_FALSE(player.ChangeScoreCount(-level->Score - 1, true));
            EXPECT_EQ(player.GetScore(1), level->Score);
        });
}

TEST_F(PlayerData, ASkippedLevelsStarsGoToItsOwnLocation)
{
    WithRoot(
        [](Driver&, PlayerDataManager& player)
        {
            Levels::LevelsManager* story = ApplicationController::CurrentLevelsManager();
            Levels::LevelItem* broken = story->GetLevelItem(2, 1);
            // A level without letters cannot be played, so loading it skips on to the next one.
            broken->Letters.clear();
            ApplicationController::Instance()->LoadGameScreen(broken, false);

            EXPECT_EQ(story->CurrentLevel(), story->GetLevelItem(2, 2));
            // The stars belong to location 2, where the skipped level is, and none may go to
            // location 1.
            EXPECT_EQ(player.GetScore(1), 0);
            EXPECT_EQ(player.GetScore(2), broken->Score);
        });
}

TEST_F(PlayerData, TheSingleTotalOfAnOlderBuildBecomesTheCurrentLocationsStars)
{
    // Written before the game starts, because the old total is converted during the start.
    home.SetPref("en_score", 37);
    WithRoot(
        [](Driver& game, PlayerDataManager& player)
        {
            EXPECT_EQ(player.GetScore(1), 37);
            // The old key is gone after the conversion, so a later start cannot apply the 37 stars
            // again.
            EXPECT_TRUE(game.Pref("en_score").is_null());
        });
}

TEST_F(PlayerData, ExtraWordsCountOnceAndStayOnShowUntilTheNextAfterAChest)
{
    WithRoot(
        [](Driver&, PlayerDataManager& player)
        {
            EXPECT_TRUE(player.IncreaseExtraWordsProgress(u"FERN"));
            EXPECT_FALSE(player.IncreaseExtraWordsProgress(u"FERN"));
            // This empties the progress but keeps the words for display. FERN is still listed at a
            // progress of 0, and MOSS then starts a new list instead of joining it.
            player.ClearExtraWordsProgress(true);
            EXPECT_EQ(player.ExtraWordsProgress(), 0);
            EXPECT_EQ(player.GetCurrentExtraWords().size(), 1U);
            player.IncreaseExtraWordsProgress(u"MOSS");
            EXPECT_EQ(player.GetCurrentExtraWords(), PlayerDataManager::Words{u"MOSS"});
        });
    // A new run reads the stored progress: 1 for MOSS, without the FERN counted before the chest.
    WithRoot([](Driver&, PlayerDataManager& player) { EXPECT_EQ(player.ExtraWordsProgress(), 1); });
}

} // namespace
} // namespace VELKO::App
