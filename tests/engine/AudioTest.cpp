/*
 * Tests sound at three levels: an AudioSource whose time runs with the frames, a StreamMixer that
 * decodes ahead of the mixing, and the output that SDL hands to a device. Each test starts with a
 * fresh source and the same two clips. Tests that compare a mix wait until SoundingCount shows the
 * streams ready, then hold the result against samples decoded straight from the file.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundFile.h"
#include "engine/audio/StreamMixer.h"
#include "support/Bounded.h"
#include "support/CountedAllocations.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace VELKO
{
namespace
{
void Wait(float seconds)
{
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame)
        Runtime::Step(1.0f / 60);
}

class AudioTest : public testing::Test
{
protected:
    void TearDown() override
    {
        Runtime::Shutdown();
        Audio::Close();
    }

    AudioSource* source = GameObject::Create("Source")->AddComponent<AudioSource>();
    const AudioClip* effect = AudioClip::Load("word_success");
    const AudioClip* music = AudioClip::Load("menu_music");
};

TEST_F(AudioTest, WithoutADeviceAClipLastsItsLengthInUnpausedFrames)
{
    // SDL has no driver of this name, so opening the device fails on any machine.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_FALSE(Audio::Open());

    source->Play(*effect);
    // A tenth of a second remains. Five seconds of pause would use it up many times over if paused
    // frames counted.
    Wait(effect->Length() - 0.1f);
    Audio::SetPaused(true);
    Wait(5);
    EXPECT_TRUE(source->IsPlaying());
    Audio::SetPaused(false);
    Wait(0.2f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, AnUnknownClipIsReported)
{
    std::string missing;
    Log::OnMissing().Add(source, [&](std::string_view kind, std::string_view name)
                         { missing = fmt::format("{} {}", kind, name); });
    EXPECT_EQ(AudioClip::Load("kazoo"), nullptr);
    EXPECT_EQ(missing, "sound kazoo");
}

TEST_F(AudioTest, ASnapshotFadesFromWhereTheLastOneHadGot)
{
    AudioMixer mixer;
    source->SetMixerGroup(mixer.Group("Music"));
    source->Play(*music, 0.5f);

    mixer.TransitionTo({"Quiet", {{"Music", 0}}}, 1);
    Wait(0.5f);
    EXPECT_NEAR(source->Gain(), 0.25f, 0.01f);
    // The level has reached 0.5 here. Half way from there to 1 is 0.75, and times the source's 0.5
    // that gives 0.375. A fade from 0 would give 0.25, and one from 1 would give 0.5.
    mixer.TransitionTo({"Loud", {{"Music", 1}}}, 1);
    Wait(0.5f);
    EXPECT_NEAR(source->Gain(), 0.375f, 0.01f);
}

TEST_F(AudioTest, StreamsAddUpAndFadeOutWhenStopped)
{
    std::vector<float> expected(20000);
    SoundFile(music->File()).Read(expected);

    StreamMixer streams;
    auto first = streams.Play(music->File(), 0.5f);
    auto second = streams.Play(music->File(), 0.25f);
    // Decoding goes on apart from this thread, so a mix made too early could lack one of the
    // streams.
    RepeatWhile(
        "decoding ahead", 5000, [&] { return streams.SoundingCount() < 2; },
        [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
    std::vector<float> output(expected.size());
    streams.Mix(output);
    // With a last sample of 0, the check of the sum would pass for any gain.
    ASSERT_NE(expected.back(), 0);
    EXPECT_FLOAT_EQ(output.back(), 0.75f * expected.back());

    // Giving up the voices stops the streams. The next mix begins with sound and ends near zero,
    // so the fade has to fit in one buffer of 20000 samples.
    first.reset();
    second.reset();
    std::ranges::fill(output, 0.0f);
    streams.Mix(output);
    EXPECT_NE(output.front(), 0);
    EXPECT_NEAR(output.back(), 0, 0.0001f);
}

// The device's thread must never wait on the allocator, however much it asks for at once.
TEST_F(AudioTest, MixingAllocatesNothing)
{
    if (!CountedAllocations::AreCounted())
        GTEST_SKIP() << "the sanitizers' allocator is not counted";
    std::vector<float> expected(30000);
    SoundFile(music->File()).Read(expected);
    StreamMixer streams;
    auto voice = streams.Play(music->File(), 0.5f);
    RepeatWhile(
        "decoding ahead", 5000, [&] { return streams.SoundingCount() < 1; },
        [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
    std::vector<float> output(expected.size());

    // Counting starts here, after the vectors and the stream have been set up, so that it covers
    // the mix alone.
    CountedAllocations counted;
    streams.Mix(output);
    EXPECT_EQ(counted.Count(), 0);
    ASSERT_NE(expected.back(), 0);
    EXPECT_FLOAT_EQ(output.back(), 0.5f * expected.back());
}

// The device asks for twenty seconds of music at a time here, so that a mixer which decoded while the caller waited
// would hold each switch of track for as long.
TEST_F(AudioTest, SwitchingTracksNeverWaitsForTheDecoding)
{
    using Clock = std::chrono::steady_clock;
    StreamMixer streams;
    std::atomic<bool> isPlaying = true;
    std::atomic<float> loudest = 0;
    std::thread device(
        [&]
        {
            std::vector<float> output(44100 * 2 * 20);
            while (isPlaying)
            {
                std::ranges::fill(output, 0.0f);
                streams.Mix(output);
                // Only this thread writes loudest, so the separate load and store lose nothing.
                loudest = std::max(loudest.load(), std::ranges::max(output));
            }
        });

    const std::string tracks[] = {music->File(), AudioClip::Load("game_music")->File()};
    std::unique_ptr<Audio::Voice> voice;
    Clock::duration slowest{};
    for (int turn = 0; turn < 20; ++turn)
    {
        const auto start = Clock::now();
        // The assignment also destroys the previous voice, so the time measured covers stopping
        // one track as well as starting the next.
        voice = streams.Play(tracks[turn % 2], 0.5f);
        voice->SetGain(0.6f);
        slowest = std::max(slowest, Clock::now() - start);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    voice.reset();
    // The device thread goes on mixing while the last streams end, so isPlaying is cleared only
    // afterwards.
    RepeatWhile(
        "ending the streams", 5000, [&] { return streams.SoundingCount() > 0; },
        [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
    isPlaying = false;
    device.join();

    EXPECT_LT(slowest, std::chrono::milliseconds(20));
    EXPECT_GT(loudest, 0.02f) << "the tracks were heard";
}

TEST_F(AudioTest, EffectsAndMusicReachTheDeviceUnlessPaused)
{
    const auto recording = std::filesystem::temp_directory_path() / fmt::format("tallowfern-audio-{}.raw", getpid());
    // SDL's disk driver writes the output to the file named below instead of playing it.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    const auto recordPeak = [&](const AudioClip& clip, bool paused)
    {
        // 80000 bytes are 20000 float samples. The file has to grow by that much when paused too,
        // since a pause is expected to record zeros, not to stop the recording.
        constexpr std::uintmax_t EnoughBytes = 80000;
        EXPECT_TRUE(Audio::Open());
        Audio::SetPaused(paused);
        source->Play(clip);
        const std::uintmax_t start = std::filesystem::file_size(recording);
        RepeatWhile(
            "recording the output", 3000, [&] { return std::filesystem::file_size(recording) < start + EnoughBytes; },
            [] { std::this_thread::sleep_for(std::chrono::milliseconds(10)); });
        // Closed before reading, so that the file no longer grows.
        Audio::Close();
        source->Stop();

        float peak = 0;
        std::ifstream file(recording, std::ios::binary);
        // The read fails at the end of the file, which ends the loop.
        for (float sample = 0; file.read(reinterpret_cast<char*>(&sample), sizeof sample);)
            peak = std::max(peak, std::abs(sample));
        std::filesystem::remove(recording);
        return peak;
    };

    for (const AudioClip* clip : {effect, music})
    {
        EXPECT_GT(recordPeak(*clip, false), 0.02f) << clip->File();
        EXPECT_EQ(recordPeak(*clip, true), 0) << clip->File();
    }
}
} // namespace
} // namespace VELKO
