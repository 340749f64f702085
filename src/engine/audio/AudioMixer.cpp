/*
 * Computes group volumes from the clock whenever they are asked for, so fades need no update each
 * frame.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/Time.h"

#include <cmath>

namespace VELKO
{
float AudioMixerGroup::Volume() const
{
    const auto elapsed = static_cast<float>(Time::UnscaledNow() - _fadeStart);
    // Fading from 1 to 0 over 2 s gives 0.75 after 0.5 s; a fade of 0 s never reaches the
    // division.
    return elapsed >= _fadeSeconds ? _to : std::lerp(_from, _to, elapsed / _fadeSeconds);
}

void AudioMixerGroup::FadeTo(float volume, float seconds)
{
    if (volume == _to)
        return;
    _from = Volume();
    _to = volume;
    _fadeStart = Time::UnscaledNow();
    _fadeSeconds = seconds;
}

void AudioMixer::TransitionTo(const AudioMixerSnapshot& snapshot, float seconds)
{
    for (const auto& [group, volume] : snapshot.volumes)
        Group(group)->FadeTo(volume, seconds);
}
} // namespace VELKO
