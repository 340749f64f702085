/*
 * Decodes the clip of each ESound value in full and checks its peak, the quiet at both ends and
 * its loudness in decibels. Decode yields the samples that Peak and Levels measure. The loudness
 * band depends on the value's place in the enumeration and, after that, on whether the clip is
 * streamed.
 */
#include "app/sound/ESound.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundFile.h"

#include <gtest/gtest.h>

namespace VELKO::App
{
namespace
{
constexpr size_t SamplesPerSecond = 2 * 44100;

std::vector<float> Decode(const AudioClip& clip)
{
    // One second more than the stated length leaves room for a length that falls short; the resize
    // then cuts the buffer to what was read.
    std::vector<float> samples(static_cast<size_t>(clip.Length() + 1) * SamplesPerSecond);
    samples.resize(SoundFile(clip.File()).Read(samples).size());
    return samples;
}

float Peak(std::span<const float> samples)
{
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

/// The loudness in decibels of each whole stretch of this many seconds.
std::vector<double> Levels(const std::vector<float>& samples, double seconds)
{
    const auto window = static_cast<size_t>(seconds * SamplesPerSecond);
    std::vector<double> levels;
    for (size_t start = 0; start + window <= samples.size(); start += window)
    {
        const float* first = &samples[start];
        const double energy = std::inner_product(first, first + window, first, 0.0);
        // The mean square of the window: 0.01 gives -20 dB.
        levels.push_back(10 * std::log10(energy / static_cast<double>(window)));
    }
    return levels;
}

void ExpectWithin(double value, double low, double high)
{
    // Limits of -28 and -20 become -24, give or take 4.
    EXPECT_NEAR(value, (low + high) / 2, (high - low) / 2);
}

TEST(Sounds, NoneClipsOrClicksAndEachKindIsEvenlyLoud)
{
    for (const ESound sound : EnumValues<ESound>())
    {
        SCOPED_TRACE(EnumName(sound));
        const AudioClip* clip = AudioClip::Load(EnumName(sound));
        ASSERT_TRUE(clip);
        const std::vector<float> samples = Decode(*clip);
        // More than 8820 samples, so that Levels finds a window of 0.1 seconds and the maximum
        // below is not taken of an empty list.
        ASSERT_GT(samples.size(), SamplesPerSecond / 10);

        EXPECT_LT(Peak(samples), 0.75f);
        // Both ends at rest: whatever comes next, the seam has no step.
        EXPECT_LT(Peak(std::span(samples).first(4)), 0.002f);
        EXPECT_LT(Peak(std::span(samples).last(SamplesPerSecond / 100)), 0.002f);

        if (sound < ESound::popup_appear)
        {
            EXPECT_GT(clip->Length(), 90);
            for (const double level : Levels(samples, 10))
                ExpectWithin(level, -28, -20);
        }
        else if (clip->IsStreamed())
        {
            for (const double level : Levels(samples, 10))
                ExpectWithin(level, -46, -36);
        }
        else
        {
            EXPECT_LT(clip->Length(), 4);
            ExpectWithin(std::ranges::max(Levels(samples, 0.1)), -32, -16);
        }
    }
}
} // namespace
} // namespace VELKO::App
