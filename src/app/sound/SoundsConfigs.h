#pragma once

#include "app/sound/VariantSoundItem.h"
#include "engine/core/Json.h"

namespace VELKO::App
{
/// The sound table: each sound's clip and group, the groups' settings, the variant lists and the mixer's snapshots.
class SoundsConfigs
{
public:
    /// Reads the table and routes it to the groups of `mixer`. Malformed text is logged and leaves it empty.
    SoundsConfigs(std::string_view json, AudioMixer& mixer);
    SoundsConfigs(const SoundsConfigs&) = delete;

    /// Starts every variant rotation.
    void Initialize();

    /// Null for an unknown sound. With `canVariant`, each call moves the sound's rotation on.
    const SoundItem* GetSoundItem(ESound sound, bool canVariant);
    /// All variants of the sound, or the sound alone.
    Playlist GetVariantSoundItems(ESound sound);

    /// A group without an entry has the settings of NONE.
    const SoundGroup& GetSoundGroup(ESoundGroup soundGroup) const;
    const SoundGroup& GetSoundGroup(const SoundItem& soundItem) const { return GetSoundGroup(soundItem.soundGroup); }
    const SoundGroup& GetSoundGroup(ESound sound);
    int GetLimitSources(ESoundGroup soundGroup) const;

    /// What an item leaves unset comes from its group. A volume that is unset there too is 1.
    float GetVolume(const SoundItem& soundItem) const;
    float GetVolume(ESoundGroup soundGroup) const;
    static float GetVolume(const SoundConfig& soundConfig) { return soundConfig.volume; }

    const AudioMixerGroup* GetAudioMixerGroup(const SoundItem& soundItem) const;
    const AudioMixerGroup* GetAudioMixerGroup(ESoundGroup soundGroup) const;
    static const AudioMixerGroup* GetAudioMixerGroup(const SoundConfig& soundConfig) { return soundConfig.mixerGroup; }

    const AudioMixerSnapshot* GetAudioMixerSnapshot(const SoundItem& soundItem) const;
    const AudioMixerSnapshot* GetAudioMixerSnapshot(ESoundGroup soundGroup) const;
    static const AudioMixerSnapshot* GetAudioMixerSnapshot(const SoundConfig& soundConfig)
    {
        return soundConfig.mixerSnapshot;
    }
    void ActivateSnapshot(const SoundItem& soundItem);

    float GlobalSoundsVolume() const { return _globalSoundsVolume; }
    float GlobalMusicsVolume() const { return _globalMusicsVolume; }

private:
    void Read(const Json& json);
    SoundConfig ReadSoundConfig(const Json& json);

    AudioMixer& _audioMixer;
    std::map<std::string, AudioMixerSnapshot> _snapshots;
    SoundTable _sounds;
    std::map<ESound, VariantSoundItem> _variantSounds;
    std::map<ESoundGroup, SoundGroup> _soundGroupsConfigs = {{ESoundGroup::NONE, {}}};
    int _limitSources = 3;
    float _globalSoundsVolume = 1;
    float _globalMusicsVolume = 1;
};
} // namespace VELKO::App
