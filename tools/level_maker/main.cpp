#include "LocationWriter.h"
#include "engine/core/Log.h"

#include <fstream>

namespace
{
using namespace VELKO::LevelMaker;
namespace fs = std::filesystem;

void MakeLanguage(const Language& language, const fs::path& project)
{
    const Vocabulary vocabulary = LoadVocabulary(language, project / "tools/level_maker/words");
    const fs::path folder = project / "content/levels" / language.name / "DEFAULT";
    fs::create_directories(folder);

    PuzzlePicker picker(vocabulary);
    std::size_t made = 0;
    for (const LocationPlan& location : PlanLocations())
    {
        std::vector<Puzzle> puzzles;
        for (const LevelPlan& level : location.levels)
        {
            puzzles.push_back(
                picker.Next(level, made < language.openingWheels.size() ? language.openingWheels[made] : u""));
            ++made;
        }

        const fs::path path = folder / fmt::format("{}.json", location.index);
        if (!(std::ofstream(path) << WriteLocation(language, location, puzzles) << std::flush))
            throw std::runtime_error("Cannot write " + path.string());
    }
    fmt::print("{}: {} levels, chosen from {} everyday words\n", language.name, made,
               vocabulary.EverydayWords().size());
}
} // namespace

int main(int argc, char** argv)
{
    try
    {
        bool hasMadeAny = false;
        for (const Language& language : Languages())
        {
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
