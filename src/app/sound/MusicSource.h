#pragma once

#include "app/sound/SoundsConfigs.h"
#include "engine/audio/AudioSource.h"

namespace VELKO::App
{
/// Plays the endless playlist of one music group. It goes on when another group starts: snapshots decide what is heard.
class MusicSource : public Object
{
public:
    MusicSource(SoundsConfigs& soundsConfigs, AudioSource* audioSource);
    ~MusicSource() override { _loopSoundsCoroutine.Stop(); }

    const SoundItem* CurrentSound() const { return _currentSound; }
    bool Enabled() const;
    void SetEnabled(bool enabled);

    /// Without `reset`, a running playlist that holds the first of these items is left to play on.
    void Play(Playlist soundItems, bool reset);
    void Stop();

private:
    Task LoopMusic();

    SoundsConfigs& _soundsConfigs;
    Ref<AudioSource> _audioSource;
    Playlist _soundItems;
    const SoundItem* _currentSound = nullptr;
    TaskHandle _loopSoundsCoroutine;
};
} // namespace VELKO::App
