/*
 * Checks when game events reach their listeners and how the game state follows them. Raise sends
 * actions through GameEventsManager, which passes them to three listener lists and to the
 * registered action handlers; Count attaches a counter to one list. The state test raises actions
 * the same way and reads the result from GameStateController. Scene loads, pauses and the clock
 * are driven by hand, because lists, sessions and counts depend on them.
 */
#include "foundation/events/ActionHandlers.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/state/GameStateController.h"
#include "support/PlatformTest.h"

#include <gmock/gmock.h>

namespace VELKO
{
namespace
{
using enum EGameAction;
using testing::ElementsAre;

struct EventsTest : PlatformTest
{
    using List = Event<EGameAction, const ActionData&>;

    /// Counts how often an action reaches a list.
    std::shared_ptr<int> Count(List& list, EGameAction counted)
    {
        // The handler holds its own copy of the shared pointer, so the counter lives as long as
        // the list keeps the handler.
        auto count = std::make_shared<int>();
        list.Add(this, [=](EGameAction action, const ActionData&) { *count += action == counted; });
        return count;
    }

    static void Raise(std::initializer_list<EGameAction> actions)
    {
        for (const EGameAction action : actions)
            GameEventsManager::LogActionHandler(action);
    }
};

TEST_F(EventsTest, EachListenerListIsEmptiedAtItsOwnMoment)
{
    Raise({None});
    SceneManager::LoadScene("Kit");
    SceneManager::LoadScene("L5_Empty", ELoadSceneMode::Additive);
    const auto any = Count(GameEventsManager::onHappenedAction, Word);
    const auto scene = Count(GameEventsManager::onHappenedSceneAction, Word);
    const auto global = Count(GameEventsManager::onHappenedGlobalAction, Word);

    Raise({Word});
    SceneManager::UnloadSceneAsync("L5_Empty");
    Step();
    Raise({Word});
    SceneManager::LoadScene("L5_Empty");
    Raise({Word});
    // The first Word reaches all three lists. Unloading the added scene empties the first list,
    // and loading a new scene empties the second, while the global list keeps its listener: 1, 2
    // and 3.
    EXPECT_THAT((std::array{*any, *scene, *global}), ElementsAre(1, 2, 3));
}

TEST_F(EventsTest, OnlyAPauseOfMoreThanHalfAnHourStartsASession)
{
    const auto sessions = Count(GameEventsManager::onHappenedGlobalAction, SessionStart);
    Raise({None});
    Step();
    EXPECT_EQ(*sessions, 1);
    // The limit itself is not enough: 1800 seconds go on with the old session, 1801 start a new
    // one. The expected counts add up over both pauses.
    for (const auto& [seconds, expected] : {std::pair{1800, 1}, {1801, 2}})
    {
        Runtime::SetPaused(true);
        Clock::Advance(seconds);
        Runtime::SetPaused(false);
        EXPECT_EQ(*sessions, expected) << seconds;
    }
}

TEST_F(EventsTest, ACountingHandlerIsBrokenResetByDelayAndFiresOncePerRegistration)
{
    int fired = 0;
    const auto handler =
        std::make_shared<CountActionHandler>(Word, Word_Wrong, 2, 5, [&](IActionHandler&) { ++fired; });
    GameEventsManager::AddActionHandler(handler);

    // The handler needs two Words. The first is wiped out by Word_Wrong, the one after it by a
    // pause longer than 5 seconds, so the single Word that follows makes one again. Of the next
    // three, the first completes the pair and the others are ignored until the handler is
    // registered again.
    Raise({Word, Word_Wrong, Word});
    Clock::Advance(6);
    Raise({Word});
    EXPECT_EQ(fired, 0);
    Raise({Word, Word, Word});
    EXPECT_EQ(fired, 1);
    GameEventsManager::AddActionHandler(handler);
    Raise({Word, Word});
    EXPECT_EQ(fired, 2);
}

TEST_F(EventsTest, AHandlerThatRemovesItselfMakesTheNextOneMissTheAction)
{
    std::shared_ptr<IActionHandler> first;
    // The lambda captures first by reference, because the pointer gets its value only after the
    // lambda is made.
    first = std::make_shared<InvokeActionHandler>(
        Word, None, [&](IActionHandler&) { GameEventsManager::DeleteActionHandler(first); });
    const auto second = std::make_shared<InvokeActionHandler>(Word, None, nullptr);
    GameEventsManager::AddActionHandler(first);
    GameEventsManager::AddActionHandler(second);
    Raise({Word});
    // The second handler misses the Word during which the first removes itself, and gets the next
    // one. It has no callback, so its activity shows whether it was reached.
    EXPECT_TRUE(second->Active());
    Raise({Word});
    EXPECT_FALSE(second->Active());
}

TEST_F(EventsTest, TheStateFollowsPrioritiesCountsPopupsAndResetsWithTheScene)
{
    GameStateController::Instance()->Initialize();
    std::vector<int> heard;
    const Object listener;
    GameStateController::Instance()->InPopups.onChangeValue.Add(&listener, [&](int count) { heard.push_back(count); });

    // Each state outranks those before it, which stay on underneath. Disabling a popup when none
    // is open must not push the count below zero, or the next popup would go unnoticed. With two
    // open, the first Popup_Disable changes nothing, and the second uncovers Letter_Select again.
    const std::pair<EGameAction, EGameState> steps[] = {{Popup_Disable, EGameState::Game},
                                                        {LocationEnable, EGameState::Location},
                                                        {Narrative_Enable, EGameState::Narrative},
                                                        {Menu_Enable, EGameState::Menu},
                                                        {Hint_LetterSelect_Enable, EGameState::Letter_Select},
                                                        {Popup_Enable, EGameState::Popup},
                                                        {Popup_Enable, EGameState::Popup},
                                                        {Popup_Disable, EGameState::Popup},
                                                        {Popup_Disable, EGameState::Letter_Select}};
    for (const auto& [action, state] : steps)
    {
        Raise({action});
        EXPECT_EQ(GameStateController::CurrentState(), state) << EnumName(action);
    }
    // The count runs 1, 2, 1, 0, but listeners hear only the first popup opening and the last one
    // closing.
    EXPECT_THAT(heard, ElementsAre(1, 0));
    // Four states are still on here; a scene load clears them all.
    SceneManager::LoadScene("L5_Empty");
    EXPECT_EQ(GameStateController::CurrentState(), EGameState::Game);
}
} // namespace
} // namespace VELKO
