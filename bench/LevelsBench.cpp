#include "levels/files/LocationsConfigs.h"
#include "platform/Application.h"
#include "puzzle/crossword/CrosswordsAlgorithm2.h"
#include "puzzle/crossword/WordOrder.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

namespace VELKO
{
namespace
{
/// What a level without a seed costs at its start. The budget is 3 ms.
void BestOfFiftyLayouts(benchmark::State& state)
{
    using Generator = Words::CrosswordsAlgorithm2;
    const auto words = Words::SortedWords({u"PAINTER", u"RETAIN", u"PARENT", u"TRAIN", u"PAINT", u"PRINT", u"TAPE",
                                           u"NEAR", u"RIPE", u"PEN", u"AIR", u"TEN"});
    for ([[maybe_unused]] auto iteration : state)
    {
        if (!Generator().Generate(words, Generator::GameBoardSize, Generator::GameIterations, Generator::GameSeedStep))
            return state.SkipWithError("no layout was found");
    }
}
BENCHMARK(BestOfFiftyLayouts)->Unit(benchmark::kMillisecond);

/// From the files to the lists of all five location types, in Russian, whose files are largest. The budget is 30 ms.
void LoadOneLanguage(benchmark::State& state)
{
    using namespace Levels;
    std::string home = std::filesystem::temp_directory_path() / "tallowfern-bench-XXXXXX";
    if (!mkdtemp(home.data()))
        return state.SkipWithError("cannot create a temporary folder");

    {
        const Application application({.home = home});
        for ([[maybe_unused]] auto iteration : state)
        {
            const auto configs = LocationsConfigs::GetByPath(LocationsConfigs::PREFAB_PATH);
            configs->Initialize();
            for (ELocationType type : EnumValues<ELocationType>())
            {
                LocationsContainer* container = configs->GetLocationContainer(type);
                if (container && container->GetLocations(ELanguage::Russian).empty())
                    state.SkipWithError("a container is empty");
            }
        }
    }
    std::filesystem::remove_all(home);
}
BENCHMARK(LoadOneLanguage)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
} // namespace VELKO
