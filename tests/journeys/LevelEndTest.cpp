/*
 * Plays story levels to their end and checks what surrounds them: counters in the top bar, the
 * count of won levels, language changes and restarts in mid-level, the timing of ads and of the
 * Continue button, and the page of word meanings. AroundALevel prepares the stored data, Enter
 * brings a run to the point where letters are taken, and the tests spell words through LevelPlay
 * and read the screen. MeaningsPage builds on it for the dictionary tests, whose fixtures choose
 * the language before the run. Several Run calls in one test share the stored data, which is how a
 * restart is played.
 */
#include "app/localization/LocalizationManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/ApplicationController.h"
#include "app/tutorial/TutorialData.h"
#include "driver/Autoplay.h"
#include "driver/Command.h"
#include "driver/LevelPlay.h"
#include "driver/Sight.h"
#include "foundation/scroll/ScrollPaginatorPage.h"
#include "levels/managers/LevelsManager.h"
#include "levels/model/LevelItem.h"
#include "levels/model/LocationItem.h"
#include "puzzle/dictionary/WordsDictionaryConfigs.h"
#include "puzzle/rules/HardGameModeController.h"
#include "screens/extra_words/ExtraWordsDictionaryUI.h"
#include "screens/level_end/UILevelEndScreen.h"
#include "support/Journey.h"

#include <nlohmann/json.hpp>

namespace VELKO
{
namespace
{

using App::ApplicationController;

class AroundALevel : public Journey
{
protected:
    AroundALevel()
    {
        home.SetPref("_gdpr_accept", 1);
        // Play then opens on the level instead of the kitchen.
        home.SetPref("_ETutorialStepFirstKitchenNarrative", 1);
    }

    // Void because ASSERT_TRUE returns from the function it stands in; the calling test goes on
    // after a failure here.
    static void Enter(Driver& game)
    {
        game.TapWhenReady("Menu/Play");
        ASSERT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));
    }

    static App::PlayerDataManager& Player() { return *ApplicationController::PlayerDataManager(); }
};

TEST_F(AroundALevel, TheRewardReachesTheTopBarAndContinueOpensTheNextLevel)
{
    Run(
        [](Driver& game)
        {
            Enter(game);
            const Levels::LevelItem* level = LevelPlay::CurrentLevel();
            for (const auto& word : LevelPlay::UnsolvedWords())
            {
                ASSERT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));
                LevelPlay::Spell(game, word);
            }
            game.Until("LevelEnd/Continue");
            // The counters take time to run up, so the labels are read only once they have
            // settled.
            game.Wait(3);
            EXPECT_EQ(game.TextOf("TopBar/Score"), std::to_string(level->Score));
            EXPECT_EQ(game.TextOf("TopBar/Coins"), std::to_string(Player().CoinsCount()));

            game.TapWhenReady("LevelEnd/Continue");
            game.UntilGone("LevelEnd/Continue");
            EXPECT_EQ(ApplicationController::CurrentLevelsManager()->CurrentLevel()->LevelIndexString(), "1_2");
        });
}

TEST_F(AroundALevel, TheCoinsCounterNeverEndsOnAnOldTotal)
{
    Run(
        [](Driver& game)
        {
            Enter(game);
            // With no gap the loss comes right behind the gain, and with 0.6 the count has had
            // time to begin. From 500 coins the pair passes 600 and returns to 500; a label left
            // at 600 is the failure looked for.
            for (const float between : {0.0f, 0.6f})
            {
                game.Wait(2);
                Player().ChangeCoinsCount(100, true, false, ERewardsReason::DEV);
                game.Wait(between);
                Player().ChangeCoinsCount(-100, true, false, ERewardsReason::DEV);
                game.Wait(2);
                EXPECT_EQ(game.TextOf("TopBar/Coins"), std::to_string(Player().CoinsCount()));
            }
        });
}

