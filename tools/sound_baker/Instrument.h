#pragma once

#include <string_view>
#include <vector>

namespace VELKO::SoundBaker
{

struct Partial
{
    float ratio; ///< to the note's frequency
    float gain;
    float decay; ///< seconds to fall to 1/e; 0 holds the level
};

/// A voice made of sine partials and a band of noise, both tuned to the note.
struct Instrument
{
    std::string_view name;
    std::vector<Partial> partials = {};
    float attack = 0.002f; ///< seconds
    float release = 0.3f;  ///< seconds of fading after the note's written length
    bool swells = false;   ///< rises and falls over the whole note, in place of the attack
    float vibrato = 0;     ///< share of the frequency
    float noise = 0;
    float noiseDecay = 0;
    float noiseWidth = 1; ///< bandwidth over centre frequency
    float crinkle = 0;    ///< 0 is a smooth hiss, 1 all crackle
};

/// Null for an unknown name.
const Instrument* FindInstrument(std::string_view name);

} // namespace VELKO::SoundBaker
