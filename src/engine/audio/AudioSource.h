#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace VELKO
{
/// Plays one clip at a time. Frames, not the device, decide when the clip is over, so that game logic does not
/// depend on there being a device.
class AudioSource : public Component
{
public:
    /// Replaces whatever was playing. A disabled source plays nothing.
    void Play(const AudioClip& clip, float volumeScale = 1);
    void Stop();
    /// True also while audio is paused.
    bool IsPlaying() const { return _clip != nullptr; }
    /// Null unless playing.
    const AudioClip* Clip() const { return _clip; }

    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume; }
    void SetMixerGroup(const AudioMixerGroup* group) { _mixerGroup = group; }
    /// The source's, the play's and the group's volumes together.
    float Gain() const;

    void Bind(Fields& fields) override;
    void LateUpdate() override;
    void OnDisable() override { Stop(); }

private:
    float _volume = 1;
    Ref<const AudioMixerGroup> _mixerGroup;

    const AudioClip* _clip = nullptr;
    float _volumeScale = 1;
    double _secondsLeft = 0;
    std::unique_ptr<Audio::Voice> _voice;
};
} // namespace VELKO