TEST_F(AroundALevel, ALossShownAtOnceStopsTheCountUpThatItOvertakes)
{
    const struct
    {
        const char* label;
        // With update true the top bar counts up to the new total; with false the loss is shown at
        // once.
        std::function<void(int delta, bool update)> change;
        std::function<int()> stored;
    } counters[] = {
        {"TopBar/Coins",
         [](int delta, bool update) { Player().ChangeCoinsCount(delta, update, false, ERewardsReason::DEV); },
         [] { return Player().CoinsCount(); }},
        {"TopBar/Score", [](int delta, bool update) { Player().ChangeScoreCount(delta, update); },
         [] { return Player().ScoreCount(); }},
    };
    Run(
        [&](Driver& game)
        {
            Enter(game);
            for (const auto& [label, change, stored] : counters)
                // Still waiting to count, and halfway through the count.
                for (const float between : {0.0f, 0.4f})
                {
                    game.Wait(2);
                    change(100, true);
                    game.Wait(between);
                    // From 500, the gain leads to 600 and the loss to 590; a count that ran on
                    // would put 600 on the label after the loss was shown.
                    change(-10, false);
                    game.Wait(2);
                    EXPECT_EQ(game.TextOf(label), std::to_string(stored())) << label << " after " << between << " s";
                }
        });
}

TEST_F(AroundALevel, EachFirstWinCountsInTheLevelStartsThatFollowAlsoAfterARestart)
{
    Run(
        [](Driver& game)
        {
            game.Until("Menu/Play");
            SkipTutorials();
            Enter(game);
            for (int won = 0; won < 2; ++won)
            {
                ASSERT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));
                SpellAllAndContinue(game);
            }
            game.Wait(3);
        });
    // The second run starts from what the first one stored, which is the restart; it enters the
    // level that the first run left unplayed.
    Run([](Driver& game) { Do(game, "enter"); });

    std::vector<std::pair<std::string, int>> starts;
    // Calls holds the events of both runs. One provider is picked so that a start sent to several
    // counts once.
    for (const Json& call : home.Calls("analytics", "event"))
        if (call["provider"] == "AppMetrica" && call["event"] == "LevelStart")
            starts.emplace_back(call["parameters"]["level"], call["parameters"]["levels_completed"]);
    // The count is of wins before the start: 0, then 1, then 2. The restart enters 1_3 again with
    // no win in between, so its count stays at 2.
    EXPECT_THAT(starts, testing::ElementsAre(std::pair("1_1", 0), std::pair("1_2", 1), std::pair("1_3", 2),
                                             std::pair("1_3", 2)));
}

TEST_F(AroundALevel, AFirstWinLeavesACountAtItsLargestThere)
{
    // A save edited by hand can hold any number.
    static constexpr int Largest = std::numeric_limits<int>::max();
    home.SetPref("_levels_completed_number", Largest);
    Run(
        [](Driver& game)
        {
            game.Until("Menu/Play");
            SkipTutorials();
            Enter(game);
            ASSERT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));
            SpellAllAndContinue(game);
            ASSERT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));
            EXPECT_EQ(game.Pref("_levels_completed_number"), Largest);
        });
    std::vector<int> reported;
    for (const Json& call : home.Calls("analytics", "event"))
        if (call["provider"] == "AppMetrica" && call["event"] == "LevelStart")
            reported.push_back(call["parameters"]["levels_completed"]);
    EXPECT_THAT(reported, testing::ElementsAre(Largest, Largest));
}

TEST_F(AroundALevel, ALanguageChangeInMidLevelLeavesNoProgressAndPaysNothingAgain)
{
    Run(
        [](Driver& game)
        {
            Enter(game);
            LevelPlay::Spell(game, LevelPlay::UnsolvedWords().front());
            game.Wait(2);
            const int coins = Player().CoinsCount();
            // The stored inventory is compared as a whole, so a hint added or lost in the change
            // would show.
            const Json hints = game.Pref("_inventory_items");

            game.TapWhenReady("TopBar/OpenSettings");
            game.TapWhenReady("Settings/Russian");
            game.TapWhenReady("LoseProgress/Accept");
            game.Until("Menu/Play");
            // Neither the language left nor the one entered may hold a half-played level.
            for (const char* key : {"en_last_saved_level_state", "ru_last_saved_level_state"})
                EXPECT_TRUE(game.Pref(key).is_null()) << key;

            // Keeps Play opening on the level and not the kitchen, as the fixture's stored value
            // did before the change.
            App::TutorialData::FinishTutorialStep(App::ETutorialStep::FirstKitchenNarrative);
            Enter(game);
            // Every word is unsolved again, so the one spelled before the change has not carried
            // over.
            EXPECT_EQ(LevelPlay::UnsolvedWords(), LevelPlay::CurrentLevel()->GameWords());
            EXPECT_EQ(Player().CoinsCount(), coins);
            EXPECT_EQ(game.Pref("_inventory_items"), hints);
        });
}

