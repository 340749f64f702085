/*
 * Plays the event levels many times over and prints how often each was won. The parent queues the
 * plays and forks a process for each, with a limited number running at once. A child plays in a
 * folder of its own and leaves a result.json there, which the parent reads when that child ends.
 * The results are added up by event and level, and the table and the exit code are made from these
 * sums once all children are done.
 */
#include "app/root/ApplicationController.h"
#include "driver/Autoplay.h"
#include "driver/Driver.h"
#include "driver/LevelPlay.h"
#include "driver/RulePlay.h"
#include "engine/core/Strings.h"
#include "level_maker/ScoreOdds.h"
#include "levels/managers/LevelsManager.h"
#include "modes/lives/SpecialModeLivesController.h"
#include "platform/CommandLine.h"
#include "platform/storage/PreferenceStore.h"
#include "puzzle/controller/SelectorLettersController.h"
#include "screens/menu/MenuUIManager.h"

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace VELKO;

namespace
{
using Levels::ELevelType;
using Levels::ELocationType;
using Lives = Modes::SpecialModeLivesController;

constexpr const char* Usage = R"(Usage: tallowfern-event-odds [--language CODE] [--plays N] [--jobs N]
Plays every event level N times (10), each time in another random order of its words and without a hint, and once
without spelling anything. Prints a table of the wins in Markdown; the exit code is 0 only when the first level of
each event was won every time, every other level in at least 7 of 10 plays, and none without a word.
)";

constexpr ELocationType Events[] = {ELocationType::Special_Paris, ELocationType::Special_Zoo,
                                    ELocationType::Special_Clinic};
constexpr int EventLevels = 20;
constexpr double LeastShareWon = 0.7;
/// Against the clock a player needs this long to find a word.
constexpr float SecondsPerWord = 10;
/// Longer than any level's clock: a level that nobody plays is over by then, or never ends.
constexpr float IdleSeconds = 600;

struct Play
{
    ELocationType event = ELocationType::None;
    int level = 0;
    /// 0 plays without spelling a word.
    int seed = 0;
};

Words::SelectorLettersController& Level()
{
    return *Words::SelectorLettersController::Instance();
}

/// One play on a fresh home, in a process of its own, for the game keeps its state in statics. Writes what it found.
nlohmann::json PlayOnce(const Play& play, const std::string& language, const std::filesystem::path& home)
{
    std::filesystem::create_directories(home);
    {
        // The block ends the store's life before the Driver is built on the same home.
        PreferenceStore store(home / "preferences.db");
        store.Set("_gdpr_accept", 1);
        store.Set("_special_mode_active", 1);
        store.CommitAndBackUp();
    }
    DriverOptions options;
    options.home = home;
    options.language = language;
    // Seed 0 only marks the play without words; the driver then runs with 1.
    options.seed = std::max(play.seed, 1);
    Driver game(options);
    game.Until("Menu/Play");
    game.Wait(1);

    // The level is played where the first level of Paris is, which every rule can take.
    Levels::LevelsManager& manager = *App::ApplicationController::GetLevelManager(play.event);
    const Levels::LevelItem* source = manager.GetLevelItem(ToInt(play.event), play.level);
    if (!source)
        throw DriverError(fmt::format("no level {} in event {}", play.level, ToInt(play.event)));
    // The source's words, letters, seed, style and parameters replace those of this level in
    // memory, and its other fields stay as they are. This has to happen before the level is opened
    // below. The other plays do not notice, as each runs in its own process.
    Levels::LevelItem& level =
        *App::ApplicationController::GetLevelManager(ELocationType::Special_Paris)->GetFirstGameLevelItem();
    for (auto list : {&Levels::LevelItem::Words, &Levels::LevelItem::ExtraWords, &Levels::LevelItem::SplashWords,
                      &Levels::LevelItem::TrashWords, &Levels::LevelItem::HardWords})
        level.*list = source->*list;
    level.Letters = source->Letters;
    level.Seed = source->Seed;
    level.TableStyle = source->TableStyle;
    level.Params = source->Params;
    // Noted before the level starts, because a win is later told from a loss by whether a life is
    // gone.
    const int lives = Lives::Lives();

    Screens::MenuUIManager::PlaySpecialParisLevel();
    game.UntilGone("Menu/Play");
    Autoplay::Enter(game);
    int words = 0;
    // Lets the game run with no input until the level ends or the limit is reached. A level still
    // running at the limit does not count as won.
    if (play.seed == 0)
        game.StepUntil([] { return !Level().IsGame(); }, IdleSeconds);
    while (play.seed != 0 && Level().IsGame())
    {
        // The wait comes before the first word too, so five words use up at least 50 seconds of
        // the clock.
        if (level.TableStyle == ELevelType::SpecialTimer)
            game.Wait(SecondsPerWord);
        if (!game.StepUntil([] { return LevelPlay::AcceptsInput() || !Level().IsGame(); }, 60))
            throw DriverError("the level takes no input");
        // The wait above also ends when the level does, for example when its clock runs out, and
        // then there is no word left to spell.
        if (!Level().IsGame())
            break;
        // AnyWord draws from the driver's chance, so the seed of the play decides the order of the
        // words.
        LevelPlay::Spell(game, RulePlay::AnyWord(game));
        ++words;
        game.Wait(0.5f);
    }
    // A loss costs a life at once; the level end may take a moment to show.
    const bool isOver = !Level().IsGame();
    game.Wait(2);
    nlohmann::json result = {{"id", source->LevelIndexString()},
                             {"style", ToInt(level.TableStyle)},
                             {"params", level.Params},
                             {"words", static_cast<int>(level.Words.size())},
                             {"won", isOver && Lives::Lives() == lives},
                             {"spelled", words}};
    if (level.TableStyle == ELevelType::SpecialScore && level.Params.size() >= 2)
    {
        // A parameter that is not a number counts as 0. The last sum is taken as the least, which
        // relies on the order in which PointsOfMoves returns them and on there being at least one.
        const std::vector<int> sums = LevelMaker::PointsOfMoves(level.Words, ParseInt(level.Params[0]).value_or(0));
        result["least"] = sums.back();
        result["odds"] = LevelMaker::ShareReaching(sums, ParseInt(level.Params[1]).value_or(0));
    }
    return result;
}

