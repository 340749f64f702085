/*
 * Plays sound effects on a pool of reusable audio sources, and music on one lasting source per
 * group. A sound request enters through the static PlaySound, which picks an item from the sound
 * table, waits out any delay and hands it to the member overload; that one borrows a source, and
 * FinishPlay gives it back after the clip's length. Music goes another way: CheckCurrentMusicState
 * picks a group from the game's state, and PlayMusic passes the playlist to that group's
 * MusicSource. OnCreate has to fill the table first, because the playing methods read it without a
 * check of their own.
 */
#include "app/sound/SoundManager.h"

#include "app/preferences/PlayerPrefsManager.h"
#include "app/sound/SoundMixerItem.h"
#include "foundation/state/GameStateController.h"
#include "monetization/ads/AdsManager.h"

namespace VELKO::App
{
REGISTER_COMPONENT(SoundManager);
REGISTER_COMPONENT(SoundMixerItem);

void SoundManager::Bind(Fields& fields)
{
    fields.Required("soundsConfigs", _soundsConfigsPath);
    fields.Optional("baseAudioSource", _baseAudioSource);
}

void SoundManager::OnCreate()
{
    SceneSingleton::OnCreate();
    // A duplicate stops here, so it neither loads a table nor listens to the ads.
    if (!IsInstance())
        return;

    SetDontDestroy();
    _soundsConfigs.emplace(Content::ReadConfig(_soundsConfigsPath).value_or(""), _audioMixer);
    // This has to come before SetMusicOn, which may start music at once: until it has run, the
    // rotations are empty and no variant would be found.
    _soundsConfigs->Initialize();
    SetSoundOn(PlayerPrefsManager::GetBool(EPlayerPrefsKey::settings_sound, true, EPrefsScope::Global));
    SetMusicOn(PlayerPrefsManager::GetBool(EPlayerPrefsKey::settings_music, true, EPrefsScope::Global));
    Ads::AdsManager::onAdOpening.Add(this, [this](EAdsType) { SetAdOpen(true); });
    Ads::AdsManager::onAdClosed.Add(this, [this](EAdsType) { SetAdOpen(false); });
}

SoundManager* SoundManager::Created()
{
    // An instance alone is not enough: callers go on to read the table, which OnCreate makes only
    // after the base class has had its turn.
    return HasInstance() && Instance()->_soundsConfigs ? Instance().Get() : nullptr;
}

void SoundManager::Start()
{
    // A duplicate has no table, so going on would read an empty optional.
    if (!IsInstance())
        return;
    // Stocks the free queue with as many sources as the NONE group may use at once. GetAudioSource
    // makes more when the queue runs dry.
    for (int i = 0; i < _soundsConfigs->GetLimitSources(ESoundGroup::NONE); ++i)
        if (AudioSource* source = CreateAudioSource(_soundsConfigs->GlobalSoundsVolume()))
            _createdAudioSources.push_back(source);
}

void SoundManager::SetSoundOn(bool on)
{
    _soundOn = on;
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::settings_sound, on, EPrefsScope::Global);
    onSoundChangeState(on);
}

void SoundManager::SetMusicOn(bool on)
{
    // Set before SetMusicsStatus, which restarts the music through CheckCurrentMusicState; that
    // method returns at once while this is false.
    _musicOn = on;
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::settings_music, on, EPrefsScope::Global);
    SetMusicsStatus(on);
    onMusicChangeState(on);
}

void SoundManager::SetAdOpen(bool open)
{
    _isAdOpen = open;
    UpdatePause();
}

void SoundManager::OnApplicationPause(bool paused)
{
    _isInBackground = paused;
    UpdatePause();
}

void SoundManager::UpdatePause()
{
    // The two causes are kept apart so that one ending does not cancel the other: an ad that
    // closes in the background leaves the audio paused until the application returns.
    Audio::SetPaused(_isAdOpen || _isInBackground);
}

bool SoundManager::HasSound(ESound sound, bool canVariant)
{
    SoundManager* manager = Created();
    const SoundItem* item = manager ? manager->_soundsConfigs->GetSoundItem(sound, canVariant) : nullptr;
    return item && item->HasClip();
}

void SoundManager::PlaySound(ESound sound, float volume, float delay, bool canVariant, Action callback)
{
    SoundManager* manager = Created();
    if (!manager || !manager->_soundOn)
        return;
    // The variant is chosen before any delay, so the rotation moves at the request and a delayed
    // play keeps this very item.
    const SoundItem* item = manager->_soundsConfigs->GetSoundItem(sound, canVariant);
    if (!item || !item->HasClip())
    {
        Log::Missing("sound", EnumName(sound));
        return;
    }

    // Only a negative delay asks for the table's. An explicit 0 plays at once, even if the item
    // has a delay of 0.5.
    if (delay < 0)
        delay = item->delay;
    if (delay > 0)
        manager->StartTask(manager->PlayLater(item, volume, delay, std::move(callback)));
    else
        manager->PlaySound(*item, volume, std::move(callback));
}

Task SoundManager::PlayLater(const SoundItem* soundItem, float volume, float delay, Action callback)
{
    // The item pointer outlives the wait because the table does not change once it has been read.
    co_await WaitForSeconds(delay);
    PlaySound(*soundItem, volume, std::move(callback));
}

