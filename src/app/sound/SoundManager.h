#pragma once

#include "app/sound/ESound.h"
#include "app/sound/MusicSource.h"
#include "foundation/singletons/SceneSingleton.h"

namespace VELKO::App
{
/// Plays every sound and piece of music, and keeps the player's two switches. It lasts for the run; its template is
/// "App/SoundManager". The static operations do nothing while there is none.
class SoundManager : public SceneSingleton<SoundManager>
{
public:
    /// As a volume or a delay: the one in the sound table.
    static constexpr float FromTable = -1;
    static inline bool EnableLogs = false;

    /// The callback runs when the clip's length has passed, and not at all when nothing is played.
    static void PlaySound(ESound sound, float volume = FromTable, float delay = FromTable, bool canVariant = true,
                          Action callback = {});
    /// With `canVariant` this moves the sound's rotation on, as playing it would.
    static bool HasSound(ESound sound, bool canVariant = false);
    /// Plays the music that fits the game's state.
    static void CheckCurrentMusic(bool reset);

    void PlaySound(const SoundItem& soundItem, float volume, Action callback);
    void PlayMusic(ESoundGroup soundGroup, ESound mainSound, bool reset);
    void PlayMusic(ESoundGroup soundGroup, Playlist soundItems, bool reset);

    bool SoundOn() const { return _soundOn; }
    void SetSoundOn(bool on);
    bool MusicOn() const { return _musicOn; }
    void SetMusicOn(bool on);

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    Event<bool> onSoundChangeState;
    Event<bool> onMusicChangeState;

private:
    /// Null until a manager's creation hook has run.
    static SoundManager* Created();

    void SetMusicsStatus(bool status);
    void CheckCurrentMusicState(bool reset);
    void SetAdOpen(bool open);
    /// All audio is paused while an ad is open or the application is in the background.
    void UpdatePause();

    Task PlayLater(const SoundItem* soundItem, float volume, float delay, Action callback);
    Task FinishPlay(const SoundItem* soundItem, Ref<AudioSource> source, Action callback);

    AudioSource* GetAudioSource(const SoundItem& soundItem);
    AudioSource* CreateAudioSource(float volume);
    void PutAudioSource(const SoundItem& soundItem, AudioSource* source);
    MusicSource* GetMusicAudioSource(ESoundGroup soundGroup);

    std::string _soundsConfigsPath;
    Prefab<AudioSource> _baseAudioSource;

    AudioMixer _audioMixer;
    std::optional<SoundsConfigs> _soundsConfigs;
    std::deque<Ref<AudioSource>> _createdAudioSources;
    /// Oldest first.
    std::map<ESoundGroup, std::deque<Ref<AudioSource>>> _usedAudioSources;
    /// How many plays each source has begun, which tells a play whether the source is still its own.
    std::map<const AudioSource*, int> _playCounts;
    std::map<ESoundGroup, MusicSource> _musicsAudioSources;

    bool _soundOn = true;
    bool _musicOn = true;
    bool _isAdOpen = false;
    bool _isInBackground = false;
};
} // namespace VELKO::App
