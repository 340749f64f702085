#pragma once

#include <optional>
#include <string>
#include <vector>

namespace VELKO::LevelMaker
{
/// The seed that gives the most compact clean crossword both without and with the hard words, if there is one.
std::optional<int> FindSeed(const std::vector<std::u16string>& words, const std::vector<std::u16string>& hardWords);
} // namespace VELKO::LevelMaker
