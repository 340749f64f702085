/*
 * Checks what can be heard after play requests, switches, changes of game state and pauses. Most
 * tests start a SoundManager with either the game's own table or a small test table, drive it
 * through its functions and then look at the audio sources below its owner. A source counts as
 * heard only while it plays with a gain above zero, so a track that has faded out no longer shows.
 * Tests move time on with Step and Wait, and many waits are derived from the lengths of the clips.
 */
#include "app/sound/SoundManager.h"

#include "app/preferences/PlayerPrefsManager.h"
#include "foundation/state/GameStateController.h"
#include "monetization/ads/AdsManager.h"
#include "support/PlatformTest.h"

#include <filesystem>

namespace VELKO::App
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class SoundManagerTest : public PlatformTest
{
protected:
    void StartWithGameTable()
    {
        manager = Instantiate<SoundManager>("App/SoundManager");
        Step();
    }

    // Music is off by default because the playlist of the test table starts by itself and would
    // appear in every list of heard sounds.
    void StartWithTestTable(bool musicOn = false)
    {
        Content::AddRoot("test-content");
        // Stored before the manager is created, so that it already finds the setting when it
        // starts.
        PlayerPrefsManager::SetBool(EPlayerPrefsKey::settings_music, musicOn, EPrefsScope::Global);
        manager = PartOf<SoundManager>(Instantiate(Templates::Parse(R"(
            <SoundManager name="Sound" soundsConfigs="Configs/TestSounds" baseAudioSource="#Base">
              <AudioSource name="Base" active="false"/>
            </SoundManager>)")));
        Step();
    }

    /// The gain of everything that can be heard, by the name of its clip.
    std::multimap<std::string, float> Gains() const
    {
        // A multimap, because one clip can sound from two sources at once. It also sorts by name,
        // so ElementsAre must list clips alphabetically, not in the order they were played.
        std::multimap<std::string, float> gains;
        for (const AudioSource* source : manager->Owner()->GetComponentsInChildren<AudioSource>())
            if (source->IsPlaying() && source->Gain() > 0)
                gains.emplace(std::filesystem::path(source->Clip()->File()).stem(), source->Gain());
        return gains;
    }

    std::vector<std::string> Heard() const
    {
        std::vector<std::string> names;
        for (const auto& [name, gain] : Gains())
            names.push_back(name);
        return names;
    }

    // Taken from the clip itself, so the waits stay right when a sound file is replaced.
    static float Length(std::string_view clip) { return AudioClip::Load(clip)->Length(); }

    Ref<SoundManager> manager;
};

TEST_F(SoundManagerTest, TheGamesTableHasEverySoundAndAnAmbienceForEveryLocation)
{
    StartWithGameTable();
    for (const ESound sound : EnumValues<ESound>())
        EXPECT_TRUE(SoundManager::HasSound(sound)) << EnumName(sound);
    // An ambience is addressed as location_ambience plus the location's number, so these sums are
    // asked for separately from the named sounds above.
    for (const int location : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1001, 1002, 1003})
        EXPECT_TRUE(SoundManager::HasSound(ESound::location_ambience + location, true)) << location;
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(SoundManagerTest, AFullGroupCutsOffItsOldestSound)
{
    StartWithTestTable();
    SoundManager::PlaySound(ESound::word_error);
    SoundManager::PlaySound(ESound::word_success);
    SoundManager::PlaySound(ESound::wheel_tick_1);
    SoundManager::PlaySound(ESound::level_complete);
    // The group has room for three: the fourth sound is let in and word_error, the first one
    // played, is cut.
    EXPECT_THAT(Heard(), UnorderedElementsAre("word_success", "wheel_tick_1", "level_complete"));
}

TEST_F(SoundManagerTest, ASourceThatWasTakenOverIsReturnedOnlyByItsLatestPlay)
{
    StartWithTestTable();
    int callbacks = 0;
    SoundManager::PlaySound(ESound::word_error, -1, -1, true, [&] { ++callbacks; });
    SoundManager::PlaySound(ESound::level_complete);
    SoundManager::PlaySound(ESound::level_complete);
    // Just past the end of word_error, while both longer level_complete sounds go on. One place in
    // the group is free again, so wheel_tick_1 below cuts nothing off.
    Wait(Length("word_error") + 0.1f);
    EXPECT_EQ(callbacks, 1);

    SoundManager::PlaySound(ESound::wheel_tick_1);
    EXPECT_THAT(Heard(), ElementsAre("level_complete", "level_complete", "wheel_tick_1"));

    Wait(Length("level_complete"));
    // All sounds have ended by now. Three new ones must be served by the sources that already
    // exist, so the number of children may not grow.
    const size_t sources = manager->Owner()->Children().size();
    for (const ESound sound : {ESound::word_error, ESound::word_success, ESound::wheel_tick_1})
        SoundManager::PlaySound(sound);
    EXPECT_EQ(Heard().size(), 3u);
    EXPECT_EQ(manager->Owner()->Children().size(), sources);
}

TEST_F(SoundManagerTest, VariantsTakeTurnsWithoutThoseMissingFromTheTable)
{
    StartWithTestTable();
    // Each play takes the next variant and goes back to the first after the last one in the table.
    // Only one is heard at a time, so a new variant also ends the one before.
    for (const char* expected : {"wheel_tick_1", "wheel_tick_2", "wheel_tick_1"})
    {
        SoundManager::PlaySound(ESound::wheel_tick);
        EXPECT_THAT(Heard(), ElementsAre(expected));
    }
    EXPECT_FALSE(SoundManager::HasSound(ESound::wheel_tick, false));
    EXPECT_TRUE(SoundManager::HasSound(ESound::wheel_tick, true));
    // After wheel_tick_1 the turn would pass to wheel_tick_2, but the lookups above have used that
    // turn up, so wheel_tick_1 is heard again. HasSound is therefore not free of side effects for
    // a sound with variants.
    SoundManager::PlaySound(ESound::wheel_tick);
    EXPECT_THAT(Heard(), ElementsAre("wheel_tick_1"));
}

TEST_F(SoundManagerTest, TheVolumeIsTheCallersElseTheItemsElseTheGroupsElseFull)
{
    StartWithTestTable();
    // A volume of -1 means that the caller gives none. The caller's 0.75 beats the item's own 0.25
    // for the same sound; word_error falls back to its group's 0.5, and wheel_tick_1 has neither
    // and plays at 1.
    const std::tuple<ESound, float, float> cases[] = {{ESound::word_success, 0.75f, 0.75f},
                                                      {ESound::word_success, -1, 0.25f},
                                                      {ESound::word_error, -1, 0.5f},
                                                      {ESound::wheel_tick_1, -1, 1}};
    for (const auto& [sound, volume, expected] : cases)
    {
        SoundManager::PlaySound(sound, volume);
        EXPECT_THAT(Gains(), ElementsAre(testing::Pair(EnumName(sound), expected)));
        // Lets the sound end, since the next check expects exactly one.
        Wait(2);
    }
}

TEST_F(SoundManagerTest, TheSwitchStopsNewSoundsButNotOneThatIsAlreadyWaiting)
{
    StartWithTestTable();
    // This sound starts about half a second after the request: silent at 0.4 s, heard at 0.6 s.
    // The switch goes off in between and does not cancel it.
    SoundManager::PlaySound(ESound::button_click);
    manager->SetSoundOn(false);
    // Refused outright, so its callback must not run either; the long wait at the end would give
    // it time to.
    SoundManager::PlaySound(ESound::level_complete, -1, -1, true, [] { ADD_FAILURE(); });
    Wait(0.4f);
    EXPECT_THAT(Heard(), IsEmpty());
    Wait(0.2f);
    EXPECT_THAT(Heard(), ElementsAre("button_click"));
    Wait(4);
    // The default passed is true, so false can only come from what the switch stored.
    EXPECT_FALSE(PlayerPrefsManager::GetBool(EPlayerPrefsKey::settings_sound, true, EPrefsScope::Global));
}

TEST_F(SoundManagerTest, APlaylistGoesRoundUntilItIsReset)
{
    StartWithTestTable(true);
    EXPECT_THAT(Heard(), ElementsAre("word_success"));
    // The extra 0.1 s carries over, so each later wait of one clip length ends 0.1 s into the
    // following clip.
    Wait(Length("word_success") + 0.1f);
    // Without a reset the check leaves the playlist where it is, at its second clip.
    SoundManager::CheckCurrentMusic(false);
    EXPECT_THAT(Heard(), ElementsAre("level_complete"));
    Wait(Length("level_complete"));
    EXPECT_THAT(Heard(), ElementsAre("word_success"));
    Wait(Length("word_success"));
    // By now the playlist has reached level_complete again; the reset sends it back to its first
    // clip.
    SoundManager::CheckCurrentMusic(true);
    EXPECT_THAT(Heard(), ElementsAre("word_success"));
}

TEST_F(SoundManagerTest, TheMusicFollowsThePlayerAndTheSwitch)
{
    StartWithGameTable();
    EXPECT_THAT(Heard(), ElementsAre("menu_music"));
    GameStateController::Instance()->InGamePlay.EventHandler(EGameAction::GamePlayEnable);
    // A little longer than the change of tracks takes, so the old one is no longer audible.
    Wait(1.1f);
    EXPECT_THAT(Heard(), ElementsAre("game_music"));

    // The second ambience replaces the first in its group, while game_music, from another group,
    // plays on.
    for (const int location : {1, 2})
        manager->PlayMusic(ESoundGroup::LOCATION_AMBIENCE, ESound::location_ambience + location, false);
    Wait(1.1f);
    EXPECT_THAT(Heard(), ElementsAre("game_music", "location_ambience_2"));

    manager->SetMusicOn(false);
    // The diary opens while the music is off. The change is silent but remembered, so switching on
    // brings the diary's track and not the one that was playing before.
    GameStateController::Instance()->InDiary.EventHandler(EGameAction::Diary_Open);
    Wait(1.1f);
    EXPECT_THAT(Heard(), IsEmpty());
    manager->SetMusicOn(true);
    Wait(1.1f);
    EXPECT_THAT(Heard(), ElementsAre("music_diary"));
}

TEST_F(SoundManagerTest, AudioStaysPausedWhileEitherAnAdOrTheBackgroundHoldsIt)
{
    StartWithTestTable();
    Ads::AdsManager::onAdOpening(EAdsType::INTERSTITIAL);
    // The background comes and goes while the ad is open, then the ad closes while the background
    // holds. One shared flag would resume the sound at the first release, so the two holders must
    // be tracked apart.
    Runtime::SetPaused(true);
    Runtime::SetPaused(false);
    EXPECT_TRUE(Audio::IsPaused());
    Runtime::SetPaused(true);
    Ads::AdsManager::onAdClosed(EAdsType::INTERSTITIAL);
    EXPECT_TRUE(Audio::IsPaused());
    Runtime::SetPaused(false);
    EXPECT_FALSE(Audio::IsPaused());
}

TEST_F(SoundManagerTest, AFaultyTableIsLoggedAndPlaysNothing)
{
    // The third table has a sound name that does not exist next to a proper word_error, and the
    // last names a snapshot this mixer lacks. One bad entry makes the whole table unusable, so
    // word_error is not found in any of them.
    for (const char* json : {"{", R"({"sounds": []})", R"({"sounds": {"word_error": {}, "kazoo": {}}})",
                             R"({"sounds": {"word_error": {"mixerSnapshot": "Nowhere"}}})"})
    {
        errors.clear();
        AudioMixer mixer;
        SoundsConfigs configs(json, mixer);
        EXPECT_EQ(errors.size(), 1u) << json;
        EXPECT_EQ(configs.GetSoundItem(ESound::word_error, true), nullptr) << json;
    }
}
} // namespace
} // namespace VELKO::App
