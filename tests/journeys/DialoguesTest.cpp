/*
 * Plays the story dialogues in a scene of their own and checks their typing, pages, answers,
 * speakers and callbacks. Play starts a game there, readies the localization and the game state,
 * and then runs the script. A script starts a dialogue through Say, NarrativeController or a
 * manager, and mostly lets Read tap through it until IsUp turns false. The later tests, on Batty
 * and the zoo, depend on stored progress: it decides whether a character speaks as to a stranger
 * or to someone who knows, and it lasts from one Play to the next.
 */
#include "app/localization/LocalizationManager.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "foundation/state/GameStateController.h"
#include "modes/events/SpecialClinicModeController.h"
#include "modes/events/SpecialZooModeController.h"
#include "story/narrative/LocationsNarrativesManager.h"
#include "story/narrative/NarrativeController.h"
#include "support/Journey.h"

#include <set>

namespace VELKO::Story
{
namespace
{
class Dialogues : public Journey
{
protected:
    // Only a default: a test may name another scene, as long as it does so before Play.
    Dialogues() { options.scene = "Dialogues"; }

    void Play(const std::function<void(Driver&)>& life)
    {
        Run(
            [&](Driver& game)
            {
                // The scene is entered directly, so the script's needs are readied here, before
                // the first line is spoken.
                App::LocalizationManager::Initialize();
                GameStateController::Instance()->Initialize();
                game.Wait(0.1f);
                life(game);
            });
    }

    // A bar in the text parts two pages. With waitHide true the callback comes only some time
    // after the last tap, not within it.
    static void Say(const std::string& text, bool waitHide, Action callback)
    {
        NarrativeController::ShowLocationNarrative(ENarrativeType::L1Anna1, ENarrativeCharacter::Anna, text, 1,
                                                   waitHide, true, std::move(callback));
    }

    /// Taps on, and gives each question this answer, until the layer is off. Returns who spoke in turn.
    static std::vector<std::string> Read(Driver& game, const std::string& answer)
    {
        std::vector<std::string> speakers;
        // The limit of 100 rounds keeps a dialogue that never ends from hanging the test. The
        // layer is then still up, which a later IsUp check can notice.
        for (int taps = 0; taps < 100 && IsUp(); ++taps)
        {
            game.Wait(0.3f);
            // Notes a speaker only on a change: Anna, Anna, Jim gives Anna, Jim, while a speaker
            // who returns later is listed again. The test for empty comes first, so back is not
            // called on an empty list.
            if (game.Sees("NameTag") && (speakers.empty() || speakers.back() != game.TextOf("NameTag")))
                speakers.push_back(game.TextOf("NameTag"));
            // A question is answered by its button; on other pages a tap on a fixed point finishes
            // the typing or turns the page.
            if (game.CanTap(answer))
                game.Tap(answer);
            else
                game.Tap(Vec2(270, 200));
        }
        return speakers;
    }

