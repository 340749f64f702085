#pragma once

#include "app/tutorial/ETutorialStep.h"
#include "driver/Driver.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

namespace VELKO
{

/// Plays the whole game on a fresh home, in the zone UTC. Prepare `home` and `options`, then `Run` one life of the
/// game after another:
///
///     TEST_F(Journey, CoinsSurviveARestart)
///     {
///         Run([](Driver& game) { game.TapWhenReady("Play"); ... });
///         Run([](Driver& game) { EXPECT_EQ(game.Pref("_coins"), 120); });
///     }
class Journey : public testing::Test
{
public:
    /// Inside `Run`: the player has seen every tutorial but those named.
    static void SkipTutorials(std::initializer_list<App::ETutorialStep> left = {});
    /// Inside `Run`: spells every word left in the level, then taps Continue as long as the level's end offers it.
    static void SpellAllAndContinue(Driver& game);
    /// Inside `Run`: a command as the driver's program takes it; one that fails throws a `DriverError`.
    static void Do(Driver& game, std::string_view command);

protected:
    Journey();

    /// The game keeps its state in statics, so each life runs in a child process: what it does to captured variables
    /// is lost. Its failed expectations, a `DriverError`, a crash and any logged error that `Driver::Stats` did not
    /// take fail the test. The next life starts at `options.clock`, which is moved to where this one ended.
    void Run(const std::function<void(Driver& game)>& life);
    /// Inside `Run`: ends the life at once, without pause or quit, as a kill does.
    [[noreturn]] void Kill();

    TestHome home;
    DriverOptions options;

private:
    void Live(const std::function<void(Driver& game)>& life);
    /// Leaves the time for the parent and gives the child's exit code.
    int HandOver() const;
};

} // namespace VELKO
