#pragma once

#include "PuzzlePicker.h"
#include "WordSources.h"

namespace VELKO::LevelMaker
{
/// The text of a location file, one level to a line: the puzzles with their rewards, the targets of their special
/// rules, and the prices of the upgrades.
std::string WriteLocation(const Language& language, const LocationPlan& location, const std::vector<Puzzle>& puzzles);
} // namespace VELKO::LevelMaker