TEST_F(AroundALevel, AResumedLevelWonWithoutHintsCountsTowardsHardMode)
{
    Run(
        [](Driver& game)
        {
            Enter(game);
            LevelPlay::Spell(game, LevelPlay::UnsolvedWords().front());
            game.Wait(1);
        });
    Run(
        [](Driver& game)
        {
            Enter(game);
            // Proof that the level was resumed with its first word solved; on a fresh level the
            // sizes would be equal and the test would not touch the case it is for.
            ASSERT_LT(LevelPlay::UnsolvedWords().size(), LevelPlay::CurrentLevel()->GameWords().size());
            for (const auto& word : LevelPlay::UnsolvedWords())
            {
                ASSERT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));
                LevelPlay::Spell(game, word);
            }
            game.Until("LevelEnd/Continue");
            EXPECT_EQ(Words::HardGameModeController::NoHintLevels(), 1);
        });
}

TEST_F(AroundALevel, InterstitialsKeepTheirDistanceAndTheirMinute)
{
    home.SetRemoteConfig(R"({"ads_interstitial_distance_levels": "3", "start_interstitial_level": "1_1",)"
                         R"( "ads_inter_first_narrative": "false"})");
    Run(
        [](Driver& game)
        {
            game.Until("Menu/Play");
            const Levels::LevelItem* level = ApplicationController::CurrentLevelsManager()->CurrentLevel();
            std::string shown;
            // Seconds added to the clock before each level end, besides the 10 that pass in the
            // loop. The first call shows an ad, the next three fall within the distance of 3, the
            // fifth shows one again and the sixth starts a new gap.
            for (const int pause : {90, 0, 90, 90, 90, 90})
            {
                game.MoveClock(pause);
                shown += Screens::UILevelEndScreen::ShowAdsAfterLevelIfNeeded(level, nullptr) ? "ad " : "- ";
                game.Wait(10);
            }
            EXPECT_EQ(shown, "ad - - - ad - ");
        });
}

struct ContinueDelayCase
{
    const char* name;
    // Text, as the config holds it, so that a case can carry any number, also one out of range.
    const char* seconds;
    /// Whether Continue still waits once the usual reveal is over.
    bool waits;
    bool isReported;
};

void PrintTo(const ContinueDelayCase& delay, std::ostream* out)
{
    *out << delay.name;
}

class ContinueBesideASticker : public AroundALevel, public testing::WithParamInterface<ContinueDelayCase>
{
};

// A delay within reason holds Continue back; one that is negative or absurdly long is reported and
// treated as none.
TEST_P(ContinueBesideASticker, WaitsOnlyAsLongAsAnyoneCouldMean)
{
    // Doubled braces come out as single ones, and the empty pair takes the case's seconds. The
    // line break inside the raw string falls between two members, where JSON allows it.
    home.SetRemoteConfig(fmt::format(R"({{"first_level_for_sticker_button": "1_1",
        "finish_continue_button_delay_min_level": "1_1", "finish_continue_button_delay": "{}"}})",
                                     GetParam().seconds));
    Run(
        [](Driver& game)
        {
            const ContinueDelayCase& delay = GetParam();
            Enter(game);
            for (const auto& word : LevelPlay::UnsolvedWords())
            {
                ASSERT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));
                LevelPlay::Spell(game, word);
            }
            game.Until("LevelEnd/Sticker");
            // Two looks at the button: the first, up to 4 seconds long, tells whether the delay is
            // in force, and within 10 more the button must be usable in all cases. A delay of 6
            // fails the first look and passes the second.
            EXPECT_EQ(game.StepUntil([&] { return game.CanTap("LevelEnd/Continue"); }, 4), !delay.waits);
            EXPECT_TRUE(game.StepUntil([&] { return game.CanTap("LevelEnd/Continue"); }, 10));
            const auto reported = testing::Contains(testing::HasSubstr("finish_continue_button_delay is"));
            if (delay.isReported)
                EXPECT_THAT(game.Stats().errors, reported);
            else
                EXPECT_THAT(game.Stats().errors, testing::Not(reported));
        });
}

