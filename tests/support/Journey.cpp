/*
 * Plays each life of the game in a forked child, so that the game's statics start from the
 * parent's untouched state every time. Run forks, the child goes through Live and HandOver, and
 * the parent judges it by its exit status. Memory is not shared back, so the end time travels
 * through a file in the home and becomes the start of the next life.
 */
#include "support/Journey.h"

#include "app/tutorial/TutorialData.h"
#include "driver/Command.h"
#include "driver/LevelPlay.h"
#include "engine/core/Clock.h"
#include "engine/resources/Content.h"

#include <csignal>
#include <cstring>
#include <nlohmann/json.hpp>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace VELKO
{

namespace
{
constexpr const char* EndTimeFile = "end-of-life";
constexpr const char* TimePattern = "yyyyMMddHHmmssfff";
} // namespace

Journey::Journey()
{
    setenv("TZ", "UTC", 1);
    Content::AddRoot("test-content");
    options.home = home.Folder();
}

void Journey::SkipTutorials(std::initializer_list<App::ETutorialStep> left)
{
    for (const App::ETutorialStep step : EnumValues<App::ETutorialStep>())
        if (std::ranges::find(left, step) == left.end())
            App::TutorialData::FinishTutorialStep(step);
}

void Journey::SpellAllAndContinue(Driver& game)
{
    // A level's end may bring a chest, the lucky wheel's strip or a dialogue, each with its own Continue.
    constexpr int MostContinues = 5;
    constexpr double ContinueSeconds = 20;
    for (const std::u16string& word : LevelPlay::UnsolvedWords())
        LevelPlay::Spell(game, word);
    for (int taps = 0; taps < MostContinues && game.StepUntil([&] { return game.CanTap("Continue"); }, ContinueSeconds);
         ++taps)
    {
        game.Wait(1);
        game.Tap("Continue");
        game.Wait(1);
    }
}

void Journey::Do(Driver& game, std::string_view command)
{
    if (const Json answer = Command::Run(game, command); answer["ok"] != true)
        throw DriverError(answer.dump());
}

void Journey::Run(const std::function<void(Driver&)>& life)
{
    // After a failed life the later ones are skipped, so a child starts without failures and its
    // exit code speaks of its own life alone.
    if (HasFailure())
        return;

    // Output still buffered at the fork would be printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0)
    {
        // The child dies with its parent, so an aborted test run leaves no game behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        Live(life);
        std::exit(HandOver());
    }

    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_FALSE(WIFSIGNALED(status)) << "The game crashed: " << strsignal(WTERMSIG(status));
    ASSERT_EQ(WEXITSTATUS(status), EXIT_SUCCESS) << "This life of the game failed; see above";
    options.clock = DateTime::ParseExact(home.ReadFile(EndTimeFile).value(), TimePattern).value();
}

void Journey::Kill()
{
    // Skips destructors and exit handlers, so neither the Driver nor the statics are torn down;
    // HandOver has already flushed the output.
    std::_Exit(HandOver());
}

void Journey::Live(const std::function<void(Driver&)>& life)
{
    tzset();
    try
    {
        Driver game(options);
        life(game);
        for (const std::string& error : game.Stats().errors)
            ADD_FAILURE() << "The game logged: " << error;
    }
    catch (const std::exception& error)
    {
        // An exception becomes a failure here, so that HandOver still runs and reports it through
        // the exit code.
        ADD_FAILURE() << error.what();
    }
}

int Journey::HandOver() const
{
    home.WriteFile(EndTimeFile, Clock::UtcNow().ToString(TimePattern));
    std::fflush(nullptr);
    return HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace VELKO
