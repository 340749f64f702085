#pragma once

#include "Synthesizer.h"

namespace VELKO::SoundBaker
{

/// Puts the track in a room, sets its loudness and makes it begin and end at rest, so that any track can follow any
/// other, or itself, without a click.
void Master(Track& track, const Score& score);

} // namespace VELKO::SoundBaker
