/*
 * Drives the gameplay screen through tutorials, special cells, hints, sounds, level ends, location
 * visits and offers for returning players. The fixture jumps to a chosen story level, solves words
 * through the selector controller and reads dialogues, while the tests add taps and drags and
 * inspect the game's own controllers. Tests with several Run calls carry progress over in the home
 * and may move the clock or change the config in between. Most steps wait for a visible element or
 * state first, because screens, dialogues and effects take several frames to come and go.
 */
#include "app/player/PlayerDataManager.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "app/root/ApplicationController.h"
#include "app/tutorial/TutorialData.h"
#include "board/grid/UIBaseWordsGrid.h"
#include "board/hints/UIHintNextLetterButton.h"
#include "board/inventory/InventoryController.h"
#include "board/inventory/InventoryItemsExecutor.h"
#include "devtools/actions/DebugMethods.h"
#include "driver/Autoplay.h"
#include "driver/Command.h"
#include "driver/LevelPlay.h"
#include "engine/audio/AudioSource.h"
#include "foundation/state/GameStateController.h"
#include "levels/screen/CurrentPlay.h"
#include "puzzle/controller/SelectorLettersController.h"
#include "rewards/weekly_phrases/WeeklyPhrasesController.h"
#include "story/clothes/ClothesGameBoxController.h"
#include "support/Bounded.h"
#include "support/Journey.h"

#include <nlohmann/json.hpp>

namespace VELKO
{
namespace
{
using namespace App;
using namespace Levels;
using LevelPlay::Spell;

class GameplayScreen : public Journey
{
protected:
    // Used as location and as level to mean the last one. It relies on GetLevelItem answering such
    // a large number with the last existing item, whose real indices SkipTo then uses.
    static constexpr int LastLevel = 1000;

    GameplayScreen()
    {
        home.SetPref("_gdpr_accept", 1);
        home.SetBehaviour(R"({"ads": {"no_ad": true}})");
    }

    /// Makes a story level the current one, for a player who has seen every tutorial but the given ones.
    static LevelItem* SkipTo(Driver& game, int location, int level, const std::set<ETutorialStep>& unseen = {})
    {
        // Tutorial steps and levels are changed once the menu is up, when the controllers used
        // below are ready.
        game.Until("Menu/Play");
        // With the default empty set every step is marked as finished, so no tutorial interrupts;
        // a test names the steps that it wants to see.
        for (const ETutorialStep step : EnumValues<ETutorialStep>())
            if (!unseen.contains(step))
                TutorialData::FinishTutorialStep(step);
        LevelsManager& story = *ApplicationController::SimpleLevelsManager();
        LevelItem* item = story.GetLevelItem(location, level);
        // Takes the indices from the item, not from the arguments, which may lie past the end.
        story.OpenLevels(item->LocationIndex, item->LevelIndex, true, true);
        return item;
    }

    // Needs a living controller, so the tests call it after a level has been entered or opened.
    static Words::SelectorLettersController& Level() { return *Words::SelectorLettersController::Instance(); }
    static int Coins() { return ApplicationController::PlayerDataManager()->CoinsCount(); }

    static void SolveAll(Driver& game)
    {
        // ExecuteCompleteWord solves the next word without using an inventory item and returns
        // false when none is left, which ends the loop. Two steps between words let the game take
        // in each one.
        RepeatWhile(
            "completing the level's words", 100,
            [] { return Level().ExecuteCompleteWord(Words::EHintExecuteType::NEXT, EInventoryItem::NONE, true); },
            [&game] { game.Step(2); });
    }

    /// Wins the story's last level, passes its end and plays on from the menu; whether a level came.
    static bool WinTheStoryAndPlayOn(Driver& game)
    {
        SkipTo(game, LastLevel, LastLevel);
        Autoplay::Enter(game);
        SolveAll(game);
        game.Until("LevelEnd/GameEnd");
        // Leaves the ending time to settle before its button is tapped.
        game.Wait(4);
        game.Tap("LevelEnd/Continue");
        game.TapWhenReady("Menu/Play");
        return game.StepUntil([] { return LevelPlay::CurrentLevel() != nullptr; });
    }

