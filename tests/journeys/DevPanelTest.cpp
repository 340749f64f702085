/*
 * Drives the developer panel inside a running game and checks what its controls do to the menu,
 * the level, the preferences and the top bar. Each test hands a script to Run and acts through the
 * Driver; Press is the usual path, as it opens the panel, scrolls to a control and reports whether
 * it could be tapped. A test gets the panel either by tapping the four corners on the menu or by
 * calling StartInDeveloperMode before Run. The parameterised suites repeat one script for each
 * control, language or group.
 */
#include "devtools/panel/DevPanel.h"
#include "app/localization/LocalizationManager.h"
#include "app/player/PlayerDataManager.h"
#include "app/root/ApplicationController.h"
#include "app/scenes/ScenesController.h"
#include "devtools/actions/DebugMethods.h"
#include "devtools/mode/DebugProperties.h"
#include "devtools/mode/DevUI.h"
#include "driver/Autoplay.h"
#include "driver/LevelPlay.h"
#include "engine/gui/GuiView.h"
#include "foundation/helpers/GameConstants.h"
#include "levels/screen/CurrentPlay.h"
#include "support/Journey.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <set>

namespace VELKO
{
namespace
{
using DevTools::DevUI;
using DevTools::EDevGroup;
using namespace Levels;

class DeveloperPanel : public Journey
{
protected:
    // The constructor runs before the test body, so each game the test starts finds this
    // preference already stored.
    DeveloperPanel() { home.SetPref("_gdpr_accept", 1); }
    // Call it before Run. The tests that use it go straight into a level and on to Press without
    // tapping the corners.
    void StartInDeveloperMode()
    {
        home.WriteFile(std::string("files/") + DevTools::DebugProperties::ENABLE_BY_DEFAULT_FILE_NAME, "");
    }
};

// The heights are fractions of the screen, so 0.1 to 0.9 drags over 80% of it. The drag keeps to
// the left edge, at 0.5% of the width.
void Scroll(Driver& game, float fromY, float toY)
{
    game.Drag(game.ScreenSize() * Vec2(0.005f, fromY), game.ScreenSize() * Vec2(0.005f, toY), 0.05f);
    game.Step(2);
}

/// Opens the panel if need be, and scrolls to the control. False when it is grey or absent.
bool Press(Driver& game, const std::string& name)
{
    // Bounds the search to eight drags: pages 0 to 3 go one way and pages 4 to 7 go back, so a
    // control on either side of the present scroll position is found. A control that can be tapped
    // already costs no drag.
    constexpr int MostPages = 4;
    const std::string target = "DevPanel/" + name;
    // The panel may still be open from an earlier press, and then there is no Open button to wait
    // for.
    if (!DevUI::IsPanelOpen())
        game.TapWhenReady("DevPanel/Open");
    game.Step(3);
    for (int page = 0; page < 2 * MostPages && !game.CanTap(target); ++page)
        page < MostPages ? Scroll(game, 0.1f, 0.9f) : Scroll(game, 0.9f, 0.1f);
    // A grey control gets here just as an absent one does, after all eight drags, so false does
    // not tell the two apart.
    if (!game.CanTap(target))
        return false;
    game.Tap(target);
    game.Step(3);
    return true;
}

/// The names of the controls that the chosen group declares, from the top.
std::vector<std::string> Controls()
{
    // Needs the panel to be open, since the view that is found is used at once.
    auto controls = FindObjectOfType<GuiView>()->Owner()->GetComponentsInChildren<GuiControl>();
    // Sorts by the upper anchor, highest first. The sort is stable, so controls with equal anchors
    // keep the order in which they were found.
    std::ranges::stable_sort(controls, std::greater(),
                             [](const GuiControl* control) { return control->Owner()->AnchorMax().y; });
    std::vector<std::string> names;
    for (const GuiControl* control : controls)
        names.push_back(control->Owner()->Name());
    return names;
}

// Completes one level by the debug method and waits until the next takes input. A failed ASSERT in
// here leaves only this helper; the script that called it runs on.
void EnterSecondLevel(Driver& game)
{
    game.Until("Menu/Play");
    Journey::SkipTutorials();
    DevTools::DebugMethods::CompleteNextLevels(1);
    ASSERT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));
}

