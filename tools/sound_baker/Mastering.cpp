#include "Mastering.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <stdexcept>

namespace VELKO::SoundBaker
{
namespace
{

constexpr float Ceiling = 0.7f; // leaves room for sounds that play together
constexpr float RestLevel = 0.001f;
constexpr double MomentSeconds = 0.1;

/// Eight delay lines of unrelated lengths that feed one another, each losing its treble first.
void AddRoom(Track& track, float level, double decaySeconds)
{
    constexpr std::array<size_t, 8> Lengths = {1087, 1283, 1511, 1777, 2099, 2477, 2903, 3391};
    constexpr float Brightness = 0.55f;
    constexpr float NoDenormals = 1e-12f;
    struct Line
    {
        std::vector<float> samples;
        float feedback = 0;
        size_t position = 0;
        float output = 0;
    };
    std::vector<Line> lines;
    for (const size_t length : Lengths)
    {
        const double trips = decaySeconds * SampleRate / static_cast<double>(length);
        lines.push_back({std::vector<float>(length), static_cast<float>(std::pow(RestLevel, 1 / trips))});
    }

    track.resize(track.size() + FramesIn(decaySeconds));
    for (Frame& frame : track)
    {
        const float input = (frame.left + frame.right) / 4 + NoDenormals;
        float sum = 0;
        for (Line& line : lines)
        {
            line.output += Brightness * (line.samples[line.position] * line.feedback - line.output);
            sum += line.output;
        }
        for (size_t i = 0; i < lines.size(); ++i)
        {
            Line& line = lines[i];
            line.samples[line.position] = (i % 4 < 2 ? input : -input) + line.output - sum * 2 / Lengths.size();
            if (++line.position == line.samples.size())
                line.position = 0;
            (i % 2 == 0 ? frame.left : frame.right) += level * line.output;
        }
    }
}

float Peak(const Frame& frame)
{
    return std::max(std::abs(frame.left), std::abs(frame.right));
}

double Energy(std::span<const Frame> frames)
{
    double sum = 0;
    for (const Frame& frame : frames)
        sum += (frame.left * frame.left + frame.right * frame.right) / 2;
    return sum;
}

/// The root mean square of the loudest stretch of `window` frames.
double Level(std::span<const Frame> frames, size_t window)
{
    double loudest = 0;
    for (size_t start = 0; start < frames.size(); start += window / 10)
        loudest = std::max(loudest, Energy(frames.subspan(start, std::min(window, frames.size() - start))));
    return std::sqrt(loudest / static_cast<double>(window));
}

void SetLoudness(Track& track, const Score& score)
{
    const double level = Level(track, score.isMusic ? track.size() : FramesIn(MomentSeconds));
    if (level <= 0)
        throw std::runtime_error("it is silent");
    const auto gain = static_cast<float>(std::pow(10, score.loudness / 20) / level);
    for (Frame& frame : track)
    {
        frame = {frame.left * gain, frame.right * gain};
        if (Peak(frame) > Ceiling)
            throw std::runtime_error("it peaks too high: lower its loudness");
    }
}

void EndAtRest(Track& track)
{
    while (!track.empty() && Peak(track.back()) < RestLevel)
        track.pop_back();
    const size_t fade = std::min(track.size(), FramesIn(0.02));
    for (size_t i = 0; i < fade; ++i)
    {
        Frame& frame = track[track.size() - 1 - i];
        const float gain = static_cast<float>(i) / static_cast<float>(fade);
        frame = {frame.left * gain, frame.right * gain};
    }
}

} // namespace

void Master(Track& track, const Score& score)
{
    constexpr double MusicDecay = 2.2;
    constexpr double EffectDecay = 0.9;
    AddRoom(track, score.room, score.isMusic ? MusicDecay : EffectDecay);
    SetLoudness(track, score);
    EndAtRest(track);
    // A lossy encoding smears a sharp first note backwards in time, so it gets some silence to smear into.
    if (score.isMusic)
        track.insert(track.begin(), FramesIn(0.05), Frame{});
}

} // namespace VELKO::SoundBaker
