/*
 * Turns the JSON sound table into lookups for items, volumes, limits, mixer groups and snapshots.
 * The constructor reads everything at once, and Initialize must follow before variants can be
 * served. Most settings are resolved in steps, from the item to its group and on to a general
 * default, with 0 or null standing for unset. Items and groups hold pointers to the snapshots kept
 * here, so those must live as long as the table does.
 */
#include "app/sound/SoundsConfigs.h"

#include "app/sound/SoundManager.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace VELKO::App
{
namespace
{
constexpr float SnapshotTransitionSeconds = 1;

template <NamedEnum E>
E Identifier(const std::string& text)
{
    // The exception ends the whole read, so a single misspelt name in the JSON leaves the table
    // without sounds.
    if (const auto value = ParseEnum<E>(text))
        return *value;
    throw std::invalid_argument(fmt::format("unknown name '{}'", text));
}

/// The ambience of a later location has no enumerator, so its variants are listed under a bare number.
ESound VariantKey(const std::string& text)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the whole text: "1001" becomes that value, while "1001a" stops at the
    // letter and is looked up as a name. Reading *end is valid at the end too, since a std::string
    // ends in a null character.
    return error == std::errc() && *end == '\0' ? ESound{number} : Identifier<ESound>(text);
}

const Json::object_t& Section(const Json& json, const char* name)
{
    // A static object, because the caller gets a reference that has to outlive this call.
    static const Json::object_t none;
    return json.contains(name) ? json.at(name).get_ref<const Json::object_t&>() : none;
}
} // namespace

SoundsConfigs::SoundsConfigs(std::string_view json, AudioMixer& mixer) : _audioMixer(mixer)
{
    try
    {
        Read(Json::parse(json));
    }
    catch (const std::exception& error)
    {
        Log::Error("SoundsConfigs -> Read -> {}", error.what());
        // Sounds read before the error are dropped, so each lookup gives null instead of depending
        // on where the read stopped. The NONE group is still there, so group queries keep working.
        _sounds.clear();
    }
}

void SoundsConfigs::Read(const Json& json)
{
    // A missing limit stays at 3, and 0 or less becomes 1, so that a group can always play
    // something.
    _limitSources = std::max(1, json.value("limitSources", _limitSources));
    _globalSoundsVolume = json.value("globalSoundsVolume", _globalSoundsVolume);
    _globalMusicsVolume = json.value("globalMusicsVolume", _globalMusicsVolume);

    // Snapshots come first because ReadSoundConfig looks them up by name for the groups and sounds
    // below.
    for (const auto& [name, volumes] : Section(json, "snapshots"))
        _snapshots[name] = {name, volumes.get<std::map<std::string, float>>()};

    for (const auto& [name, group] : Section(json, "groups"))
        _soundGroupsConfigs[Identifier<ESoundGroup>(name)] = {group.value("limitSources", 0), ReadSoundConfig(group)};

    for (const auto& [name, variants] : Section(json, "variants"))
    {
        std::vector<ESound> items;
        for (const Json& variant : variants)
            items.push_back(Identifier<ESound>(variant));
        // A variant has to be a known name but needs no entry under "sounds"; the rotation leaves
        // out those without one. If a number and a name mean the same sound, the first list read
        // is kept.
        _variantSounds.emplace(VariantKey(name), std::move(items));
    }

    for (const auto& [name, sound] : Section(json, "sounds"))
    {
        const auto id = Identifier<ESound>(name);
        // The clip's name defaults to the sound's own. The item is stored whatever the load gives,
        // which is why players ask HasClip first.
        _sounds[id] = {.soundId = id,
                       .audioClip = AudioClip::Load(sound.value("clip", name)),
                       .soundGroup = Identifier<ESoundGroup>(sound.value("group", "NONE")),
                       .soundConfig = ReadSoundConfig(sound),
                       .delay = sound.value("delay", 0.0f)};
    }
}

SoundConfig SoundsConfigs::ReadSoundConfig(const Json& json)
{
    // A volume of 0 marks it as unset, and GetVolume then looks further.
    SoundConfig config{.volume = json.value("volume", 0.0f)};
    if (json.contains("mixerGroup"))
        config.mixerGroup = _audioMixer.Group(json.at("mixerGroup"));
    if (json.contains("mixerSnapshot"))
    {
        const auto name = json.at("mixerSnapshot").get<std::string>();
        if (!_snapshots.contains(name))
            throw std::invalid_argument(fmt::format("unknown snapshot '{}'", name));
        // The pointer stays good while snapshots are added, since map entries do not move. A copy
        // of this class would still point into the original's map, hence the deleted copy
        // constructor.
        config.mixerSnapshot = &_snapshots.at(name);
    }
    return config;
}