/// For a level of points: the least that its moves can earn, and the share of the orders of its words that win.
std::pair<std::string, std::string> PointsOdds(const nlohmann::json& level)
{
    // Levels under other rules have no such entries, and their two columns stay blank.
    if (!level.contains("least"))
        return {"", ""};
    constexpr double Percent = 100;
    return {std::to_string(level["least"].get<int>()),
            fmt::format("{}%", std::lround(Percent * level["odds"].get<double>()))};
}

struct Outcome
{
    // The latest result to arrive. The table takes from it only what describes the level, such as
    // its rule and targets, and never the outcome of that one play.
    nlohmann::json level;
    // Counts the plays with words that returned a result, so it stays below the requested number
    // if one of them failed.
    int plays = 0;
    int won = 0;
    bool isWonIdle = false;
};

std::string Rule(int style)
{
    switch (static_cast<ELevelType>(style))
    {
    case ELevelType::SpecialItems: return "bumblebees";
    case ELevelType::SpecialScore: return "points";
    case ELevelType::SpecialFood: return "food";
    case ELevelType::SpecialTimer: return "clock";
    default: return "classic";
    }
}

int Run(const CommandLine& line)
{
    if (line.Has("--help"))
    {
        std::cout << Usage;
        return EXIT_SUCCESS;
    }
    const std::string language = line.Text("--language").value_or("en");
    const int plays = line.Parsed("--plays", ParseInt).value_or(10);
    // At least 1, because with 0 the loop below would wait for a child before it had started one.
    const int jobs = std::max(1, line.Parsed("--jobs", ParseInt).value_or(1));
    // Set in the parent ahead of the forks, so each play inherits the same time zone.
    setenv("TZ", "UTC", 1);

    std::vector<Play> queue;
    for (ELocationType event : Events)
    {
        for (int level = 1; level <= EventLevels; ++level)
        {
            // Runs from 0 through the last seed: the default of 10 makes 11 plays a level, or 3 *
            // 20 * 11 = 660 in all.
            for (int seed = 0; seed <= plays; ++seed)
                queue.push_back({event, level, seed});
        }
    }

    std::string root = std::filesystem::temp_directory_path() / "tallowfern-odds-XXXXXX";
    // Replaces the X's within the string itself, so from here on root holds the real name of the
    // folder.
    if (!mkdtemp(root.data()))
        throw std::runtime_error("cannot create " + root);
    std::map<pid_t, std::size_t> running;
    std::map<std::pair<int, int>, Outcome> outcomes;
    bool hasFailed = false;
    const auto folderOf = [&](std::size_t index) { return std::filesystem::path(root) / std::to_string(index); };
    const auto collect = [&]
    {
        int status = 0;
        // Returns whichever child ends first, in no set order; the map leads from its process back
        // to its place in the queue.
        const pid_t child = wait(&status);
        const std::size_t index = running.at(child);
        running.erase(child);
        const Play& play = queue[index];
        std::ifstream file(folderOf(index) / "result.json");
        // With exceptions turned off, a missing or half-written file gives a discarded value,
        // which is handled as a failed play.
        nlohmann::json result = nlohmann::json::parse(file, nullptr, false);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS || result.is_discarded())
        {
            std::cerr << fmt::format("event {} level {} seed {}: the play failed\n", ToInt(play.event), play.level,
                                     play.seed);
            // Needed besides the comparison of play counts at the end, since a level whose plays
            // all fail gets no row in the table.
            hasFailed = true;
            return;
        }
        // The first result of a level creates its entry, with all counts at zero.
        Outcome& outcome = outcomes[{ToInt(play.event), play.level}];
        outcome.level = result;
        if (play.seed == 0)
            outcome.isWonIdle = result["won"];
        else
        {
            ++outcome.plays;
            outcome.won += result["won"].get<bool>();
        }
        std::filesystem::remove_all(folderOf(index));
    };

    for (std::size_t index = 0; index < queue.size(); ++index)
    {
        // Frees a place before the next fork, so no more than the given number of plays run
        // together.
        if (std::ssize(running) >= jobs)
            collect();
        std::filesystem::create_directories(folderOf(index));
        // Output still in the buffers would be copied into the child and written a second time
        // when the child flushes.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == -1)
            throw std::runtime_error("cannot start a play");
        if (child == 0)
        {
            // Has the kernel kill the play when its parent ends, so that a run broken off leaves
            // no games behind.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            int code = EXIT_SUCCESS;
            try
            {
                const nlohmann::json result = PlayOnce(queue[index], language, folderOf(index) / "home");
                // The temporary stream closes at the end of this statement, so the file is
                // complete before the process exits.
                std::ofstream(folderOf(index) / "result.json") << result.dump();
            }
            catch (const std::exception& error)
            {
                std::cerr << error.what() << '\n';
                code = EXIT_FAILURE;
            }
            std::fflush(nullptr);
            // Leaves at once, without running the static destructors and exit handlers copied from
            // the parent. As these would also have flushed the output, that is done by hand above.
            // The child must not get past this line, or it would go on with the parent's loop.
            std::_Exit(code);
        }
        running[child] = index;
    }
    while (!running.empty())
        collect();
    std::filesystem::remove_all(root);

    std::cout << fmt::format("| Event | Level | Rule | Words | Targets | Least points | Orders won | Won of {} | Won "
                             "without a word |\n",
                             plays)
              << "|---|---|---|---|---|---|---|---|---|\n";
    // The map is sorted by event and level, so the order of the rows does not depend on which play
    // ended first.
    for (const auto& [key, outcome] : outcomes)
    {
        const bool isFirst = key.second == 1;
        // With 10 plays a first level needs 10 wins and any other 0.7 * 10 = 7. A win without a
        // word or a play that failed spoils the level as well.
        const bool isFair = outcome.won >= (isFirst ? outcome.plays : LeastShareWon * outcome.plays) &&
                            !outcome.isWonIdle && outcome.plays == plays;
        hasFailed = hasFailed || !isFair;
        std::vector<std::string> targets = outcome.level["params"];
        const auto [least, odds] = PointsOdds(outcome.level);
        std::cout << fmt::format("| {} | {} | {} | {} | {} | {} | {} | {}{} | {} |\n", key.first, key.second,
                                 Rule(outcome.level["style"]), outcome.level["words"].get<int>(), Join(targets, ", "),
                                 least, odds, outcome.won, isFair ? "" : " (too few)",
                                 outcome.isWonIdle ? "yes" : "no");
    }
    return hasFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}
} // namespace

int main(int argc, char** argv)
{
    return RunProgram("tallowfern-event-odds",
                      [&] {
                          return Run(CommandLine(argc, argv, {"--help"}, {"--language", "--plays", "--jobs"}));
                      });
}