TEST_F(DeveloperPanel, OnlyTheActivatorRevealsItAndDisableHidesItAgain)
{
    Run(
        [](Driver& game)
        {
            game.Until("Menu/Play");
            // Gives the panel time to turn up uninvited. Without the wait the next check could
            // pass merely by looking too early.
            game.Wait(2);
            EXPECT_FALSE(game.Sees("DevPanel"));
            for (const char* corner : {"CornerA", "CornerB", "CornerC", "CornerD"})
                game.Tap(corner);
            game.Until("DevPanel/Open");
            EXPECT_TRUE(game.Sees("DevPanel/1_1"));

            // Read before the press, so the expected value is relative: a player with 100 coins
            // must have 10099 stored afterwards.
            const int coins = App::ApplicationController::PlayerDataManager()->CoinsCount();
            ASSERT_TRUE(Press(game, "GAME"));
            EXPECT_FALSE(game.CanTap("Menu/Play"));
            // No level is being played on the menu, so completing one must be refused.
            EXPECT_FALSE(Press(game, "Complete_Lvl"));
            EXPECT_TRUE(Press(game, "Add_coins"));
            EXPECT_EQ(game.Pref("_coins"), coins + 9999);
            EXPECT_TRUE(Press(game, "Unlim_Coins"));
            // The control that worked before the switch must be refused once coins are unlimited.
            EXPECT_FALSE(Press(game, "Add_coins"));

            // A deliberate error gives the log console a row to show. The row is looked up by its
            // text with underscores for the spaces.
            Log::Error("Mind the gap");
            game.Stats();
            Press(game, "APP");
            Press(game, "Show_Log_Console");
            EXPECT_TRUE(game.Sees("DevPanel/Mind_the_gap"));
            Press(game, "Back");

            EXPECT_TRUE(Press(game, "Disable"));
            EXPECT_FALSE(game.Sees("DevPanel"));
            EXPECT_TRUE(game.CanTap("Menu/Play"));
        });
}

// Five quick taps clear the saved level. The first four do nothing, the pause ends that run, four
// more do nothing either, and the fifth of the new run, the ninth in all, clears it.
TEST_F(DeveloperPanel, QuickTapsAtTheTopOfTheMenuClearTheLevelInProgressInDeveloperModeAlone)
{
    // Static, so the lambda below can use it without capturing it.
    static constexpr const char* SavedLevel = "en_last_saved_level_state";
    Run(
        [](Driver& game)
        {
            EnterSecondLevel(game);
            LevelPlay::Spell(game, LevelPlay::UnsolvedWords().front());
            game.Wait(1);
            // Makes sure there is a saved level to lose; otherwise the null check at the end would
            // prove nothing.
            ASSERT_FALSE(game.Pref(SavedLevel).is_null());
            game.TapWhenReady("OpenSettings");
            game.TapWhenReady("Settings/Menu");
            game.Until("Menu/Play");
            game.Wait(2);
            EXPECT_FALSE(game.Sees("Helpers/ClearLevel"));

            for (const char* corner : {"CornerA", "CornerB", "CornerC", "CornerD"})
                game.Tap(corner);
            game.Until("Helpers/ClearLevel");
            const auto tap = [&game](int times)
            {
                for (int tap = 0; tap < times; ++tap)
                    game.Tap("Helpers/ClearLevel");
            };
            tap(4);
            EXPECT_FALSE(game.Pref(SavedLevel).is_null());
            // Too slow: the run starts again with the next tap.
            game.Wait(3.5f);
            tap(4);
            EXPECT_FALSE(game.Pref(SavedLevel).is_null());
            tap(1);
            EXPECT_TRUE(game.Pref(SavedLevel).is_null());
        });
}