void SoundsConfigs::Initialize()
{
    // Without shuffling, each rotation follows the order of the JSON list.
    for (auto& [sound, variants] : _variantSounds)
        variants.GenerateVariantSounds(_sounds, false);
}

const SoundItem* SoundsConfigs::GetSoundItem(ESound sound, bool canVariant)
{
    // With variants A and B, successive calls give A, B, A. If the rotation has nothing to offer,
    // the sound's own entry is used.
    if (const auto variants = _variantSounds.find(sound); canVariant && variants != _variantSounds.end())
        if (const ESound next = variants->second.GetNextSound(_sounds); next != NoSound)
            sound = next;

    const auto found = _sounds.find(sound);
    return found == _sounds.end() ? nullptr : &found->second;
}

Playlist SoundsConfigs::GetVariantSoundItems(ESound sound)
{
    Playlist items;
    // Walks the rotation without moving it, so the list begins with the variant that is due next.
    if (const auto variants = _variantSounds.find(sound); variants != _variantSounds.end())
        for (const ESound variant : variants->second.RuntimeVariantSounds())
            if (const SoundItem* item = GetSoundItem(variant, false))
                items.push_back(item);

    if (items.empty())
        if (const SoundItem* item = GetSoundItem(sound, true))
            items.push_back(item);
    return items;
}

const SoundGroup& SoundsConfigs::GetSoundGroup(ESoundGroup soundGroup) const
{
    // NONE is seeded in the header and no entry is ever removed, so at() finds a group in either
    // case.
    return _soundGroupsConfigs.at(_soundGroupsConfigs.contains(soundGroup) ? soundGroup : ESoundGroup::NONE);
}

const SoundGroup& SoundsConfigs::GetSoundGroup(ESound sound)
{
    // For a sound with variants this answers for the next variant and moves the rotation on, so it
    // is not a plain query.
    const SoundItem* item = GetSoundItem(sound, true);
    return GetSoundGroup(item ? item->soundGroup : ESoundGroup::NONE);
}

int SoundsConfigs::GetLimitSources(ESoundGroup soundGroup) const
{
    const int limit = GetSoundGroup(soundGroup).limitSources;
    // A group that has an entry but no limit gets the table-wide limit, not the one of NONE.
    return limit > 0 ? limit : _limitSources;
}

float SoundsConfigs::GetVolume(const SoundItem& soundItem) const
{
    const float own = GetVolume(soundItem.soundConfig);
    // An item at 0 in a group at 0.5 plays at 0.5, and with both at 0 it plays at 1. A 0 in the
    // table therefore does not silence a sound.
    return own > 0 ? own : GetVolume(soundItem.soundGroup);
}

float SoundsConfigs::GetVolume(ESoundGroup soundGroup) const
{
    const float volume = GetVolume(GetSoundGroup(soundGroup).soundConfig);
    return volume > 0 ? volume : 1;
}

const AudioMixerGroup* SoundsConfigs::GetAudioMixerGroup(const SoundItem& soundItem) const
{
    const AudioMixerGroup* own = GetAudioMixerGroup(soundItem.soundConfig);
    return own ? own : GetAudioMixerGroup(soundItem.soundGroup);
}

const AudioMixerGroup* SoundsConfigs::GetAudioMixerGroup(ESoundGroup soundGroup) const
{
    return GetAudioMixerGroup(GetSoundGroup(soundGroup).soundConfig);
}

const AudioMixerSnapshot* SoundsConfigs::GetAudioMixerSnapshot(const SoundItem& soundItem) const
{
    const AudioMixerSnapshot* own = GetAudioMixerSnapshot(soundItem.soundConfig);
    return own ? own : GetAudioMixerSnapshot(soundItem.soundGroup);
}

const AudioMixerSnapshot* SoundsConfigs::GetAudioMixerSnapshot(ESoundGroup soundGroup) const
{
    return GetAudioMixerSnapshot(GetSoundGroup(soundGroup).soundConfig);
}

void SoundsConfigs::ActivateSnapshot(const SoundItem& soundItem)
{
    const AudioMixerSnapshot* snapshot = GetAudioMixerSnapshot(soundItem);
    // A sound without a snapshot leaves the mixer as the last transition set it.
    if (!snapshot)
        return;
    if (SoundManager::EnableLogs)
        Log::Info("SoundsConfigs -> ActivateSnapshot -> snapshot.name = '{}'", snapshot->name);
    _audioMixer.TransitionTo(*snapshot, SnapshotTransitionSeconds);
}
} // namespace VELKO::App
