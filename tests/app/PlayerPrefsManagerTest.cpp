/*
 * Checks how typed player values are turned into entries of the platform's preference store, how
 * they read back and which of them a progress reset erases. The fixture starts to listen to
 * onChangeValue before a test body runs, so what was announced can be compared with what was
 * stored. Tests write through PlayerPrefsManager, or straight into Platform::Preferences() under
 * the raw key text to imitate damaged or older data. Tutorial steps are covered here too, as they
 * end up in the same store.
 */
#include "app/preferences/PlayerPrefsManager.h"

#include "app/localization/LocalizationManager.h"
#include "app/tutorial/TutorialData.h"
#include "support/PlatformTest.h"

namespace VELKO::App
{
namespace
{
using Prefs = PlayerPrefsManager;
using Key = EPlayerPrefsKey;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;
constexpr EPrefsScope Global = EPrefsScope::Global;
constexpr EPrefsScope Language = EPrefsScope::Language;

class PlayerPrefsManagerTest : public PlatformTest
{
protected:
    PlayerPrefsManagerTest()
    {
        // The listener is added in the constructor, so writes a test makes as mere preparation are
        // recorded as well. Clear changes before counting the announcements of a later step.
        Prefs::onChangeValue.Add(this,
                                 [this](Key key, const Prefs::Value& value) { changes.emplace_back(key, value); });
    }

    using Change = std::pair<Key, Prefs::Value>;
    // In order of announcement, each with the value that came with it.
    std::vector<Change> changes;
};

TEST_F(PlayerPrefsManagerTest, StoresEachTypeUnderItsKeyText)
{
    const DateTime time(2027, 2, 3, 4, 5, 6, 7);
    // Adding to an absent key starts from zero, so 5 and then 2 make 7. The second announcement,
    // at index 1, carries this total and not the amount added.
    Prefs::IncInt(Key::coins, 5, Global);
    Prefs::IncInt(Key::coins, 2, Global);
    Prefs::SetFloat(Key::time_in_app, 1.5f, Global);
    Prefs::SetString(Key::loc, "3", "record", Language);
    Prefs::SetBool(Key::get_reward_for_level, "1_2", true, Language);
    Prefs::SetDateTime(Key::install_time, time, Global);
    EXPECT_EQ(changes.at(1), Change(Key::coins, 7));
    Restart();

    const PreferenceStore& store = Platform::Preferences();
    // The stored key is a scope prefix, the key's name and the optional suffix: Global gives
    // "_coins", while Language with suffix "3" gives "en_" + "loc" + "3". A bool is kept as the
    // whole number 1, and a time as 17 digits from the year down to three digits of milliseconds,
    // so 7 ms becomes 007.
    EXPECT_EQ(store.GetInt("_coins"), 7);
    EXPECT_EQ(store.GetFloat("_time_in_app"), 1.5f);
    EXPECT_EQ(store.GetString("en_loc3"), "record");
    EXPECT_EQ(store.GetInt("en_get_reward_for_level1_2"), 1);
    EXPECT_EQ(store.GetString("_install_time"), "20270203040506007");
    EXPECT_EQ(Prefs::GetDateTime(Key::install_time, {}, Global), time);
}

TEST_F(PlayerPrefsManagerTest, OddValuesReadSafely)
{
    // Reading an absent key returns the given default and does not create the key.
    EXPECT_TRUE(Prefs::GetBool(Key::fb_like, true, Global));
    EXPECT_FALSE(Prefs::HasKey(Key::fb_like, Global));
    // Once a whole number is stored, the default no longer matters: 2 reads as false although the
    // default is true.
    Platform::Preferences().SetInt("_fb_like", 2);
    EXPECT_FALSE(Prefs::GetBool(Key::fb_like, true, Global));

    const DateTime fallback(2001, 1, 1);
    // In turn: empty, only a year, 17 digits with a month 13, and 18 digits, which is one too
    // many. A time is taken whole or not at all, so each text gives the fallback rather than a
    // partly read date.
    for (const char* text : {"", "2027", "20271301000000000", "202701010000000001"})
    {
        Platform::Preferences().SetString("_install_time", text);
        EXPECT_EQ(Prefs::GetDateTime(Key::install_time, fallback, Global), fallback) << text;
    }

    // The sum stays at the largest int instead of wrapping round to a negative number.
    Prefs::SetInt(Key::solved_words, std::numeric_limits<int>::max(), Global);
    Prefs::IncInt(Key::solved_words, 1, Global);
    EXPECT_EQ(Prefs::GetInt(Key::solved_words, 0, Global), std::numeric_limits<int>::max());
}

TEST_F(PlayerPrefsManagerTest, AnUnreadableValueIsLoggedOnceByItsKeyAndReadsAsTheDefault)
{
    const DateTime fallback(2001, 1, 1);
    // The raw store lets a key hold a type its getter does not expect: a text for a number, a
    // malformed text for a time, and a whole number for a time.
    Platform::Preferences().SetString("_coins", "12");
    Platform::Preferences().SetString("_install_time", "2027x0105");
    Platform::Preferences().SetInt("_last_session_time", 5);
    // The second round must add nothing to the log, or a value read every frame would flood it.
    // The unset fb_like is read as well, and since absence is no error, eight reads leave three
    // messages.
    for (int read = 0; read < 2; ++read)
    {
        EXPECT_EQ(Prefs::GetInt(Key::coins, 3, Global), 3);
        EXPECT_EQ(Prefs::GetDateTime(Key::install_time, fallback, Global), fallback);
        EXPECT_EQ(Prefs::GetDateTime(Key::last_session_time, fallback, Global), fallback);
        EXPECT_EQ(Prefs::GetBool(Key::fb_like, true, Global), true);
    }
    EXPECT_THAT(errors, ElementsAre(HasSubstr("'_coins' holds a text"), HasSubstr("'_install_time' holds '2027x0105'"),
                                    HasSubstr("'_last_session_time' holds a whole number")));

    errors.clear();
    // A proper write under the key makes it reportable again, so the next unreadable value is
    // logged although this key was already reported above.
    Prefs::SetInt(Key::coins, 4, Global);
    Platform::Preferences().SetString("_coins", "again");
    EXPECT_EQ(Prefs::GetInt(Key::coins, 0, Global), 0);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("'_coins' holds a text")));
}