    static bool IsUp() { return GameStateController::Instance()->InNarrative; }
};

TEST_F(Dialogues, ATapFinishesTheTypingAndTheNextTurnsThePage)
{
    Play(
        [](Driver& game)
        {
            int calls = 0;
            Say(" The first page, which takes a while to type. | The second. ", true, [&] { ++calls; });
            // Short enough that the page is still being typed, so the first tap completes it and
            // does not turn it.
            game.Wait(0.4f);
            game.Tap("Backdrop");
            game.Wait(1);
            // The expected pages lack the blanks around the bar, so this also checks that pages
            // are trimmed.
            EXPECT_EQ(game.TextOf("Message"), "The first page, which takes a while to type.");
            game.Tap("Backdrop");
            game.Wait(2);
            EXPECT_EQ(game.TextOf("Message"), "The second.");
            game.Tap("Backdrop");
            // The last tap has only begun to close the layer; the callback is due once it is gone.
            EXPECT_EQ(calls, 0);
            game.Wait(2);
            EXPECT_EQ(calls, 1);
            EXPECT_FALSE(IsUp());
            EXPECT_FALSE(game.Sees("Backdrop"));
        });
}

TEST_F(Dialogues, TheEndOfOneDialogueLeavesItsSuccessorAlone)
{
    Play(
        [](Driver& game)
        {
            // A delay of -1 says the second dialogue right inside the first one's callback. The
            // others start it a little later, at several moments around the first one's closing.
            for (const float delay : {-1.0f, 0.1f, 0.5f, 0.62f})
            {
                SCOPED_TRACE(delay);
                int calls = 0;
                const Action second = [&] { Say("Second", true, [&] { ++calls; }); };
                Say("First", false, delay < 0 ? second : Action([&] { Tweens::Delay(nullptr, delay, second); }));
                game.Wait(2);
                game.Tap("Backdrop");
                // Long enough for the longest delay, 0.62, and for a late ending of the first
                // dialogue, which must not take the second down with it.
                game.Wait(3);
                ASSERT_TRUE(IsUp());
                EXPECT_EQ(game.TextOf("Message"), "Second");
                Read(game, "Yes");
                EXPECT_EQ(calls, 1);
            }
        });
}

TEST_F(Dialogues, AReplacedDialogueNeverCallsBack)
{
    Play(
        [](Driver& game)
        {
            // A string shows who called and in what order; a counter would not tell a call by the
            // first from one by the second.
            std::string calls;
            Say("First", true, [&] { calls += "first"; });
            game.Wait(2);
            Say("Second", true, [&] { calls += "second"; });
            Read(game, "Yes");
            EXPECT_EQ(calls, "second");
        });
}

TEST_F(Dialogues, AChainGoesOnOnlyAfterAYesAndCallsBackOnce)
{
    Play(
        [](Driver& game)
        {
            using Speakers = std::vector<std::string>;
            // After Andres the answer decides: Yes leads on through Jim and Batty to Anna, No goes
            // straight to Batty and ends there.
            const std::pair<std::string, Speakers> cases[] = {{"Yes", {"Andres", "Jim", "Batty", "Anna"}},
                                                              {"No", {"Andres", "Batty"}}};
            for (const auto& [answer, speakers] : cases)
            {
                int calls = 0;
                // The manager returns a function that plays the dialogue, and it is called at once
                // with the callback.
                LocationsNarrativesManager::GetUpgradeNarrative(8, Levels::EUpgradeItem::Third,
                                                                Levels::EUpgradeState::Third)([&] { ++calls; });
                EXPECT_EQ(Read(game, answer), speakers);
                EXPECT_EQ(calls, 1);
            }
        });
}

TEST_F(Dialogues, AnAnswerWithoutALabelHasNoButtonAndATipNoName)
{
    Play(
        [](Driver& game)
        {
            NarrativeController::ShowFirstAdsInter();
            // Waits for the question to be complete, so that a missing No button is not merely one
            // that has yet to appear.
            game.Wait(5);
            EXPECT_FALSE(game.Sees("No"));
            Read(game, "Yes");
            NarrativeController::ShowFirstShuffle();
            // The tip shows no name tag, so Read has no speaker to note. The IsUp check then tells
            // a finished tip from one that ran into the limit.
            EXPECT_TRUE(Read(game, "Yes").empty());
            EXPECT_FALSE(IsUp());
        });
}

TEST_F(Dialogues, ASceneWithoutALayerEndsEachDialogueAtOnce)
{
    // Replaces the fixture's scene and must therefore come before Play.
    options.scene = "L5_Empty";
    Play(
        [](Driver& game)
        {
            int calls = 0;
            // Optional, so a callback that was never made differs from one that answered NO.
            std::optional<ENarrativeAnswer> answer;
            NarrativeController::ShowFirstShuffle([&] { ++calls; });
            NarrativeController::ShownL1Anna2([&] { ++calls; });
            NarrativeController::ShowFirstAdsInter([&](ENarrativeAnswer given) { answer = given; });
            NarrativeController::HideNarrativeCharacter([&] { ++calls; });
            // No step is made before this check, so all three callbacks must have come within the
            // calls themselves. The question likewise answers itself with NO.
            EXPECT_EQ(calls, 3);
            EXPECT_EQ(answer, ENarrativeAnswer::NO);
            game.Wait(1);
            EXPECT_FALSE(IsUp());
        });
}

TEST_F(Dialogues, EveryRepairsDialogueHasItsTextsAndEnds)
{
    Play(
        [](Driver& game)
        {
            int played = 0;
            int ended = 0;
            // The ordinary locations are followed by the event locations, numbered from 1001.
            for (const int location : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1001, 1002, 1003})
                for (const auto item : EnumValues<Levels::EUpgradeItem>())
                    for (const auto state : EnumValues<Levels::EUpgradeState>())
                        if (const auto dialogue =
                                LocationsNarrativesManager::GetUpgradeNarrative(location, item, state))
                        {
                            ++played;
                            dialogue([&] { ++ended; });
                            Read(game, "Yes");
                        }
            // A fixed total, so a dialogue that gets lost is noticed. It has to be changed when a
            // repairs dialogue is added or removed.
            EXPECT_EQ(played, 70);
            EXPECT_EQ(ended, played);
            EXPECT_TRUE(game.Stats().missing.empty());
        });
}
// Batty says who she is where she turns up first: on the terrace, whether the rehearsal is held or turned down, or at
// the clinic, by its invitation or, when it opened while the game was away, at its first level. Later she is known.
TEST_F(Dialogues, BattyIsIntroducedOnceWhereverSheIsMetFirst)
{
    Play(
        [](Driver& game)
        {
            using App::ELocalizationItem;
            // The first page of each: a later one may be the same for a stranger and for a friend.
            const auto pages = [](std::initializer_list<ELocalizationItem> items)
            {
                // Keeps what stands before the first bar, trimmed: " Hello. | Goodbye. " gives
                // "Hello.".
                std::vector<std::string> found;
                for (const ELocalizationItem item : items)
                    found.emplace_back(Trim(
                        Split(App::LocalizationManager::GetLocalization(item, App::ELocalizationGroup::Narrative), '|')
                            .front()));
                return found;
            };
            const std::vector<std::string> introductions =
                pages({ELocalizationItem::NarrativeL8Batty1, ELocalizationItem::Narrative_L8_Batty_NoRehearsal,
                       ELocalizationItem::Narrative_Special_Clinic_Activation_1,
                       ELocalizationItem::Narrative_Special_Clinic_Hello});
            const std::vector<std::string> known = pages(
                {ELocalizationItem::Narrative_L8_Batty_Known, ELocalizationItem::Narrative_L8_Batty_NoRehearsal_Known,
                 ELocalizationItem::Narrative_Special_Clinic_Activation_1_Known});

            /// Who said what, a page at a time, until the layer is off.
            const auto listen = [&](const std::string& answer)
            {
                std::vector<std::pair<std::string, std::string>> said;
                for (int taps = 0; taps < 100 && IsUp(); ++taps)
                {
                    game.Wait(0.3f);
                    try
                    {
                        // A round may catch a page half typed, and the same page may be noted more
                        // than once. The tap that follows completes an unfinished page, so the
                        // next round reads it whole.
                        said.emplace_back(game.TextOf("NameTag"), game.TextOf("Message"));
                    }
                    catch (const std::exception&)
                    {
                        // Between two pages, or before the first letter is typed.
                    }
                    if (game.CanTap(answer))
                        game.Tap(answer);
                    else
                        game.Tap(Vec2(270, 200));
                }
                return said;
            };
            using Said = std::vector<std::pair<std::string, std::string>>;
            // Indexed by rehearsal below: 0 answers Yes and holds it, 1 answers No and turns it
            // down. No callback is wanted, hence the empty argument.
            const std::function<Said()> terrace[] = {
                [&]
                {
                    LocationsNarrativesManager::GetUpgradeNarrative(8, Levels::EUpgradeItem::Third,
                                                                    Levels::EUpgradeState::Third)({});
                    return listen("Yes");
                },
                [&]
                {
                    LocationsNarrativesManager::GetUpgradeNarrative(8, Levels::EUpgradeItem::Third,
                                                                    Levels::EUpgradeState::Third)({});
                    return listen("No");
                }};
            // Indexed by way below: 0 does not visit the clinic, 1 comes by its invitation, 2 by
            // the timer tutorial of its first level.
            const std::function<Said()> clinic[] = {
                [] { return Said(); },
                [&]
                {
                    // Fetched for its effect alone, so the controller exists before the static
                    // call that follows.
                    Modes::SpecialClinicModeController::Instance();
                    EXPECT_TRUE(Modes::SpecialClinicModeController::ShowNarrativeForStart(false, true, true));
                    return listen("No");
                },
                [&]
                {
                    NarrativeController::Show_Special_Timer_Tutorial();
                    return listen("Yes");
                }};

            // Two ways on the terrace, three at the clinic and two orders make twelve cases.
            for (int rehearsal = 0; rehearsal < 2; ++rehearsal)
                for (int way = 0; way < 3; ++way)
                    for (const bool isClinicFirst : {true, false})
                    {
                        SCOPED_TRACE(
                            fmt::format("rehearsal {}, clinic {}, clinic first {}", rehearsal, way, isClinicFirst));
                        // Makes Batty a stranger again. Without this, only the first of the twelve
                        // cases could hear her introduction.
                        App::PlayerPrefsManager::DeleteKey(App::EPlayerPrefsKey::ETutorialStep, "Meet_Batty",
                                                           App::EPrefsScope::Global);
                        Said said = isClinicFirst ? clinic[way]() : terrace[rehearsal]();
                        // Appends the second meeting to the first, so the lines stay in the order
                        // in which they were spoken.
                        std::ranges::move(isClinicFirst ? terrace[rehearsal]() : clinic[way](),
                                          std::back_inserter(said));

                        const auto isIn = [](const std::vector<std::string>& texts, const std::string& text)
                        { return std::ranges::find(texts, text) != texts.end(); };
                        std::set<std::string> introduced;
                        // Only a page typed to its end equals an introduction, and the set drops
                        // repeated readings, so its size counts different introductions.
                        for (const auto& [who, text] : said)
                            if (isIn(introductions, text))
                                introduced.insert(text);
                        EXPECT_EQ(introduced.size(), 1u) << "she says who she is once, and only once";
                        const auto first =
                            std::ranges::find(said, "Batty", &std::pair<std::string, std::string>::first);
                        ASSERT_NE(first, said.end());
                        // Compares by beginning, because her first noted line may be half typed.
                        EXPECT_TRUE(std::ranges::any_of(introductions, [&](const std::string& page)
                                                        { return page.starts_with(first->second); }))
                            << "her first words are not an introduction: " << first->second;
                        const bool isKnownLater =
                            std::ranges::any_of(said, [&](const auto& line) { return isIn(known, line.second); });
                        // Met a second time, she is greeted as known; the clinic's first level then only explains its
                        // timer.
                        EXPECT_EQ(isKnownLater, way == 1 || (way == 2 && isClinicFirst));
                    }
        });
}

// Her introduction counts once it has been read through: a game closed while she says who she is has her say it again
// where she turns up next, and a game closed after it leaves her known.
TEST_F(Dialogues, BattyIsKnownOnlyOnceHerIntroductionHasBeenRead)
{
    /// Taps on, giving each question this answer, until Batty speaks; then her first page, once it has typed itself
    /// out.
    const auto battysFirstPage = [](Driver& game, const std::string& answer)
    {
        // Stops as soon as Batty's name shows and does not tap her page, which would finish or
        // turn it.
        for (int taps = 0; taps < 100 && !(game.Sees("NameTag") && game.TextOf("NameTag") == "Batty"); ++taps)
        {
            game.Wait(0.3f);
            if (game.CanTap(answer))
                game.Tap(answer);
            else
                game.Tap(Vec2(270, 200));
        }
        game.Wait(6);
        return game.TextOf("Message");
    };
    const auto firstPage = [](App::ELocalizationItem item) -> std::string
    {
        return std::string(Trim(
            Split(App::LocalizationManager::GetLocalization(item, App::ELocalizationGroup::Narrative), '|').front()));
    };
    const auto rehearsal = [] {
        LocationsNarrativesManager::GetUpgradeNarrative(8, Levels::EUpgradeItem::Third,
                                                        Levels::EUpgradeState::Third)({});
    };
    const auto clinic = []
    {
        Modes::SpecialClinicModeController::Instance();
        EXPECT_TRUE(Modes::SpecialClinicModeController::ShowNarrativeForStart(false, true, true));
    };

    // The three games share one home, so each finds what the one before it had stored when it was
    // killed.
    Play(
        [&](Driver& game)
        {
            rehearsal();
            EXPECT_EQ(battysFirstPage(game, "Yes"), firstPage(App::ELocalizationItem::NarrativeL8Batty1));
            // Her first page is still up, so the introduction does not count yet and the next game
            // must hear one again.
            Kill();
        });
    Play(
        [&](Driver& game)
        {
            clinic();
            EXPECT_EQ(battysFirstPage(game, "No"),
                      firstPage(App::ELocalizationItem::Narrative_Special_Clinic_Activation_1));
            // The page has typed itself out, so this single tap turns it. That completes the
            // introduction, although the dialogue is still running when the game is killed.
            game.Tap("Backdrop");
            game.Wait(6);
            EXPECT_EQ(game.TextOf("Message"), firstPage(App::ELocalizationItem::Narrative_Special_Clinic_Activation_2));
            Kill();
        });
    Play(
        [&](Driver& game)
        {
            rehearsal();
            EXPECT_EQ(battysFirstPage(game, "No"),
                      firstPage(App::ELocalizationItem::Narrative_L8_Batty_NoRehearsal_Known));
        });
}

/// The episodes of the zoo that have been started, what Josephine says when one more starts, and what Anna says when
/// she is first shown round.
struct ZooEpisode
{
    // Goes into the stored preference as it stands: a JSON list of the episodes started. The other
    // two fields are localization terms, not the texts themselves.
    const char* used;
    const char* invitation;
    const char* opening;

