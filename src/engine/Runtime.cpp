/*
 * Runs a frame in a fixed order and carries the application through pause, freeze, quit and
 * shutdown. Step puts the game's part, StepGame, between frameStarted and frameEnded, and a frozen
 * frame replaces that part with input alone. The flags are shared by the whole process and outlive
 * a shutdown, which therefore resets them.
 */
#include "engine/Runtime.h"

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace VELKO
{
namespace
{
bool isPaused = false;
bool isFrozen = false;
bool isQuitRequested = false;

void StepGame(float seconds)
{
    Time::BeginFrame(seconds);
    SceneManager::Step();
    World::RunStarts();
    Input::Step();
    // Starts run again after input, and once more after the tweens and tasks, so that objects
    // created by those steps have started before the updates that follow.
    World::RunStarts();
    World::RunUpdates();
    Tweens::Step();
    Tasks::Step();
    World::RunStarts();
    World::RunLateUpdates();
    Layout::Step();
    Tasks::StepEndOfFrame();
}
} // namespace

void Runtime::Step(float seconds)
{
    Clock::Advance(seconds);
    Canvas::FitAll();
    frameStarted(seconds);
    if (isFrozen)
        Input::Step();
    else
        StepGame(seconds);
    World::DestroyDoomed();
    Layout::Step();
    frameEnded();
}

void Runtime::SetPaused(bool paused)
{
    if (std::exchange(isPaused, paused) == paused)
        return;
    World::DeliverPause(paused);
    frameEnded();
}

bool Runtime::IsPaused()
{
    return isPaused;
}

void Runtime::SetFrozen(bool frozen)
{
    isFrozen = frozen;
}

void Runtime::RequestQuit()
{
    isQuitRequested = true;
}

bool Runtime::IsQuitRequested()
{
    return isQuitRequested;
}

void Runtime::Shutdown()
{
    SetPaused(true);
    World::DeliverQuit();
    SceneManager::Shutdown();
    Tasks::Shutdown();
    Tweens::Shutdown();
    Input::Shutdown();
    frameEnded();
    // The reset comes last because SetPaused above has just set isPaused.
    isPaused = isFrozen = isQuitRequested = false;
}
} // namespace VELKO