TEST_F(PlayerPrefsManagerTest, TheFirstLanguageToReadTakesAnOldGlobalValue)
{
    Platform::Preferences().SetString("_scores", "old");
    // Asking for the key does not move the old value; only the read below does.
    EXPECT_FALSE(Prefs::HasKey(Key::scores, Language));

    EXPECT_EQ(Prefs::GetString(Key::scores, "none", Language), "old");
    // The value is moved, not copied: the global entry is gone, the English one has replaced it,
    // and the move is announced like a write.
    EXPECT_THAT(Platform::Preferences().Keys(), ElementsAre("en_scores"));
    EXPECT_THAT(changes, ElementsAre(Change(Key::scores, "old")));

    // English has already taken the old value, so the next language finds nothing and gets its
    // default.
    LocalizationManager::SetLanguage(ELanguage::Russian);
    EXPECT_EQ(Prefs::GetString(Key::scores, "none", Language), "none");
}

TEST_F(PlayerPrefsManagerTest, AResetErasesProgressAndKeepsTheRest)
{
    const DateTime installed(2026, 5, 6, 7, 8, 9);
    Prefs::SetInt(Key::coins, 120, Global);
    Prefs::SetBool(Key::settings_sound, false, Global);
    Prefs::SetDateTime(Key::install_time, installed, Global);
    Prefs::SetBool(Key::set_default_inventory_item, "LETTER_NEXT", true, Global);
    Prefs::SetString(Key::scores, "{}", Language);
    Prefs::SetInt(Key::coins_by_location, "2", 40, Global);
    TutorialData::FinishTutorialStep(ETutorialStep::FirstHint);
    // The writes above were announced too and would spoil the count below.
    changes.clear();

    Prefs::DeleteProgress();
    EXPECT_EQ(changes.size(), 4u);
    Restart();

    // Similar names do not share a fate: "_coins" stays while "_coins_by_location2" goes. The
    // restart before this shows that the erasure was stored, not just held in memory.
    EXPECT_THAT(Platform::Preferences().Keys(), UnorderedElementsAre("_coins", "_settings_sound", "_install_time",
                                                                     "_set_default_inventory_itemLETTER_NEXT"));
    EXPECT_EQ(Prefs::GetInt(Key::coins, 0, Global), 120);
    EXPECT_FALSE(Prefs::GetBool(Key::settings_sound, true, Global));
    EXPECT_EQ(Prefs::GetDateTime(Key::install_time, {}, Global), installed);
    EXPECT_TRUE(Prefs::GetBool(Key::set_default_inventory_item, "LETTER_NEXT", false, Global));
}

