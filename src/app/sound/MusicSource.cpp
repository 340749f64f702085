/*
 * Plays a playlist on one audio source, item after item. Play replaces the queue and starts
 * LoopMusic, which moves each played item to the back until the source is disabled or Stop is
 * called.
 */
#include "app/sound/MusicSource.h"

namespace VELKO::App
{
MusicSource::MusicSource(SoundsConfigs& soundsConfigs, AudioSource* audioSource)
    : _soundsConfigs(soundsConfigs), _audioSource(audioSource)
{
}

bool MusicSource::Enabled() const
{
    return _audioSource && _audioSource->IsActiveAndEnabled();
}

void MusicSource::SetEnabled(bool enabled)
{
    _audioSource->SetEnabled(enabled);
    if (!enabled)
        _loopSoundsCoroutine.Stop();
}

void MusicSource::Play(Playlist soundItems, bool reset)
{
    if (soundItems.empty())
        return;
    const SoundItem* first = soundItems.front();
    // Done before the early return below, so the mixer changes over even when the running playlist
    // is left alone.
    _soundsConfigs.ActivateSnapshot(*first);

    const bool isSamePlaylist = std::ranges::find(_soundItems, first) != _soundItems.end();
    if (_loopSoundsCoroutine.IsRunning() && isSamePlaylist && !reset)
        return;
    Stop();
    _soundItems = std::move(soundItems);
    _loopSoundsCoroutine = Tasks::Start(LoopMusic(), this);
}

void MusicSource::Stop()
{
    _loopSoundsCoroutine.Stop();
    _audioSource->Stop();
}

Task MusicSource::LoopMusic()
{
    while (!_soundItems.empty() && Enabled())
    {
        const SoundItem* item = _soundItems.front();
        _soundItems.pop_front();
        // An item without a clip is not put back. A playlist with no clips thus empties and ends
        // the loop, which would otherwise spin without ever waiting.
        if (!item->HasClip())
            continue;

        _soundItems.push_back(item);
        _currentSound = item;
        _audioSource->SetMixerGroup(_soundsConfigs.GetAudioMixerGroup(*item));
        _audioSource->Play(*item->audioClip, _soundsConfigs.GetVolume(*item));
        co_await WaitUntil([this] { return !Enabled() || !_audioSource->IsPlaying(); });
    }
}
} // namespace VELKO::App
