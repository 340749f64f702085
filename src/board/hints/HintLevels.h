#pragma once

#include "engine/Engine.h"

namespace VELKO::Levels
{
class LevelItem;
}

/// Which levels have which kinds of help.
namespace VELKO::Board::HintLevels
{
/// Null before a level is chosen.
const Levels::LevelItem* Current();
/// Of the story or of free play: only these have idle hints, the helper and the timed bonuses.
bool IsRegular(const Levels::LevelItem* level);
/// Of an event location.
bool IsSpecial(const Levels::LevelItem* level);
} // namespace VELKO::Board::HintLevels
