/*
 * Plays clips through SDL_mixer on two paths: effects are loaded whole and take one of a fixed set
 * of channels, while streamed music is mixed in by a callback on the device's thread. Both hand
 * the caller a Voice that controls the sound. Voices may outlive the device, so they check isOpen
 * before they touch a channel.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/StreamMixer.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <atomic>
#include <bitset>
#include <cmath>
#include <map>

namespace VELKO
{
namespace
{
/// What the sound baker writes, so that nothing needs converting.
constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
constexpr int BufferFrames = 512;
constexpr int ChannelCount = 48;
constexpr int AllChannels = -1;
constexpr int CutOffMilliseconds = 60;

bool isOpen = false;
std::atomic<bool> isPaused = false;
// A channel stays held while its voice exists, even after the sound has ended, so that the voice
// can't change a later sound.
std::bitset<ChannelCount> heldChannels;
std::map<const AudioClip*, Mix_Chunk*> chunks;
StreamMixer streams;

class ChannelVoice final : public Audio::Voice
{
public:
    ChannelVoice(int channel, Mix_Chunk* chunk, float gain) : _channel(channel)
    {
        heldChannels.set(_channel);
        SetGain(gain);
        Mix_PlayChannel(_channel, chunk, 0);
        // Pausing all channels reaches only those already playing, so a new one is paused by
        // itself.
        if (isPaused)
            Mix_Pause(_channel);
    }

    ~ChannelVoice() override
    {
        heldChannels.reset(_channel);
        // The channel counts as playing until the fade ends, so Play won't reuse it before then.
        if (isOpen)
            Mix_FadeOutChannel(_channel, CutOffMilliseconds);
    }

    void SetGain(float gain) override
    {
        if (isOpen)
            Mix_Volume(_channel, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
    }

private:
    int _channel;
};

void MixStreams(void*, Uint8* bytes, int size)
{
    // While paused the streams aren't read, and so they resume where they stood.
    if (!isPaused)
        streams.Mix({reinterpret_cast<float*>(bytes), static_cast<size_t>(size) / sizeof(float)});
}

Mix_Chunk* ChunkOf(const AudioClip& clip)
{
    const auto [entry, isNew] = chunks.try_emplace(&clip);
    // A failed load is kept as null and not tried again until the device is reopened.
    if (isNew)
        entry->second = Mix_LoadWAV(clip.File().c_str());
    return entry->second;
}
} // namespace

bool Audio::Open()
{
    if (isOpen)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(SampleRate, AUDIO_F32SYS, Stereo, BufferFrames, nullptr, 0) != 0)
    {
        Log::Warning("Playing without sound: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(ChannelCount);
    Mix_HookMusic(MixStreams, nullptr);
    isOpen = true;
    return true;
}

void Audio::Close()
{
    if (!std::exchange(isOpen, false))
        return;
    // The callback is unhooked first, so that it can't be mixing streams while they are cleared.
    Mix_HookMusic(nullptr, nullptr);
    streams.Clear();
    for (const auto& [clip, chunk] : std::exchange(chunks, {}))
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::SetPaused(bool paused)
{
    isPaused = paused;
    if (isOpen && paused)
        Mix_Pause(AllChannels);
    else if (isOpen)
        Mix_Resume(AllChannels);
}

bool Audio::IsPaused()
{
    return isPaused;
}

std::unique_ptr<Audio::Voice> Audio::Play(const AudioClip& clip, float gain)
{
    if (!isOpen)
        return nullptr;
    if (clip.IsStreamed())
        return streams.Play(clip.File(), gain);

    if (Mix_Chunk* chunk = ChunkOf(clip))
        for (int channel = 0; channel < ChannelCount; ++channel)
            if (!heldChannels[channel] && !Mix_Playing(channel))
                return std::make_unique<ChannelVoice>(channel, chunk, gain);
    return nullptr;
}
} // namespace VELKO
