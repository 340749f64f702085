#pragma once

#include "app/sound/ESound.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

#include <deque>

namespace VELKO::App
{
/// What a sound leaves unset here, it takes from its group.
struct SoundConfig
{
    /// 0 or less means unset.
    float volume = 0;
    const AudioMixerGroup* mixerGroup = nullptr;
    /// The mixer moves to this when the sound starts.
    const AudioMixerSnapshot* mixerSnapshot = nullptr;
};

struct SoundGroup
{
    /// How many of the group's sounds play at once; 0 or less means the table's default.
    int limitSources = 3;
    SoundConfig soundConfig;
};

struct SoundItem
{
    bool HasClip() const { return audioClip != nullptr; }
    float Length() const { return HasClip() ? audioClip->Length() : 0; }

    ESound soundId = NoSound;
    const AudioClip* audioClip = nullptr;
    ESoundGroup soundGroup = ESoundGroup::NONE;
    SoundConfig soundConfig;
    /// Seconds, for callers that name no delay.
    float delay = 0;
};

using SoundTable = std::map<ESound, SoundItem>;
using Playlist = std::deque<const SoundItem*>;
} // namespace VELKO::App