TEST_F(DeveloperPanel, AStarterKitOpenedWithoutItsWindowShowsNoEmptyCountdown)
{
    Run(
        [](Driver& game)
        {
            game.Until("Menu/Play");
            for (const char* corner : {"CornerA", "CornerB", "CornerC", "CornerD"})
                game.Tap(corner);
            game.Until("DevPanel/Open");
            ASSERT_TRUE(Press(game, "UI"));
            ASSERT_TRUE(Press(game, "Starter_Kit"));
            game.Until("StarterKit/Close");
            game.Wait(1);
            EXPECT_FALSE(game.Sees("StarterKit/Timer"));
        });
}

// Presses each switch twice: the first press must show 9999 on the top bar, the second must bring
// back the count read at the start.
TEST_F(DeveloperPanel, TheUnlimitedSwitchesShowOnTheTopBarBothWays)
{
    StartInDeveloperMode();
    Run(
        [](Driver& game)
        {
            EnterSecondLevel(game);
            // Both counts are taken before a switch is touched, and as text, because they are
            // compared with the labels.
            const std::string coins = std::to_string(App::ApplicationController::PlayerDataManager()->CoinsCount());
            const std::string stars = std::to_string(CurrentPlay::Stars());
            ASSERT_TRUE(Press(game, "GAME"));
            const struct
            {
                const char* control;
                const char* label;
                std::string count;
            } switches[] = {{"Unlim_Coins", "TopBar/SafeArea/Bar/Coins/Label", coins},
                            {"Unlim_Stars", "TopBar/SafeArea/Bar/Score/Label", stars}};
            // The name streamed after each check tells which switch failed.
            for (const auto& [control, label, count] : switches)
            {
                ASSERT_TRUE(Press(game, control));
                game.Wait(2);
                EXPECT_EQ(game.TextOf(label), "9999") << control;
                ASSERT_TRUE(Press(game, control));
                game.Wait(2);
                EXPECT_EQ(game.TextOf(label), count) << control;
            }
        });
}

TEST_F(DeveloperPanel, TheLevelGridFollowsTheCurrentLocation)
{
    StartInDeveloperMode();
    Run(
        [](Driver& game)
        {
            EnterSecondLevel(game);
            Press(game, "LOCATION");
            Press(game, "Levels_choose:");
            // The two presses above are not asserted; if either missed, its effect would be
            // lacking here.
            ASSERT_TRUE(Press(game, "Next_Location"));
            game.Wait(5);
            // The same button stands for level 3 of whichever location the grid shows. Had the
            // grid stayed behind after the move, the index would not begin with 2.
            ASSERT_TRUE(Press(game, "3"));
            game.Wait(5);
            EXPECT_EQ(CurrentPlay::Level()->LevelIndexString(), "2_3");
        });
}

TEST_F(DeveloperPanel, TheMailLinkSendsTheProgressToSupport)
{
    StartInDeveloperMode();
    Run(
        [this](Driver& game)
        {
            EnterSecondLevel(game);
            Press(game, "SDKs");
            Press(game, "Dynamic_Links:");
            ASSERT_TRUE(Press(game, "Send_Mail"));
            game.Wait(1);
            // The home folder's object records the calls made to the links service, so the mail
            // can be checked without opening it. Exactly one call also rules out a link opened
            // twice.
            ASSERT_EQ(home.CallCount("links", "open"), 1);
            const std::string url = home.Calls("links", "open").back()["url"];
            EXPECT_TRUE(url.starts_with("mailto:support@")) << url;
            EXPECT_THAT(url, testing::Not(testing::HasSubstr("question"))) << "the progress, not the player's letter";
        });
}

// False while two scenes overlap or none is loaded. The size is tested first, so front is not
// reached on an empty list.
bool OnlyScene(std::string_view name)
{
    const std::vector<Scene*> scenes = SceneManager::Scenes();
    return scenes.size() == 1 && scenes.front()->Name() == name;
}

