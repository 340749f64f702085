/*
 * Holds the table of instruments that sounds are made with and finds one by its name. The table is
 * built on the first call and kept until the program ends, so later calls only search it. Whatever
 * an entry leaves out keeps the default that Instrument gives it.
 */
#include "Instrument.h"

#include <algorithm>

namespace VELKO::SoundBaker
{

// The name must match exactly, case included: "harp" is found, "Harp" is not. Were two entries to
// share a name, the first would win. A new entry has to set its fields in the order in which
// Instrument declares them, as designated initializers require.
const Instrument* FindInstrument(std::string_view name)
{
    // clang-format off
    static const std::vector<Instrument> instruments = {
        {.name = "marimba", .partials = {{1, 1, 0.38f}, {4, 0.26f, 0.07f}, {9.9f, 0.05f, 0.02f}},
         .release = 0.5f, .noise = 0.12f, .noiseDecay = 0.006f},
        {.name = "kalimba", .partials = {{1, 0.9f, 0.6f}, {2, 0.1f, 0.25f}, {5.95f, 0.1f, 0.04f}},
         .attack = 0.003f, .release = 0.7f},
        {.name = "bell",
         .partials = {{1, 0.5f, 0.9f},
                      {1.003f, 0.2f, 0.8f},
                      {2, 0.16f, 0.45f},
                      {3, 0.06f, 0.25f},
                      {5.4f, 0.04f, 0.07f}},
         .release = 1.1f},
        {.name = "harp",
         .partials = {{1, 0.75f, 0.95f}, {2, 0.34f, 0.5f}, {3, 0.15f, 0.28f}, {4, 0.07f, 0.16f}, {5, 0.03f, 0.1f}},
         .attack = 0.004f, .release = 0.9f},
        {.name = "piano",
         .partials = {{1, 0.45f, 1.7f}, {1.0012f, 0.3f, 0.5f}, {2.001f, 0.27f, 0.9f}, {3.004f, 0.11f, 0.55f},
                      {4.01f, 0.06f, 0.3f}, {5.02f, 0.02f, 0.2f}},
         .attack = 0.006f, .release = 0.45f, .noise = 0.04f, .noiseDecay = 0.012f},
        {.name = "bass", .partials = {{1, 0.7f, 1.0f}, {2, 0.35f, 0.55f}, {3, 0.12f, 0.25f}},
         .attack = 0.012f, .release = 0.2f},
        {.name = "flute", .partials = {{1, 0.42f, 5}, {2, 0.08f, 3}, {3, 0.035f, 2}},
         .attack = 0.06f, .release = 0.13f, .vibrato = 0.004f, .noise = 0.025f, .noiseDecay = 0.5f, .noiseWidth = 0.3f},
        {.name = "pad", .partials = {{1, 0.22f, 0}, {1.004f, 0.1f, 0}, {1.997f, 0.07f, 0}, {3.005f, 0.025f, 0}},
         .attack = 0.8f, .release = 0.9f},
        {.name = "wood", .partials = {{1, 1, 0.028f}, {2.57f, 0.35f, 0.012f}},
         .attack = 0.001f, .release = 0.1f, .noise = 0.3f, .noiseDecay = 0.004f},
        {.name = "thud", .partials = {{1, 1, 0.07f}, {1.6f, 0.45f, 0.04f}, {3.1f, 0.2f, 0.025f}},
         .release = 0.2f, .noise = 0.7f, .noiseDecay = 0.03f, .noiseWidth = 1.8f},
        {.name = "coin", .partials = {{1, 0.6f, 0.16f}, {2, 0.16f, 0.09f}, {2.76f, 0.12f, 0.04f}},
         .attack = 0.001f, .release = 0.35f},
        {.name = "drop", .partials = {{1, 1, 0.06f}, {2, 0.08f, 0.03f}}, .attack = 0.004f, .release = 0.06f},
        {.name = "bird", .partials = {{1, 0.6f, 0}, {2, 0.03f, 0}}, .release = 0, .swells = true},
        {.name = "shaker", .attack = 0.012f, .release = 0.05f, .noise = 0.5f, .noiseDecay = 0.035f, .noiseWidth = 0.6f},
        {.name = "paper", .release = 0, .swells = true, .noise = 0.8f, .noiseWidth = 1.1f, .crinkle = 0.75f},
        {.name = "air", .release = 0, .swells = true, .noise = 0.6f, .noiseWidth = 0.8f},
    };
    // clang-format on
    const auto found = std::ranges::find(instruments, name, &Instrument::name);
    // An unknown name gives null, which the caller has to check for. Otherwise the pointer leads
    // into the static table, which is never changed after it is built, so it stays valid for later
    // use and must not be deleted.
    return found == instruments.end() ? nullptr : &*found;
}

} // namespace VELKO::SoundBaker
