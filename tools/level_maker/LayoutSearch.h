#pragma once

#include <optional>
#include <string>
#include <vector>

namespace VELKO::LevelMaker
{
/// What a seed gives: the longer side of the layout without and with the hard words.
struct LayoutSides
{
    int plain = 0;
    int hard = 0;
};

struct SeedChoice
{
    int seed = 0;
    std::vector<std::u16string> hardWords;
};

/// The seed whose clean crosswords are the most compact, both without and with the hard words, if there is one, and
/// the hard words that make it so: `hardCount` of the first few `hardCandidates`, which are the most appealing first.
/// The layout without them, which every player sees, is never made larger for the sake of the hard one.
std::optional<SeedChoice> FindSeed(const std::vector<std::u16string>& words,
                                   const std::vector<std::u16string>& hardCandidates, int hardCount);

/// Throws when the seed does not lay out every word.
LayoutSides SidesOf(const std::vector<std::u16string>& words, const std::vector<std::u16string>& hardWords, int seed);
} // namespace VELKO::LevelMaker
