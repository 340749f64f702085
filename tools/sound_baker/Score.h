#pragma once

#include "Instrument.h"

#include <string>
#include <vector>

namespace VELKO::SoundBaker
{

struct Note
{
    const Instrument* instrument;
    double start;  ///< seconds
    double length; ///< seconds
    float frequency;
    float endFrequency; ///< differs from `frequency` in a glide
    float gain;
    float pan; ///< -1 left to 1 right
};

/// One sound with every note written out.
struct Score
{
    std::string name;
    std::string source; ///< the recipe without its comments
    bool isMusic = false;
    float loudness = -19; ///< dB below full scale: music's mean, an effect's loudest moment
    float room = 0.12f;   ///< level of the reverberation
    std::vector<Note> notes;
};

} // namespace VELKO::SoundBaker
