/*
 * Checks how lives return with time and how they are spent and refilled, with a maximum of 5 and a
 * period of 600 seconds. The lives and the time of the next one are static state, and
 * UpdateLiveTime turns the time that has passed into lives.
 */
#include "app/remote_config/RemoteConfigController.h"
#include "modes/lives/SpecialModeLivesController.h"
#include "support/PlatformTest.h"

namespace VELKO::Modes
{
namespace
{
using Lives = SpecialModeLivesController;

const DateTime Noon(2027, 1, 4, 12);

class LivesTest : public PlatformTest
{
protected:
    LivesTest()
    {
        Clock::Set(Noon);
        App::RemoteConfigController::SetValue("special_levels_live_max", "5");
        SetPeriod(600);
    }

    static void SetPeriod(int seconds)
    {
        App::RemoteConfigController::SetValue("special_levels_live_timeout", std::to_string(seconds));
    }
};

TEST_F(LivesTest, OneLifeReturnsPerPeriod)
{
    struct Case
    {
        int lives;
        double overdue;
        int expectedLives;
        std::optional<int> secondsToNext;
    };
    // The life that is due counts first, then one more for each full period. At 1500 seconds
    // overdue that is 1 + 2 = 3 lives, with 300 seconds left of the running period. At the maximum
    // or above no next time is kept, so {2, 1500} ends at 5 and a stock of 8 is left alone.
    const Case cases[] = {{0, -1, 0, 1},    {0, 0, 1, 600},   {0, 1500, 3, 300}, {1, 1200, 4, 600},
                          {2, 1500, 5, {}}, {0, 6e10, 5, {}}, {8, 600, 8, {}}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(fmt::format("{} lives, {} s overdue", test.lives, test.overdue));
        Lives::SetLives(test.lives);
        Lives::SetNextLiveTime(Noon.AddSeconds(-test.overdue));
        Lives::UpdateLiveTime();
        EXPECT_EQ(Lives::Lives(), test.expectedLives);
        EXPECT_EQ(Lives::NextLiveTime(),
                  test.secondsToNext ? Noon.AddSeconds(*test.secondsToNext) : DateTime::MinValue());
    }
}

TEST_F(LivesTest, AListenerThatRefillsInTurnGainsNothing)
{
    // The first update starts the period, and 601 seconds later exactly one life is due. The next
    // time must be moved on before listeners are told, or the update inside the listener would
    // grant the same life again.
    Lives::SetLives(0);
    Lives::UpdateLiveTime();
    std::vector<int> heard;
    Object listener;
    Lives::onChangeLivesCount.Add(&listener,
                                  [&heard](int lives)
                                  {
                                      heard.push_back(lives);
                                      Lives::UpdateLiveTime();
                                  });
    Clock::Advance(601);
    Lives::UpdateLiveTime();
    EXPECT_EQ(heard, std::vector{1});
}

TEST_F(LivesTest, WithoutAPeriodTheStockFillsAtOnce)
{
    SetPeriod(0);
    // The spent life is back when DecLife returns, without a call to UpdateLiveTime.
    Lives::DecLife();
    EXPECT_EQ(Lives::Lives(), 5);
}

TEST_F(LivesTest, OnlyRewardsPassTheMaximumAndNoneIsSpentBelowZero)
{
    Lives::DecLife();
    // Without the reward flag the gain stops at 5. With it 5 + 3 gives 8, and restoring all lives
    // must not cut that down to 5. Nine losses from 8 then stop at 0.
    Lives::IncLife(2, false);
    EXPECT_EQ(Lives::Lives(), 5);
    Lives::IncLife(3, true);
    Lives::RestoreAllLives();
    EXPECT_EQ(Lives::Lives(), 8);
    for (int i = 0; i < 9; ++i)
        Lives::DecLife();
    EXPECT_EQ(Lives::Lives(), 0);
    EXPECT_FALSE(Lives::CanLoadLevel(false));
}
} // namespace
} // namespace VELKO::Modes
