/*
 * Runs the doubled-coins bonus through game events and waits, and reads whether it is still on.
 * The length goes into the remote config before the activation, which starts the bonus with it.
 */
#include "app/remote_config/RemoteConfigController.h"
#include "board/bonuses/TemporaryBonusesController.h"
#include "support/PlatformTest.h"

namespace VELKO::Board
{
namespace
{
class TemporaryBonusTest : public PlatformTest
{
protected:
    static ITemporaryBonusItem& Activate(int seconds)
    {
        App::RemoteConfigController::SetValue("temp_bonus_x2_time_length", std::to_string(seconds));
        TemporaryBonusesController::Instance()->ActivateX2Coins();
        return *TemporaryBonusesController::Instance()->X2Coins();
    }
};
} // namespace

TEST_F(TemporaryBonusTest, HoldsWhilePausedEvenAfterAnUnmatchedRelease)
{
    const auto& bonus = Activate(4);
    // No hold precedes this release. Counted as minus one, it would cancel the Open that follows,
    // and the bonus would run out during the wait of ten seconds.
    GameEventsManager::LogActionHandler(EGameAction::ClothesSelect_Close);
    GameEventsManager::LogActionHandler(EGameAction::ClothesSelect_Open);
    Wait(10);
    GameEventsManager::LogActionHandler(EGameAction::ClothesSelect_Close);
    // The ten held seconds don't count, so 3 of 4 have passed here and 4.5 after the next wait.
    Wait(3);
    EXPECT_TRUE(bonus.IsEnable());
    Wait(1.5f);
    EXPECT_FALSE(bonus.IsEnable());
}

TEST_F(TemporaryBonusTest, AnOldHoldDoesNotReachTheNextBonus)
{
    auto& bonus = Activate(2);
    // This hold gets no release. Carried over, it would keep the second bonus on past its 2
    // seconds.
    GameEventsManager::LogActionHandler(EGameAction::LevelEnd);
    bonus.SetIsEnable(false);
    Activate(2);
    Wait(2.5f);
    EXPECT_FALSE(bonus.IsEnable());
}

TEST_F(TemporaryBonusTest, WithoutALengthItNeverSwitchesOn)
{
    EXPECT_FALSE(Activate(0).IsEnable());
}
} // namespace VELKO::Board
