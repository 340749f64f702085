/*
 * Times how long PreferenceStore takes to write a few changed keys while many are stored. The
 * store is filled and committed before the loop, so a timed pass covers just the changes, Save and
 * CommitSaved.
 */
#include "platform/storage/PreferenceStore.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

namespace VELKO
{
namespace
{
/// A frame's commit of ten keys spread over a store of a long-time player's size. The budget is 0.2 ms.
void CommitTenKeys(benchmark::State& state)
{
    constexpr int StoredKeys = 300;
    constexpr int ChangedKeys = 10;
    const auto keyOf = [](int index) { return "_preference_" + std::to_string(index); };

    std::string folder = std::filesystem::temp_directory_path() / "tallowfern-bench-XXXXXX";
    if (!mkdtemp(folder.data()))
        return state.SkipWithError("cannot create a temporary folder");

    {
        PreferenceStore store(folder + "/preferences.db");
        for (int index = 0; index < StoredKeys; ++index)
            store.SetString(keyOf(index), std::string(40, 'x'));
        store.CommitAndBackUp();

        int frame = 0;
        for ([[maybe_unused]] auto iteration : state)
        {
            ++frame;
            // Steps by 300 / 10 = 30, so keys 0, 30 and so on up to 270 change. The growing frame
            // number makes each value a new one.
            for (int index = 0; index < StoredKeys; index += StoredKeys / ChangedKeys)
                store.SetInt(keyOf(index), frame);
            store.Save();
            store.CommitSaved();
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(CommitTenKeys)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
} // namespace VELKO