// Both conditions are needed: the menu can be the only scene while a load is still under way.
bool OnTheMenu()
{
    return !App::ScenesController::IsLoading() && OnlyScene(GameConstants::MenuScene);
}

// Stops when the Open button shows, so the panel is available but still closed.
void EnterDeveloperModeOnTheMenu(Driver& game)
{
    game.Until("Menu/Play");
    for (const char* corner : {"CornerA", "CornerB", "CornerC", "CornerD"})
        game.Tap(corner);
    game.Until("DevPanel/Open");
}

// The parameter is the name of the control to press, without the leading DevPanel/.
class DeveloperPanelDuringALoad : public DeveloperPanel, public testing::WithParamInterface<const char*>
{
};

/// Pressed while the menu's Play loads the level, each of these still ends on the menu, and from there on a level.
TEST_P(DeveloperPanelDuringALoad, AClearOrAReloadEndsOnTheMenu)
{
    Run(
        [](Driver& game)
        {
            EnterDeveloperModeOnTheMenu(game);
            game.Tap("Menu/Play");
            // The two short waits put the press about half a second after Play. Plain taps are
            // used because the steps and scrolling inside Press would shift that moment.
            game.Wait(0.2f);
            game.Tap("DevPanel/Open");
            game.Wait(0.3f);
            // If the load were already over, the case would pass without testing a press during
            // it.
            ASSERT_TRUE(App::ScenesController::IsLoading());
            game.Tap(std::string("DevPanel/") + GetParam());

            ASSERT_TRUE(game.StepUntil(OnTheMenu, 20));
            // Reaching the menu is not enough: entering a level from it shows that the interrupted
            // load left nothing blocked.
            Autoplay::Enter(game);
            EXPECT_TRUE(LevelPlay::AcceptsInput());
        });
}

INSTANTIATE_TEST_SUITE_P(, DeveloperPanelDuringALoad,
                         testing::Values("Clear_Prefs", "Clear_Full", "Reload", "Reload_Force"),
                         [](const auto& test)
                         {
                             // Underscores are best kept out of GoogleTest names, so Clear_Full
                             // becomes ClearFull.
                             std::string name = test.param;
                             std::erase(name, '_');
                             return name;
                         });

class DeveloperPanelLanguageDuringALoad : public DeveloperPanel, public testing::WithParamInterface<ELanguage>
{
};

/// The language grid clears the progress as Clear Full does; chosen in the scene between the menu and the level, it
/// still ends on the menu, in the language chosen.
TEST_P(DeveloperPanelLanguageDuringALoad, EndsOnTheMenuInTheLanguageChosen)
{
    Run(
        [](Driver& game)
        {
            const std::string language = "DevPanel/" + EnumName(GetParam());
            EnterDeveloperModeOnTheMenu(game);
            game.Tap("Menu/Play");
            // A single step, since the scene wanted below lies early in the load and a longer wait
            // could run past it.
            game.Step();
            game.Tap("DevPanel/Open");
            // The scrolling is done before the scene is awaited, so the tap can follow at once
            // when it arrives.
            for (int page = 0; page < 4 && !game.CanTap(language); ++page)
                Scroll(game, 0.9f, 0.1f);
            ASSERT_TRUE(game.StepUntil([] { return OnlyScene(GameConstants::EmptyScene); }));
            game.Tap(language);

            ASSERT_TRUE(game.StepUntil(OnTheMenu, 20));
            EXPECT_EQ(App::LocalizationManager::CurrentLanguage(), GetParam());
            Autoplay::Enter(game);
            EXPECT_TRUE(LevelPlay::AcceptsInput());
        });
}

INSTANTIATE_TEST_SUITE_P(, DeveloperPanelLanguageDuringALoad, testing::Values(ELanguage::Russian, ELanguage::Spanish),
                         [](const auto& test) { return EnumName(test.param); });