// Zero is a valid setting and goes unreported. 2147483647 seconds would be about 68 years, and -1
// has no meaning as a delay; both count as no delay.
INSTANTIATE_TEST_SUITE_P(Delays, ContinueBesideASticker,
                         testing::Values(ContinueDelayCase{"AFewSeconds", "6", true, false},
                                         ContinueDelayCase{"None", "0", false, false},
                                         ContinueDelayCase{"Largest", "2147483647", false, true},
                                         ContinueDelayCase{"Negative", "-1", false, true}),
                         [](const auto& info) { return info.param.name; });

/// The page of meanings of the words that the player found.
class MeaningsPage : public AroundALevel
{
protected:
    /// The dictionary page's entries, as the player reads them.
    static std::vector<std::string> Entries()
    {
        std::vector<std::string> entries;
        for (const GameObject* list : Sight::Matches("ExtraWordsScreen/Entries"))
        {
            for (const auto* entry : list->GetComponentsInChildren<Screens::ExtraWordsDictionaryItemUI>())
                entries.push_back(entry->GetComponent<Text>()->GetText());
        }
        return entries;
    }

    static void WinByTaps(Driver& game)
    {
        for (const auto& word : LevelPlay::UnsolvedWords())
        {
            ASSERT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));
            LevelPlay::Spell(game, word);
        }
    }

    // For a word without a description the text starts with "no meaning", which the search for an
    // explained word tests for and which, in a failed match, names the word.
    static std::string MeaningOf(const std::u16string& word)
    {
        return Words::WordsDictionaryConfigs::Instance()
            ->GetDescription(App::LocalizationManager::CurrentLanguage(), word)
            .value_or("no meaning of " + ToUtf8(word));
    }

    /// The heading of the word's entry.
    static std::string HeadingOf(const std::u16string& word)
    {
        // The form comes from the dictionary and can differ from the grid's spelling, as with CAFE
        // and CAFÉ.
        return ToUtf8(Words::WordsDictionaryConfigs::Instance()->GetWrittenForm(
            App::LocalizationManager::CurrentLanguage(), word));
    }

    /// The menu, with the tutorials out of the way.
    static void ToTheMenu(Driver& game)
    {
        game.Until("Menu/Play");
        game.Wait(2);
        SkipTutorials();
    }

    /// From the menu into a story level.
    static void EnterTheLevel(Driver& game, const Levels::LevelItem& level)
    {
        ApplicationController::SimpleLevelsManager()->OpenLevels(level.LocationIndex, level.LevelIndex, true, true);
        Autoplay::Enter(game);
        // Compares addresses: the very level object chosen must be the current one. A failure ends
        // only this helper, so callers check HasFatalFailure before they go on.
        ASSERT_EQ(LevelPlay::CurrentLevel(), &level);
    }

    /// Spells the level's words that are left, then opens the meanings from its end.
    static void SolveAndOpenTheMeanings(Driver& game)
    {
        for (const auto& word : LevelPlay::UnsolvedWords())
        {
            // This far into the story the clothes' present box may come up between words.
            Autoplay::Enter(game);
            LevelPlay::Spell(game, word);
        }
        game.Until("LevelEnd/Continue");
        game.Wait(3);
        game.TapWhenReady("LevelEnd/Dictionary");
        game.Until("ExtraWordsScreen/Close");
        game.Wait(1);
    }
};

/// In every language, the meanings of the words that the player found on this level.
class WordMeanings : public MeaningsPage, public testing::WithParamInterface<std::string>
{
protected:
    WordMeanings() { options.language = GetParam(); }
};

