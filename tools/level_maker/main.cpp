/*
 * Makes the level files of one language or of all, then prints how many levels there are and how
 * large their crosswords came out. A single picker serves all locations of a language in turn, and
 * each puzzle is measured as soon as it is picked.
 */
#include "LayoutSearch.h"
#include "LocationWriter.h"
#include "engine/core/Log.h"

#include <fstream>

namespace
{
using namespace VELKO::LevelMaker;
namespace fs = std::filesystem;

/// How many crosswords with hard words have a side of ten cells or more, without and with them.
struct LargeGrids
{
    /// The side from which a phone shows the cells small.
    static constexpr int LargeSide = 10;

    int levels = 0;
    int plain = 0;
    int hard = 0;

    void Count(const Puzzle& puzzle)
    {
        // Puzzles without a seed or hard words stay out of the total too, so the percentages are
        // shares of the crosswords that have hard words.
        if (!puzzle.seed || puzzle.hardWords.empty())
            return;
        const LayoutSides sides = SidesOf(puzzle.words, puzzle.hardWords, *puzzle.seed);
        ++levels;
        if (std::getenv("LM_DEBUG"))
            fmt::print("DBG {} {} {} {}\n", puzzle.words.size(), puzzle.hardWords.size(), sides.plain, sides.hard);
        // A comparison adds 1 when true, so a side of exactly ten counts as large.
        plain += sides.plain >= LargeSide;
        hard += sides.hard >= LargeSide;
    }

    // Rounds to the nearest whole, halves up: 1 of 8 is (200 + 8) / 16 = 13, and 1 of 3 is 203 / 6
    // = 33. With no levels it gives 0 rather than dividing by zero.
    int Percent(int count) const { return levels == 0 ? 0 : (200 * count + levels) / (2 * levels); }
};

void MakeLanguage(const Language& language, const fs::path& project)
{
    const Vocabulary vocabulary = LoadVocabulary(language, project / "tools/level_maker/words");
    const fs::path folder = project / "content/levels" / language.name / "DEFAULT";
    fs::create_directories(folder);

    PuzzlePicker picker(vocabulary);
    std::size_t made = 0;
    LargeGrids largeGrids;
    for (const LocationPlan& location : PlanLocations())
    {
        std::vector<Puzzle> puzzles;
        for (const LevelPlan& level : location.levels)
        {
            // The count runs on across locations, so the opening wheels go to the language's very
            // first levels; once they are used up, the picker gets an empty wheel.
            puzzles.push_back(
                picker.Next(level, made < language.openingWheels.size() ? language.openingWheels[made] : u""));
            largeGrids.Count(puzzles.back());
            ++made;
        }

        const fs::path path = folder / fmt::format("{}.json", location.index);
        if (!(std::ofstream(path) << WriteLocation(language, location, puzzles) << std::flush))
            throw std::runtime_error("Cannot write " + path.string());
    }
    fmt::print("{}: {} levels, chosen from {} everyday words\n", language.name, made,
               vocabulary.EverydayWords().size());
    fmt::print("{}: of {} crosswords with hard words, {} ({}%) have a side of {} or more without them, {} ({}%) with "
               "them\n",
               language.name, largeGrids.levels, largeGrids.plain, largeGrids.Percent(largeGrids.plain),
               LargeGrids::LargeSide, largeGrids.hard, largeGrids.Percent(largeGrids.hard));
}
} // namespace

int main(int argc, char** argv)
{
    try
    {
        bool hasMadeAny = false;
        for (const Language& language : Languages())
        {
            // An unknown language code matches nothing, which leads to the usage text and a
            // failure exit code below.
            if (argc == 2 || (argc == 3 && language.code == argv[2]))
            {
                MakeLanguage(language, argv[1]);
                hasMadeAny = true;
            }
        }
        if (!hasMadeAny)
            fmt::print(stderr, "Usage: tallowfern-level-maker PROJECT_FOLDER [en|ru|es]\n");
        return hasMadeAny ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    catch (const std::exception& exception)
    {
        VELKO::Log::Exception(exception);
        return EXIT_FAILURE;
    }
}