class DeveloperPanelGroup : public DeveloperPanel, public testing::WithParamInterface<EDevGroup>
{
};

TEST_P(DeveloperPanelGroup, EveryEnabledControlActsWithoutAnException)
{
    StartInDeveloperMode();
    Run(
        [](Driver& game)
        {
            // Turns each logged exception into a test failure. It is added before the level is
            // entered, so exceptions during loading count too.
            Log::OnMessage().Add(nullptr, [](ELogType type, const std::string& message)
                                 { EXPECT_NE(type, ELogType::Exception) << message; });
            EnterSecondLevel(game);
            ASSERT_TRUE(Press(game, EnumName(GetParam())));

            // Names entered here count as visited and are not pressed. Close and Disable would end
            // the walk by taking the panel away.
            std::set<std::string> visited = {"Sections", "Close", "Disable", "Show_Log_Console"};
            // These are open from the start; the two of the application stand under titles of the same text.
            visited.insert({"Debug_Log:", "Write_Log:", "App_Control:_2", "App_language:_2",
                            "Game_Helper:", "Location_Upgrades:"});
            // Pressing a group would lead out of the one under test.
            for (const EDevGroup group : EnumValues<EDevGroup>())
                visited.insert(EnumName(group));

            int pressed = 0;
            // The controls are listed afresh in each round, because a press can change what the
            // group shows. The walk ends when a round finds no new name.
            for (bool foundNew = true; foundNew;)
            {
                const auto names = Controls();
                // The search marks names as it goes and stops at the first new one. With A visited
                // and A, B, C listed, B is inserted and chosen, and C waits for the next round.
                const auto next =
                    std::ranges::find_if(names, [&](const std::string& name) { return visited.insert(name).second; });
                foundNew = next != names.end();
                // A grey control stays marked although it was not pressed, so it is not tried
                // again and the loop cannot hang on it.
                if (foundNew && Press(game, *next))
                {
                    SCOPED_TRACE(*next);
                    ++pressed;
                    // Late effects surface during this wait, while the trace still names the
                    // control that caused them.
                    game.Wait(4);
                }
            }
            // Guards against a walk that ended early and so met no exception.
            EXPECT_GT(pressed, 10);
            // Some controls print their answers as errors.
            game.Stats();
        });
}

INSTANTIATE_TEST_SUITE_P(, DeveloperPanelGroup, testing::ValuesIn(EnumValues<EDevGroup>()),
                         [](const auto& test) { return EnumName(test.param); });
} // namespace
} // namespace VELKO

namespace VELKO
{
namespace
{
/// A player who opened the panel by the hidden corners and wandered into it: `enter` closes it and reaches a level.
TEST_F(DeveloperPanel, EnterLeavesThePanelWhereverThePlayerLeftIt)
{
    for (const bool inTheConsole : {true, false})
    {
        SCOPED_TRACE(inTheConsole ? "in the log console" : "in a group scrolled down");
        Run(
            [inTheConsole](Driver& game)
            {
                game.Until("Menu/Play");
                game.Wait(2);
                for (const char* corner : {"CornerA", "CornerB", "CornerC", "CornerD"})
                    game.Tap(corner);
                game.Until("DevPanel/Open");
                ASSERT_TRUE(Press(game, inTheConsole ? "Show_Log_Console" : "GAME"));
                // Runs for the group alone; in the console the condition is false from the start.
                for (int page = 0; !inTheConsole && page < 4; ++page)
                    Scroll(game, 0.9f, 0.1f);
                // Close has to be out of reach, or Enter would have nothing harder to do than tap
                // it.
                ASSERT_FALSE(game.CanTap("DevPanel/Close"));

                Autoplay::Enter(game);
                EXPECT_FALSE(DevUI::IsPanelOpen());
                EXPECT_TRUE(LevelPlay::AcceptsInput());
            });
    }
}
} // namespace
} // namespace VELKO