TEST_P(WordMeanings, TheDictionaryPageAndTheWonLevelExplainTheWordsFound)
{
    Run(
        [](Driver& game)
        {
            game.Until("Menu/Play");
            game.Wait(2);
            SkipTutorials();
            Enter(game);
            const auto hasMeaning = [](const std::u16string& word)
            { return !MeaningOf(word).starts_with("no meaning"); };
            // A level may have no extra word with a meaning, so levels are won one after another
            // until one does, with 50 as the limit. none_of is also true of an empty list, so a
            // level without extra words is passed over.
            for (int won = 0; std::ranges::none_of(LevelPlay::CurrentLevel()->ExtraWords, hasMeaning); ++won)
            {
                ASSERT_LT(won, 50) << "no level with an explained extra word came";
                WinByTaps(game);
                game.Until("LevelEnd/Continue");
                game.Wait(3);
                game.TapWhenReady("LevelEnd/Continue");
                game.UntilGone("LevelEnd/Continue");
                ASSERT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));
            }
            const Levels::LevelItem* level = LevelPlay::CurrentLevel();
            // The loop above ended on a level where such a word exists, so the iterator can be
            // dereferenced.
            const std::u16string extra = *std::ranges::find_if(level->ExtraWords, hasMeaning);
            LevelPlay::Spell(game, extra);
            game.Wait(2);

            game.TapWhenReady("ExtraWords/Button");
            game.Until("ExtraWordsScreen/Close");
            EXPECT_EQ(game.TextOf("ExtraWordsScreen/Title"), App::LocalizationManager::GetLocalization("ExtraTitle"));
            // The first find opens the screen on the dictionary.
            game.Wait(1);
            const auto pages = Sight::Matches("ExtraWordsScreen/DictionaryPage");
            ASSERT_EQ(pages.size(), 1u);
            // Which page the screen opens on is not relied upon: the dots are tapped only if the
            // dictionary is not the open one.
            if (!pages.front()->GetComponent<ScrollPaginatorPage>()->IsOpen())
                game.Tap("ExtraWordsScreen/Dots/Right");
            game.Wait(1);
            // Exactly one entry: the word just found, with its heading and meaning together in one
            // text.
            EXPECT_THAT(Entries(), testing::ElementsAre(testing::AllOf(testing::HasSubstr(HeadingOf(extra)),
                                                                       testing::HasSubstr(MeaningOf(extra)))));
            game.TapWhenReady("ExtraWordsScreen/Close");
            game.UntilGone("ExtraWordsScreen/Close");

            // Taken before the win, because afterwards no word is left unsolved to compare with.
            const std::vector<std::u16string> words = LevelPlay::UnsolvedWords();
            WinByTaps(game);
            // The button takes taps once it has come up.
            game.Until("LevelEnd/Continue");
            game.Wait(3);
            game.TapWhenReady("LevelEnd/Dictionary");
            game.Until("ExtraWordsScreen/Close");
            game.Wait(1);
            EXPECT_EQ(game.TextOf("ExtraWordsScreen/Title"),
                      App::LocalizationManager::GetLocalization("LevelEndDictionary"));
            const std::vector<std::string> entries = Entries();
            // The level's words and the extra word found earlier: 5 words to solve make 6 entries.
            ASSERT_EQ(entries.size(), words.size() + 1);
            for (const auto& word : words)
            {
                EXPECT_THAT(entries, testing::Contains(testing::AllOf(testing::HasSubstr(HeadingOf(word)),
                                                                      testing::HasSubstr(MeaningOf(word)))));
            }
        });
}

INSTANTIATE_TEST_SUITE_P(, WordMeanings, testing::Values("en", "ru", "es"),
                         [](const auto& info) { return info.param; });

/// The grid spells Spanish in capitals without accents; the meanings head each word as the language writes it.
class SpanishMeanings : public MeaningsPage
{
protected:
    SpanishMeanings() { options.language = "es"; }

    // Written as the grid has them, without accents, so they can be compared with a level's words
    // directly.
    static constexpr std::u16string_view Spelled[] = {u"CAFE", u"AZUCAR"};

    /// The first story level that asks for one of the words and ends on the level-end screen: the last level of a
    /// location goes on to its room instead.
    static const Levels::LevelItem* LevelWithAnAccent()
    {
        for (const Levels::LocationItem* location : ApplicationController::SimpleLevelsManager()->GetLocations())
        {
            for (const Levels::LevelItem* level : location->Levels())
            {
                // find_first_of gives the first level word equal to any of Spelled, or the end if
                // there is none. back() is read only inside the loop, where the location has at
                // least one level.
                if (level != location->Levels().back() &&
                    std::ranges::find_first_of(level->Words, Spelled) != level->Words.end())
                    return level;
            }
        }
        return nullptr;
    }
};