void SoundManager::PlaySound(const SoundItem& soundItem, float volume, Action callback)
{
    // The clip is checked before a source is taken, since a source that plays nothing would get no
    // FinishPlay to return it.
    AudioSource* source = soundItem.HasClip() ? GetAudioSource(soundItem) : nullptr;
    if (!source)
        return;
    source->SetMixerGroup(_soundsConfigs->GetAudioMixerGroup(soundItem));
    _soundsConfigs->ActivateSnapshot(soundItem);
    // A volume of 0 also means the table's, so it does not mute the sound.
    source->Play(*soundItem.audioClip, volume > 0 ? volume : _soundsConfigs->GetVolume(soundItem));
    StartTask(FinishPlay(&soundItem, source, std::move(callback)));
}

Task SoundManager::FinishPlay(const SoundItem* soundItem, Ref<AudioSource> source, Action callback)
{
    // Say a play counts 1 and a second one then takes over the source and counts 2. The first
    // wakes, finds 2 instead of 1 and leaves the source alone, though its callback still runs; the
    // second finds its own 2 and returns it.
    const int play = ++_playCounts[source];
    co_await WaitForSeconds(soundItem->Length());
    Invoke(callback);
    // A later sound that took the source over returns it itself; returned twice, it would be handed out twice.
    if (source && _playCounts[source] == play)
        PutAudioSource(*soundItem, source);
}

AudioSource* SoundManager::GetAudioSource(const SoundItem& soundItem)
{
    auto& used = _usedAudioSources[soundItem.soundGroup];
    // With a limit of 3 and three sounds playing, a fourth takes the source at the front, which
    // has played longest, stops it and moves it to the back, so the group stays at 3.
    const bool isGroupFull = std::ssize(used) >= _soundsConfigs->GetLimitSources(soundItem.soundGroup);
    auto& queue = isGroupFull ? used : _createdAudioSources;

    AudioSource* source = nullptr;
    // Only the free queue can be empty here: a limit is at least 1, so a full group has a source
    // to give up.
    if (queue.empty())
    {
        source = CreateAudioSource(_soundsConfigs->GlobalSoundsVolume());
    }
    else
    {
        source = queue.front();
        queue.pop_front();
    }

    if (source)
    {
        source->Stop();
        used.push_back(source);
    }
    return source;
}

AudioSource* SoundManager::CreateAudioSource(float volume)
{
    AudioSource* source = _baseAudioSource ? _baseAudioSource.Instantiate(Owner()) : nullptr;
    if (!source)
        return nullptr;
    source->Owner()->SetName(fmt::format("AudioSource_{}", Owner()->Children().size()));
    source->Owner()->SetActive(true);
    source->SetVolume(volume);
    return source;
}

void SoundManager::PutAudioSource(const SoundItem& soundItem, AudioSource* source)
{
    _createdAudioSources.push_back(source);
    // Searched by value, because sounds of different lengths do not end in the order they began.
    // The item must be the one the source was taken for, as its group selects the list.
    std::erase(_usedAudioSources[soundItem.soundGroup], source);
}

void SoundManager::CheckCurrentMusic(bool reset)
{
    if (SoundManager* manager = Created())
        manager->CheckCurrentMusicState(reset);
}

void SoundManager::CheckCurrentMusicState(bool reset)
{
    if (!_musicOn)
        return;
    const GameStateController* state = GameStateController::Instance();
    // The diary is asked first, so its music wins when both flags are set.
    if (state->InDiary)
        PlayMusic(ESoundGroup::MUSIC_DIARY, ESound::music_diary, reset);
    else if (state->InGamePlay)
        PlayMusic(ESoundGroup::MUSIC_GAME, ESound::game_music, reset);
    else
        PlayMusic(ESoundGroup::MUSIC_MENU, ESound::menu_music, reset);
}

void SoundManager::PlayMusic(ESoundGroup soundGroup, ESound mainSound, bool reset)
{
    PlayMusic(soundGroup, _soundsConfigs->GetVariantSoundItems(mainSound), reset);
}

void SoundManager::PlayMusic(ESoundGroup soundGroup, Playlist soundItems, bool reset)
{
    MusicSource* music = GetMusicAudioSource(soundGroup);
    if (music && _musicOn)
        music->Play(std::move(soundItems), reset);
}

void SoundManager::SetMusicsStatus(bool status)
{
    // This reaches only the groups that have played so far; the others get their source at their
    // first PlayMusic.
    for (auto& [group, music] : _musicsAudioSources)
        music.SetEnabled(status);
    if (status)
        CheckCurrentMusic(true);
}

MusicSource* SoundManager::GetMusicAudioSource(ESoundGroup soundGroup)
{
    if (const auto found = _musicsAudioSources.find(soundGroup); found != _musicsAudioSources.end())
        return &found->second;

    AudioSource* source = CreateAudioSource(_soundsConfigs->GlobalMusicsVolume());
    // Nothing is stored on failure, so the next request tries again. A stored entry stays where it
    // is when other groups are added, which keeps the returned pointer good.
    if (!source)
        return nullptr;
    source->Owner()->SetName(fmt::format("AudioSource_{}", soundGroup));
    return &_musicsAudioSources.try_emplace(soundGroup, *_soundsConfigs, source).first->second;
}
} // namespace VELKO::App
