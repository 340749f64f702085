#include "Synthesizer.h"

#include "Chance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace VELKO::SoundBaker
{
namespace
{

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Inaudible = 0.0001f;
constexpr float HighestPartial = 12000; // Hz
constexpr float PhasePerHertz = 4294967296.0f / SampleRate;

/// The phase wraps around once per cycle.
float Sine(std::uint32_t phase)
{
    constexpr int TableBits = 14;
    static const auto table = []
    {
        std::array<float, 1 << TableBits> values{};
        for (size_t i = 0; i < values.size(); ++i)
            values[i] = std::sin(2 * Pi * static_cast<float>(i) / static_cast<float>(values.size()));
        return values;
    }();
    return table[phase >> (32 - TableBits)];
}

float Smooth(float share)
{
    share = std::clamp(share, 0.0f, 1.0f);
    return share * share * (3 - 2 * share);
}

float DecayPerFrame(float seconds)
{
    return seconds > 0 ? std::exp(-1 / (seconds * SampleRate)) : 1;
}

/// The note's frequency at each frame, with its glide and vibrato.
std::vector<float> PitchCurve(const Note& note, size_t frames)
{
    constexpr auto VibratoStep = static_cast<std::uint32_t>(5.1f * PhasePerHertz);
    constexpr float VibratoOnset = 0.5f * SampleRate;
    const auto glideFrames = static_cast<float>(note.length * SampleRate);

    std::vector<float> curve(frames);
    for (std::uint32_t i = 0; i < frames; ++i)
    {
        const auto frame = static_cast<float>(i);
        const float vibrato = note.instrument->vibrato * Smooth(frame / VibratoOnset) * Sine(i * VibratoStep);
        curve[i] =
            (note.frequency + (note.endFrequency - note.frequency) * Smooth(frame / glideFrames)) * (1 + vibrato);
    }
    return curve;
}

void AddPartials(std::vector<float>& wave, const Note& note, const std::vector<float>& pitch)
{
    // As on real bars and strings, high notes die sooner.
    constexpr float ReferenceFrequency = 440;
    const float ringing = std::pow(ReferenceFrequency / note.frequency, 0.3f);

    for (const Partial& partial : note.instrument->partials)
    {
        if (partial.ratio * std::max(note.frequency, note.endFrequency) > HighestPartial)
            continue;
        const float decay = DecayPerFrame(partial.decay * ringing);
        float level = partial.gain;
        std::uint32_t phase = 0;
        for (size_t i = 0; i < wave.size() && level > Inaudible; ++i)
        {
            wave[i] += level * Sine(phase);
            phase += static_cast<std::uint32_t>(pitch[i] * partial.ratio * PhasePerHertz);
            level *= decay;
        }
    }
}

/// White noise through a state-variable band-pass filter that follows the pitch.
void AddNoise(std::vector<float>& wave, const Instrument& instrument, const std::vector<float>& pitch, Chance& chance)
{
    constexpr size_t GrainFrames = FramesIn(0.004);
    constexpr float HighestCentre = 5000; // the filter is unstable far above this
    const float decay = DecayPerFrame(instrument.noiseDecay);
    float level = instrument.noise;
    float low = 0;
    float band = 0;
    float softened = 0;
    float grain = 1;
    for (size_t i = 0; i < wave.size() && level > Inaudible; ++i)
    {
        if (i % GrainFrames == 0)
            grain = std::lerp(1.0f, 3 * std::pow(chance.Between(0, 1), 4.0f), instrument.crinkle);
        const float tuning = 2 * Pi * std::min(pitch[i], HighestCentre) / SampleRate;
        low += tuning * band;
        band += tuning * (grain * chance.Between(-1, 1) - low - instrument.noiseWidth * band);
        softened += std::min(1.0f, 2 * tuning) * (band - softened);
        // A low band lets less of the noise through, which the division makes up for.
        wave[i] += level * softened * std::sqrt(instrument.noiseWidth / tuning);
        level *= decay;
    }
}

float Envelope(const Note& note, float time)
{
    const Instrument& instrument = *note.instrument;
    const auto length = static_cast<float>(note.length);
    if (instrument.swells)
    {
        constexpr float Crest = 0.35f;
        return Smooth(time / (length * Crest)) * Smooth((length - time) / (length * (1 - Crest)));
    }
    return Smooth(time / instrument.attack) * Smooth(1 - (time - length) / instrument.release);
}

void AddNote(Track& track, const Note& note, Chance& chance)
{
    std::vector<float> wave(FramesIn(note.length + note.instrument->release));
    const std::vector<float> pitch = PitchCurve(note, wave.size());
    AddPartials(wave, note, pitch);
    AddNoise(wave, *note.instrument, pitch, chance);

    const float angle = (note.pan + 1) * Pi / 4;
    const Frame gain{note.gain * std::cos(angle), note.gain * std::sin(angle)};
    const size_t start = FramesIn(note.start);
    track.resize(std::max(track.size(), start + wave.size()));
    for (size_t i = 0; i < wave.size(); ++i)
    {
        const float sample = wave[i] * Envelope(note, static_cast<float>(i) / SampleRate);
        track[start + i].left += sample * gain.left;
        track[start + i].right += sample * gain.right;
    }
}

} // namespace

Track Synthesize(const Score& score)
{
    Chance chance(score.name);
    Track track;
    for (const Note& note : score.notes)
        AddNote(track, note, chance);
    return track;
}

} // namespace VELKO::SoundBaker
