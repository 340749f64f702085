#pragma once

#include "driver/Driver.h"

/// Plays as a patient player would, by looking at the screen and using the pointer.
/// Both throw `DriverError` when nothing has moved on for two minutes.
namespace VELKO::Autoplay
{
/// Taps through whatever is in the way until a level accepts input.
void Enter(Driver& game);
/// Spells, reads, spins, claims, buys and continues until this many levels are won. Gives their ids.
std::vector<std::string> Play(Driver& game, int levels);
} // namespace VELKO::Autoplay