TEST_F(PlayerPrefsManagerTest, TheDiskNeverHoldsAHalfDoneReset)
{
    Prefs::SetString(Key::inventory_items, "{}", Global);
    Prefs::SetInt(Key::coins, 120, Global);
    Prefs::SetString(Key::scores, "{}", Language);
    // Lets a frame pass so that the values above are in the file before the reset begins.
    Step();
    // Opens a second store on the same file, which shows what a crash at this moment would leave
    // behind rather than what the running store holds in memory.
    const auto onDisk = [this] { return PreferenceStore(home.Folder() / "preferences.db").Keys(); };
    // Runs in the middle of the reset, at each announcement. The coins outlive a reset, so they
    // must be found on disk at every one of these moments.
    Prefs::onChangeValue.Add(this,
                             [&](Key, const Prefs::Value&) { EXPECT_THAT(onDisk(), testing::Contains("_coins")); });

    Prefs::DeleteProgress();
    Step();
    EXPECT_THAT(onDisk(), UnorderedElementsAre("_coins", "_inventory_items"));
}

TEST_F(PlayerPrefsManagerTest, TutorialStepsAreStoredAndAnnouncedExceptNone)
{
    std::vector<ETutorialStep> finished;
    TutorialData::onTutorComplete.Add(this, [&](ETutorialStep step) { finished.push_back(step); });
    // None is neither stored nor announced. Finishing FirstHint twice announces it twice but
    // leaves a single key.
    for (const ETutorialStep step : {ETutorialStep::None, ETutorialStep::FirstHint, ETutorialStep::FirstHint})
        TutorialData::FinishTutorialStep(step);

    EXPECT_THAT(finished, ElementsAre(ETutorialStep::FirstHint, ETutorialStep::FirstHint));
    EXPECT_THAT(Platform::Preferences().Keys(), ElementsAre("_ETutorialStepFirstHint"));
    EXPECT_TRUE(TutorialData::IsDoneTutorialStep(ETutorialStep::FirstHint));
    EXPECT_FALSE(TutorialData::IsDoneTutorialStep(ETutorialStep::FirstShuffle));
}

TEST(TutorialDataTest, NamesTheFirstVisitOfALocation)
{
    using enum ETutorialStep;
    // The flag picks the range: location 1 has a step only with true, 1001 only with false. 0 and
    // 11 lie just outside 1 to 10, and 1003 just after the last one named.
    const std::tuple<int, bool, ETutorialStep> cases[] = {{1, true, FirstKitchenNarrative},
                                                          {10, true, FirstL10Narrative},
                                                          {0, true, None},
                                                          {11, true, None},
                                                          {1, false, None},
                                                          {1001, true, None},
                                                          {1001, false, FirstL1001Narrative},
                                                          {1002, false, FirstL1002Narrative},
                                                          {1003, false, None}};
    for (const auto& [location, load, step] : cases)
        EXPECT_EQ(TutorialData::GetStepByLocation(location, 1, load), step) << location;
}
} // namespace
} // namespace VELKO::App