    /// Reads dialogues until the level takes input, and gives all that they said.
    static std::string ReadGreeting(Driver& game)
    {
        std::string said;
        game.Until("Narrative/Backdrop");
        // Waits before each look, so a dialogue that is still changing gets time to accept a tap.
        // The loop ends when the backdrop can no longer be tapped.
        for (game.Wait(4); game.CanTap("Narrative/Backdrop"); game.Wait(4))
        {
            // The texts are read before the tap that moves the dialogue on, so each line is
            // gathered while it is still on screen.
            const Json texts = Command::Run(game, "ui")["texts"];
            for (const Json& text : texts)
                if (text["path"].get<std::string>().find("Narrative") != std::string::npos)
                    said += text["text"].get<std::string>() + "\n";
            game.Tap("Narrative/Backdrop");
        }
        return said;
    }
};

// One hint tutorial: the level of location 1 that shows it and the phrases its dialogue must
// contain, in this order.
struct Tutorial
{
    int level;
    std::vector<std::string> phrases;

    // GoogleTest finds this by argument lookup and prints the parameter as "1_3" instead of raw
    // bytes.
    friend void PrintTo(const Tutorial& tutorial, std::ostream* out) { *out << "1_" << tutorial.level; }
};

class HintTutorials : public GameplayScreen, public testing::WithParamInterface<Tutorial>
{
};
} // namespace

TEST_F(GameplayScreen, TheFingerTracesEachWordOfTheFirstLevel)
{
    Run(
        [](Driver& game)
        {
            // The pointing finger is recognised by its trail: while any TrailRenderer exists, a
            // word is being traced.
            const auto isTraced = [] { return FindObjectOfType<TrailRenderer>() != nullptr; };
            Autoplay::Enter(game);
            EXPECT_EQ(game.TextOf("Gameplay/LevelNumber"), "1-1");
            for (const std::u16string& word : LevelPlay::UnsolvedWords())
            {
                EXPECT_TRUE(game.StepUntil(isTraced, 6)) << ToUtf8(word);
                Spell(game, word);
                // The trail must go once the word is spelled. Otherwise the next round would take
                // the old trail for the finger on the next word.
                EXPECT_TRUE(game.StepUntil(std::not_fn(isTraced), 2)) << ToUtf8(word);
            }
            game.Until("LevelEnd/Continue");
        });
}

TEST_F(GameplayScreen, TheFirstLevelsFingerKeepsOutOfTheDragAndWaitsAgainAfterIt)
{
    Run(
        [](Driver& game)
        {
            const auto isTraced = [] { return FindObjectOfType<TrailRenderer>() != nullptr; };
            Autoplay::Enter(game);
            ASSERT_TRUE(game.StepUntil(isTraced, 6));

            // Two letters spell nothing, so the word stays to be traced.
            const std::vector<Vec2> path = LevelPlay::PathOf(LevelPlay::UnsolvedWords().front().substr(0, 2));
            // The press, the move and the release are queued by hand, because the test needs the
            // pointer held down in between. A step after each lets the game handle them one at a
            // time.
            Input::QueueDown(Input::Mouse, Screen::FromWindow(path.front()));
            game.Step();
            Input::QueueMove(Input::Mouse, Screen::FromWindow(path.back()));
            game.Step();
            EXPECT_FALSE(isTraced());
            // Longer than the 3.5 to 4.5 after which the finger returns below, so it must be the
            // held pointer that keeps it away, not the delay.
            game.Wait(5);
            EXPECT_FALSE(isTraced());
            Input::QueueUp(Input::Mouse, Screen::FromWindow(path.back()));
            // Brackets the return: not within the first 3.5 after the release, but within 1 more.
            // This shows that the waiting starts anew when the drag ends.
            EXPECT_FALSE(game.StepUntil(isTraced, 3.5f));
            EXPECT_TRUE(game.StepUntil(isTraced, 1));
        });
}

TEST_P(HintTutorials, GreetTheirOwnLevel)
{
    Run(
        [](Driver& game)
        {
            // Both hint steps stay unseen, so the level's greeting has one to show; all other
            // tutorials are finished.
            SkipTo(game, 1, GetParam().level, {ETutorialStep::Hint_LetterSelect, ETutorialStep::Hint_WordRandom});
            game.TapWhenReady("Menu/Play");
            const std::string said = ReadGreeting(game);
            std::size_t place = 0;
            // Each search starts where the last phrase was found, so in level 3 "one letter" has
            // to come before "Shuffle". A phrase not found leaves npos in place, and the ones
            // after it fail too.
            for (const std::string& phrase : GetParam().phrases)
                EXPECT_NE(place = said.find(phrase, place), std::string::npos) << phrase << " in " << said;
            EXPECT_TRUE(LevelPlay::AcceptsInput());
        });
}

// The generated names, such as Level3, must stay unique, so two entries for the same level need
// another way to name them.
INSTANTIATE_TEST_SUITE_P(FirstLocation, HintTutorials,
                         testing::Values(Tutorial{3, {"one letter", "Shuffle"}}, Tutorial{9, {"any closed cell"}},
                                         Tutorial{16, {"a whole word"}}),
                         [](const auto& test) { return "Level" + std::to_string(test.param.level); });

TEST_F(GameplayScreen, TheWeeklyLetterMarksACrossingAndIsCollectedOnce)
{
    // Lowers the starting level for weekly phrases to the very first, so that level 1_5 qualifies.
    home.SetRemoteConfig(R"({"weekly_phrases_min_level": "1_1"})");
    Run(
        [](Driver& game)
        {
            LevelItem* level = SkipTo(game, 1, 5);
            // Replaces the level's content before it is opened, so the grid is built from three
            // words known to cross. The stored seed belonged to the former words and is dropped
            // with them.
            level->Letters = u"ACHRT";
            level->Words = {u"CHART", u"HAT", u"ARCH"};
            level->Seed.reset();
            Autoplay::Enter(game);
            // Removes special cells placed at the level's start, which could otherwise sit on the
            // letter about to be marked.
            Level().DeactivateSpecialCells();
            Board::UIBaseWordsGrid& grid = *Level().CurrentWordsGrid();
            const auto phrases = Rewards::WeeklyPhrasesController::Instance();
            const auto marked = phrases->WeeklyPhraseLetterCell();
            ASSERT_TRUE(marked);

            // The first word laid out meets its crossing before the other word does.
            const auto& [word, cells] = *grid.CurrentWords().begin();
            const auto crossing = std::ranges::find_if(cells, [](auto cell) { return cell->UsedWords().size() > 1; });
            ASSERT_NE(crossing, cells.end());
            marked->Word = word;
            // LetterId is the position within the word: a crossing on the third cell gives 2.
            marked->LetterId = crossing - cells.begin();
            marked->Skipped = false;
            // The mark was moved after the grid had been built, so the cells are set again, with
            // no saved state, for the crossing to turn sweet.
            grid.SetCellsWithState(level, {});
            EXPECT_TRUE((*crossing)->IsSweet());

            Spell(game, word);
            game.TapWhenReady("Cells/Collect");
            // Repeats the word while its collected letter is still in flight, the moment at which
            // a second offer could appear.
            grid.ShowWordAlreadyExist(word);
            EXPECT_FALSE(game.CanTap("Cells/Collect")) << "while the letter flies";
        });
}

TEST_F(GameplayScreen, ACellTakesOneItemOnly)
{
    Run(
        [](Driver& game)
        {
            SkipTo(game, 1, 5);
            Autoplay::Enter(game);
            Level().DeactivateSpecialCells();
            Board::UIBaseWordsGrid& grid = *Level().CurrentWordsGrid();
            const std::u16string word = Level().GetSortedWords().front();
            // An item id of 0 is refused even on a free cell; the two calls after it cover a real
            // item on a free cell and on a taken one.
            EXPECT_FALSE(grid.ActivateSpecialCell(static_cast<ECellItemId>(0), word, 0));
            EXPECT_TRUE(grid.ActivateSpecialCell(ECellItemId::PRESENT_BOX, word, 0));
            const auto* present = grid.GetSpecialItem(grid.GetLetterCell(word, 0));
            EXPECT_FALSE(grid.ActivateSpecialCell(ECellItemId::BUMBLEBEE, word, 0));
            // The refused item must leave the first in place, so the pointer is compared, not just
            // whether some item is there.
            EXPECT_EQ(grid.GetSpecialItem(grid.GetLetterCell(word, 0)), present);
        });
}

TEST_F(GameplayScreen, ALongStreakFallsBackToThePlainSound)
{
    Run(
        [](Driver& game)
        {
            // Finds a sound by looking for an AudioSource that holds the same clip. This works as
            // long as Load gives an equal clip for the same name.
            const auto isPlaying = [](std::string_view name) {
                return std::ranges::count(FindObjectsOfType<AudioSource>(), AudioClip::Load(name), &AudioSource::Clip) >
                       0;
            };
            SkipTo(game, 1, 10);
            Autoplay::Enter(game);
            // A streak of 4 has a numbered sound of its own, while 11 lies beyond them and has to
            // use the one without a number.
            for (const auto& [streak, sound] : {std::pair(4, "word_success4"), {11, "word_success"}})
            {
                // Set to one less, since the word spelled next adds one: 3 becomes 4 and 10
                // becomes 11.
                Level().SetStreakWords(streak - 1);
                Spell(game, LevelPlay::UnsolvedWords().front());
                EXPECT_EQ(Level().StreakWords(), streak);
                EXPECT_TRUE(isPlaying(sound)) << sound;
                game.Wait(4);
            }
        });
}

TEST_F(GameplayScreen, AHintWithNothingLeftToOpenIsFree)
{
    Run(
        [](Driver& game)
        {
            SkipTo(game, 1, 5);
            Autoplay::Enter(game);
            const auto inventory = Board::InventoryController::Instance();
            inventory->Increment(EInventoryItem::LETTER_NEXT);
            game.Wait(2);
            // A hint may be paid with an item or with coins, so both are compared; a charge on
            // either side changes the pair.
            const auto wealth = [&] { return std::pair(Coins(), inventory->GetCount(EInventoryItem::LETTER_NEXT)); };
            const auto before = wealth();

            // Every letter that is still closed has an effect on its way.
            RepeatWhile("opening random letters", 500,
                        [] { return Board::InventoryItemsExecutor::Execute(EInventoryItem::LETTER_RANDOM, false); });
            // No step runs between the openings, so their effects are still in flight: nothing is
            // left to choose, yet the level is not complete. This is the state in which the hint
            // is tapped.
            ASSERT_FALSE(Level().IsAllCompleted());
            game.Tap("NextLetter/Button");
            EXPECT_EQ(wealth(), before);
        });
}

TEST_F(GameplayScreen, ALocationsLastLevelLeadsToTheLocation)
{
    Run(
        [](Driver& game)
        {
            const LevelItem* level = SkipTo(game, 1, LastLevel);
            Autoplay::Enter(game);
            SolveAll(game);
            game.Wait(3);
            // A dialogue may greet the player on the location; it is read if present, but the test
            // does not demand one.
            if (game.Sees("Narrative/Backdrop"))
                ReadGreeting(game);
            EXPECT_TRUE(level->IsCompleted());
            EXPECT_EQ(GameStateController::CurrentState(), EGameState::Location);
            // The usual end screen with its Continue button must not appear here, as the location
            // takes its place.
            EXPECT_FALSE(game.Sees("LevelEnd/Continue"));
        });
}

TEST_F(GameplayScreen, ALevelThatOpensOnItsLocationCanStillBePlayed)
{
    home.SetRemoteConfig(R"({"game_show_location_on_level_start": "true"})");
    Run(
        [](Driver& game)
        {
            const LevelItem* level = SkipTo(game, 1, 5);
            game.TapWhenReady("Menu/Play");
            ASSERT_TRUE(game.StepUntil([] { return GameStateController::CurrentState() == EGameState::Location; }));
            // Starts from the location this time, so entering has to lead down to the level that
            // was opened there.
            Autoplay::Enter(game);
            EXPECT_EQ(LevelPlay::CurrentLevel(), level);
            Spell(game, LevelPlay::UnsolvedWords().front());
            // One word fewer than the level holds proves that the spelled word was accepted, not
            // merely that the screen was shown.
            EXPECT_EQ(LevelPlay::UnsolvedWords().size(), level->GameWords().size() - 1);
        });
}

TEST_F(GameplayScreen, AutoUpgradesFinishTheLocationAndGoOnToTheNext)
{
    home.SetRemoteConfig(R"({"location_auto_upgrade_enable": "true"})");
    Run(
        [](Driver& game)
        {
            const LocationItem* location = SkipTo(game, 1, LastLevel)->LevelLocation();
            PlayerPrefsManager::SetBool(EPlayerPrefsKey::auto_upgrades_enabled, "1", true, EPrefsScope::Global);
            Autoplay::Enter(game);
            // Hands over stars worth the whole location before the win, so the automatic upgrades
            // at the level's end can pay for everything that is left.
            ApplicationController::PlayerDataManager()->ChangeScoreCount(location->GetAllScore(), true);
            SolveAll(game);
            game.Until("LevelEnd/Continue");
            EXPECT_TRUE(location->UpgradesItem()->AllUpgradesAreDone());
            EXPECT_EQ(CurrentPlay::Stars(), 0);
            // With the location finished, entering again must go on to the first level of location
            // 2.
            Autoplay::Enter(game);
            EXPECT_EQ(LevelPlay::CurrentLevel()->LevelIndexString(), "2_1");
        });
}

TEST_F(GameplayScreen, TheStorysLastLevelEndsTheGameAndFreePlayFollows)
{
    Run(
        [](Driver& game)
        {
            ASSERT_TRUE(WinTheStoryAndPlayOn(game));
            EXPECT_EQ(LevelPlay::CurrentLevel()->LocationType(), ELocationType::FreeGame);
        });
}

TEST_F(GameplayScreen, FreePlayStartsOverWhenAKillCameBetweenItsLastLevelAndTheRestart)
{
    Run(
        [this](Driver& game)
        {
            ASSERT_TRUE(WinTheStoryAndPlayOn(game));

            // Free play has its own level manager, separate from the story's that SkipTo uses, so
            // its last level is opened by hand.
            LevelsManager& freePlay = *ApplicationController::GetLevelManager(ELocationType::FreeGame);
            LevelItem* last = freePlay.GetLastGameLevelItem();
            freePlay.OpenLevels(last->LocationIndex, last->LevelIndex, false, true);
            ApplicationController::Instance()->OpenGameScreen(last);
            // The level opened before is current until the screen changes; without this wait
            // SolveAll could solve the wrong one.
            ASSERT_TRUE(game.StepUntil([last] { return LevelPlay::CurrentLevel() == last; }));
            // Won under the greeting, which would lead into an event.
            game.Wait(3);
            SolveAll(game);
            // The win is stored; free play has not started over yet.
            ASSERT_TRUE(game.StepUntil([] { return LevelPlay::CurrentLevel()->IsCompleted(); }));
            // One step after the win was seen, the run is killed, so that the restart of free
            // play, which comes later, does not happen in this run.
            game.Step();
            Kill();
        });
    Run(
        [](Driver& game)
        {
            game.TapWhenReady("Menu/Play");
            ASSERT_TRUE(game.StepUntil([] { return LevelPlay::CurrentLevel() != nullptr; }));
            // The second run finds the last level already won and has to begin again at the first
            // instead of offering the finished one.
            EXPECT_EQ(LevelPlay::CurrentLevel()->LevelIndexString(), "0_1");
        });
}

TEST_F(GameplayScreen, AReturningPlayersOfferWaitsOutTheDialogueThatSendsThePlayerToTheLocation)
{
    static constexpr int DaysAway = 4;
    // Caps the tapping, so a dialogue that never ends fails at the waits below instead of looping
    // for ever.
    static constexpr int MostTaps = 30;
    const auto inDialogue = [] { return GameStateController::Instance()->InNarrative.IsActive(); };
    const auto toMenu = [](Driver& game)
    {
        game.TapWhenReady("OpenSettings");
        game.TapWhenReady("Settings/Menu");
    };
    const auto solve = [](Driver& game)
    {
        // A failed ASSERT leaves just this lambda; the journey that called it goes on to its next
        // step.
        ASSERT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));
        for (const std::u16string& word : LevelPlay::UnsolvedWords())
        {
            Spell(game, word);
            game.Wait(1);
        }
        // The buttons take taps once the stars have been counted.
        game.Until("LevelEnd/Continue");
        game.Wait(4);
    };

    // This run merely stores progress. The two steps left unseen are the ones that later send the
    // player to the location.
    Run(
        [](Driver& game) {
            SkipTo(game, 1, 1, {ETutorialStep::FirstUpgradeNarrative, ETutorialStep::SwipeToLocation});
        });
    // Moving the start clock between the runs makes the second launch look like a return after
    // four days.
    options.clock = options.clock.AddDays(DaysAway);
    Run(
        [&](Driver& game)
        {
            // A glance at another app keeps the next visit to the menu from counting as a return.
            game.Until("Menu/Play");
            game.Pause();
            game.Resume();
            game.TapWhenReady("Menu/Play");
            solve(game);
            toMenu(game);

            // The second level start after the days away greets with the way to the location.
            game.TapWhenReady("Menu/Play");
            // This greeting takes the level start, so the offer has to hold back until a later
            // one.
            ASSERT_TRUE(game.StepUntil(inDialogue));
            for (int taps = 0; taps < MostTaps && inDialogue(); ++taps)
            {
                game.Tap("Narrative/Backdrop");
                game.Wait(0.7f);
            }
            game.Until("SwipeFinger");
            // The finger now asks for a swipe; an offer opening here would cover it and block the
            // way.
            EXPECT_FALSE(game.Sees("Special/Close"));
            // A drag along the middle from 0.6 to 0.2 of the screen's height leads from the level
            // to the location.
            game.Drag(game.ScreenSize() * Vec2(0.5f, 0.6f), game.ScreenSize() * Vec2(0.5f, 0.2f));
            game.Wait(1.5f);
            EXPECT_EQ(GameStateController::CurrentState(), EGameState::Location);
            game.UntilGone("Narrative/Backdrop");

            // The offer takes the next level start that nothing else greets.
            toMenu(game);
            game.TapWhenReady("Menu/Play");
            game.TapWhenReady("Special/Close");
            game.UntilGone("Special/Close");
            EXPECT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));
        });
}
TEST_F(GameplayScreen, AReturningPlayersOfferOpensOverALevelWithAPresentOnceTheLevelTakesInput)
{
    static constexpr int DaysAway = 3;
    Run(
        [](Driver& game)
        {
            SkipTo(game, 3, 4);
            ApplicationController::SimpleLevelsManager()->Initialize();
        });
    options.clock = options.clock.AddDays(DaysAway);
    Run(
        [](Driver& game)
        {
            game.Until("Menu/Play");
            game.Pause();
            game.Resume();
            game.TapWhenReady("Menu/Play");
            // The present shows on the first visit already. The level is then left unsolved, so
            // that the next start meets the same present again.
            game.Until("Present/Box");
            game.TapWhenReady("OpenSettings");
            game.TapWhenReady("Settings/Menu");

            // The second level start after the days away, on the same level and its present.
            game.TapWhenReady("Menu/Play");
            game.Until("Present/Box");
            game.TapWhenReady("Special/Close");
            game.UntilGone("Special/Close");
            // Once the offer is closed, the level below it must take input again, or the word with
            // the present could not be spelled.
            ASSERT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));
            // The controller's letter cell names the word that holds the present; solving it has
            // to open the crate.
            Spell(game, Story::ClothesGameBoxController::Instance()->LetterCell()->word);
            game.Until("ClothesSelector/Crate");
        });
}

