/*
 * Counts a clip's remaining time in frames and passes the current gain on to its voice, if it got
 * one.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace VELKO
{
REGISTER_COMPONENT(AudioSource);

void AudioSource::Bind(Fields& fields)
{
    fields.Optional("volume", _volume);
}

void AudioSource::Play(const AudioClip& clip, float volumeScale)
{
    if (!IsActiveAndEnabled())
        return;
    _clip = &clip;
    _volumeScale = volumeScale;
    _secondsLeft = clip.Length();
    // This may be null, yet the source still counts as playing until the time runs out.
    _voice = Audio::Play(clip, Gain());
}

void AudioSource::Stop()
{
    _clip = nullptr;
    _voice.reset();
}

float AudioSource::Gain() const
{
    return _volume * _volumeScale * (_mixerGroup ? _mixerGroup->Volume() : 1);
}

void AudioSource::LateUpdate()
{
    if (!IsPlaying() || Audio::IsPaused())
        return;
    // Unscaled, since the device plays on at its own pace when game time slows.
    _secondsLeft -= Time::UnscaledDeltaTime();
    if (_secondsLeft <= 0)
        Stop();
    else if (_voice)
        _voice->SetGain(Gain());
}
} // namespace VELKO