TEST_F(SpanishMeanings, HeadAWordWithItsAccentsWhereTheGridLeavesThemOut)
{
    Run(
        [](Driver& game)
        {
            ToTheMenu(game);
            const Levels::LevelItem* level = LevelWithAnAccent();
            ASSERT_TRUE(level);
            EnterTheLevel(game, *level);
            // An ASSERT that failed inside EnterTheLevel has not stopped this lambda, and playing
            // on in a wrong level would only add misleading failures.
            if (HasFatalFailure())
                return;
            SolveAndOpenTheMeanings(game);
            const std::vector<std::string> entries = Entries();
            // The bold tags are part of the search, so the same word inside the text of a meaning
            // does not count as a heading.
            const auto heading = [](std::string_view word)
            { return testing::HasSubstr(fmt::format("<b>{}</b>", word)); };
            // One of the two words is sure to be there, so no CAFE means AZUCAR; if both are, CAFE
            // is the one checked.
            const bool isCafe = std::ranges::count(level->Words, u"CAFE") != 0;
            EXPECT_THAT(entries, testing::Contains(heading(isCafe ? "CAFÉ" : "AZÚCAR")));
            EXPECT_THAT(entries, testing::Not(testing::Contains(heading(isCafe ? "CAFE" : "AZUCAR"))));
        });
}

/// A bonus word whose heading the wheel's spelling leaves in doubt, and the heading and a part of the meaning that a
/// player should read.
struct BonusHeadingCase
{
    std::string name;
    std::string language;
    std::u16string word;
    std::string heading;
    std::string meaning;
    /// What the wheel's spelling could be taken for.
    std::string wrongHeading;
};

void PrintTo(const BonusHeadingCase& heading, std::ostream* out)
{
    *out << heading.name;
}

class BonusWordHeadings : public MeaningsPage, public testing::WithParamInterface<BonusHeadingCase>
{
protected:
    BonusWordHeadings() { options.language = GetParam().language; }

    /// The first story level that takes the word as a bonus word, or knows it without counting it, and ends on the
    /// level-end screen.
    static const Levels::LevelItem* LevelWithTheWord()
    {
        for (const Levels::LocationItem* location : ApplicationController::SimpleLevelsManager()->GetLocations())
        {
            for (const Levels::LevelItem* level : location->Levels())
            {
                const auto isIn = [](const auto& words) { return std::ranges::count(words, GetParam().word) != 0; };
                if (level != location->Levels().back() && (isIn(level->ExtraWords) || isIn(level->TrashWords)))
                    return level;
            }
        }
        return nullptr;
    }
};

TEST_P(BonusWordHeadings, ReadAsTheWordMeant)
{
    Run(
        [](Driver& game)
        {
            ToTheMenu(game);
            const Levels::LevelItem* level = LevelWithTheWord();
            ASSERT_TRUE(level);
            EnterTheLevel(game, *level);
            if (HasFatalFailure())
                return;
            // The bonus word goes first: the level ends with its last unsolved word and would then
            // take no more letters.
            LevelPlay::Spell(game, GetParam().word);
            SolveAndOpenTheMeanings(game);
            const std::vector<std::string> entries = Entries();
            EXPECT_THAT(entries, testing::Contains(
                                     testing::AllOf(testing::HasSubstr(fmt::format("<b>{}</b>", GetParam().heading)),
                                                    testing::HasSubstr(GetParam().meaning))));
            // Checked apart from the right heading, since a page that listed both would pass the
            // first check.
            EXPECT_THAT(entries, testing::Not(testing::Contains(
                                     testing::HasSubstr(fmt::format("<b>{}</b>", GetParam().wrongHeading)))));
        });
}

// ANDA keeps its plain heading and must not turn into ANDÁ; FIA becomes FÍA and not FIÁ; QUES
// becomes QUÉS and ЕЛКА becomes ЁЛКА, where the plain spelling itself is the wrong heading. The
// piece of meaning shows that the entry explains the word meant.
INSTANTIATE_TEST_SUITE_P(
    , BonusWordHeadings,
    testing::Values(BonusHeadingCase{"AnAccentedTwin", "es", u"ANDA", "ANDA", "«andar»", "ANDÁ"},
                    BonusHeadingCase{"TheFormThatTheListNames", "es", u"FIA", "FÍA", "«fiar»", "FIÁ"},
                    BonusHeadingCase{"AFormOfTheAccentedTwinAlone", "es", u"QUES", "QUÉS", "«qué»", "QUES"},
                    BonusHeadingCase{"TheHeadwordWithItsYo", "ru", u"ЕЛКА", "ЁЛКА", "Хвойное дерево", "ЕЛКА"}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace VELKO