TEST_F(GameplayScreen, ALocationFinishedBeforeItsLastLevelKeepsItsControls)
{
    const auto swipeUp = [](Driver& game)
    {
        game.Drag(game.ScreenSize() * Vec2(0.5f, 0.6f), game.ScreenSize() * Vec2(0.5f, 0.2f));
        game.Wait(1.5f);
    };
    Run(
        [&](Driver& game)
        {
            // Renovated while the location still has levels to play.
            LocationItem* location = SkipTo(game, 1, 2)->LevelLocation();
            // Upgrades everything while the player is still at level 2, which separates a finished
            // location from a finished set of levels.
            DevTools::DebugMethods::UpgradeLocation(location, true);
            location->SaveState();
            Autoplay::Enter(game);
            swipeUp(game);
            game.TapWhenReady("LocationUI/Finish");
            Autoplay::Enter(game);
            // After Finish the story goes on inside location 1, at 1_3, instead of jumping to the
            // next location.
            EXPECT_EQ(LevelPlay::CurrentLevel()->LevelIndexString(), "1_3");

            swipeUp(game);
            EXPECT_EQ(GameStateController::CurrentState(), EGameState::Location);
            // The button was used once already; it has to be offered again on a later visit, or
            // the player would have no way on from there.
            EXPECT_TRUE(game.CanTap("LocationUI/Finish"));
        });
}
TEST_F(GameplayScreen, APresentAndAPhraseLetterChosenForAResumedLevelLandOnClosedLetters)
{
    // Both features start at 3_5, one level after the one played here, so the first run opens
    // without a present or a phrase letter.
    home.SetRemoteConfig(R"({"clothes_min_level": "3_5", "weekly_phrases_min_level": "3_5"})");
    Run(
        [](Driver& game)
        {
            SkipTo(game, 3, 4);
            Autoplay::Enter(game);
            const std::vector<std::u16string> words = LevelPlay::UnsolvedWords();
            // A present is not offered on the last word left.
            for (auto word = words.begin(); word + 2 < words.end(); ++word)
                Spell(game, *word);
            game.Wait(2);
        });
    // Both come in while the level is half solved.
    home.SetRemoteConfig(R"({"clothes_min_level": "1_1", "weekly_phrases_min_level": "1_1"})");
    Run(
        [](Driver& game)
        {
            // Enters by the menu without SkipTo, so the half-solved level is resumed from what the
            // first run stored.
            game.TapWhenReady("Menu/Play");
            game.Until("Present/Box");
            ASSERT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));
            ASSERT_EQ(LevelPlay::UnsolvedWords().size(), 2u);

            const auto& present = Story::ClothesGameBoxController::Instance()->LetterCell();
            const auto& phrase = Rewards::WeeklyPhrasesController::Instance()->WeeklyPhraseLetterCell();
            ASSERT_TRUE(present && phrase);
            // Solved words have opened letters, also where they cross the remaining two. An item
            // placed on such a letter could not be uncovered any more, so both must lie on closed
            // ones.
            EXPECT_FALSE(Level().GetLetterCell(present->word, present->letterId)->IsOpened());
            EXPECT_FALSE(Level().GetLetterCell(phrase->Word, phrase->LetterId)->IsOpened());

            Spell(game, present->word);
            game.Until("ClothesSelector/Crate");
        });
}
TEST_F(GameplayScreen, ALevelWhoseLocationShowsFirstStartsWhenThePlayerComesDownToIt)
{
    home.SetRemoteConfig(R"({"game_show_location_on_level_start": "true"})");
    // The direction decides the way: from 0.3 to 0.7 goes down to the level, from 0.6 to 0.2 back
    // up to the location.
    const auto swipe = [](Driver& game, float fromY, float toY)
    {
        game.Drag(game.ScreenSize() * Vec2(0.5f, fromY), game.ScreenSize() * Vec2(0.5f, toY));
        game.Wait(1.5f);
    };
    const auto inDialogue = [] { return static_cast<bool>(GameStateController::Instance()->InNarrative); };
    Run(
        [&](Driver& game)
        {
            SkipTo(game, 1, 3);
            game.TapWhenReady("Menu/Play");
            game.TapWhenReady("LevelIntro/Skip");
            game.UntilGone("LevelIntro/Skip");
            ASSERT_TRUE(game.StepUntil([] { return GameStateController::CurrentState() == EGameState::Location; }));
            // The hint tutorial of level 3 is finished for this player, so the forced one is what
            // must wait here; it may not open over the location.
            EXPECT_FALSE(game.StepUntil(inDialogue, 3)) << "nothing greets the player on the location";
            EXPECT_FALSE(Board::UIHintNextLetterButton::UsedForceTutorial());

            swipe(game, 0.3f, 0.7f);
            ASSERT_TRUE(game.StepUntil(inDialogue, 3));
            EXPECT_TRUE(Board::UIHintNextLetterButton::UsedForceTutorial());
            // The condition itself waits up to 2 for a dialogue, so a short gap between two of
            // them does not end the reading too early.
            RepeatWhile(
                "reading the dialogue", 100, [&] { return game.StepUntil(inDialogue, 2); },
                [&game]
                {
                    game.Tap(game.ScreenSize() / 2.0f);
                    game.Wait(0.7f);
                });
            ASSERT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));

            // Once: back up and down again, the level goes on without a second greeting.
            swipe(game, 0.6f, 0.2f);
            swipe(game, 0.3f, 0.7f);
            // Waits as long as was allowed for the first greeting, so a repeated one would have
            // had time to appear.
            EXPECT_FALSE(game.StepUntil(inDialogue, 3));
            EXPECT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));
        });
}
} // namespace VELKO