    // GoogleTest finds this by argument lookup and prints the list of episodes in its messages
    // instead of the raw bytes.
    friend void PrintTo(const ZooEpisode& episode, std::ostream* out) { *out << episode.used; }
};

class ZooInvitation : public Dialogues, public testing::WithParamInterface<ZooEpisode>
{
protected:
    // Returns the whole text without parting it at bars, so it can be compared only with messages
    // of a single page.
    static std::string TextOf(const char* term)
    {
        return App::LocalizationManager::GetLocalization(term, App::ELocalizationGroup::Narrative);
    }
};

// Each episode of the zoo follows a storm, but only the first is news.
TEST_P(ZooInvitation, TellsOfTheStormAsNewsOnlyOnce)
{
    // Stored before the game starts, so the controller finds these episodes when it is created.
    home.SetPref("_special_zoo_used_events", GetParam().used);
    Play(
        [](Driver& game)
        {
            Modes::SpecialZooModeController::Instance();
            ASSERT_TRUE(Modes::SpecialZooModeController::ShowNarrativeForStart(false, true, true));
            // The tap comes during the typing and completes the page, so the whole text can be
            // read a second later.
            game.Wait(0.4f);
            game.Tap("Backdrop");
            game.Wait(1);
            EXPECT_EQ(game.TextOf("Message"), TextOf(GetParam().invitation));
            // Ends the invitation first; the next dialogue would otherwise replace it while it is
            // up.
            Read(game, "No");

            // A player who first looks round the zoo in a later episode has been told of a storm before.
            LocationsNarrativesManager::GetUpgradeNarrative(1002, Levels::EUpgradeItem::Environment,
                                                            Levels::EUpgradeState::Empty)({});
            game.Wait(0.4f);
            game.Tap("Backdrop");
            game.Wait(1);
            EXPECT_EQ(game.TextOf("Message"), TextOf(GetParam().opening));
            // Anna's opening page is still on screen when Read begins, so she is counted as the
            // first speaker.
            EXPECT_EQ(Read(game, "Yes"), (std::vector<std::string>{"Anna", "Josephine"}));
        });
}

INSTANTIATE_TEST_SUITE_P(
    , ZooInvitation,
    testing::Values(ZooEpisode{"[1]", "Narrative_Special_Zoo_Activation", "Narrative_L1002_Anna_0_0_1"},
                    ZooEpisode{"[1,2]", "Narrative_Special_Zoo_Again", "Narrative_L1002_Anna_0_0_Again"}),
    [](const auto& info) { return std::string(info.index == 0 ? "First" : "Later"); });
} // namespace
} // namespace VELKO::Story
