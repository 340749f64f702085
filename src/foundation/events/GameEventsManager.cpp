/*
 * Passes a reported action first to the registered handlers and then to three static events, and
 * reports session starts itself, on Start and after a long pause. The static entry points return
 * early when they get no instance. Handlers belong to the instance, while the events are static
 * and are cleared by scene unloads to different extents.
 */
#include "foundation/events/GameEventsManager.h"

#include "app/lifecycle/AppLifecycleHub.h"
#include "foundation/events/ActionHandlers.h"
#include "services/analytics/AnalyticsController.h"

namespace VELKO
{
void GameEventsManager::LogActionHandler(EGameAction action, const ActionData& data)
{
    const auto bus = Instance();
    if (!bus)
        return;
    Log::Info("GameEventsManager -> LogActionHandler -> action = {}", action);

    // By index, because a handler may add or remove handlers, itself included.
    for (std::size_t i = 0; i < bus->_eventHandlers.size(); ++i)
    {
        // The copied pointer keeps the handler alive if it is deleted during its own check. A
        // handler added during the loop goes to the end and still gets the current action.
        const auto handler = bus->_eventHandlers[i];
        handler->CheckAction(action, data);
    }
    onHappenedAction(action, data);
    onHappenedSceneAction(action, data);
    onHappenedGlobalAction(action, data);
}

void GameEventsManager::AddActionHandler(const std::shared_ptr<IActionHandler>& handler)
{
    const auto bus = Instance();
    if (!bus || !handler)
        return;
    // Compared by pointer, so one handler is held once however often it is added.
    if (std::ranges::count(bus->_eventHandlers, handler) > 0)
        handler->SetActive(true);
    else
        bus->_eventHandlers.push_back(handler);
}

void GameEventsManager::DeleteActionHandler(const std::shared_ptr<IActionHandler>& handler)
{
    if (const auto bus = Instance())
        std::erase(bus->_eventHandlers, handler);
}

void GameEventsManager::OnCreate()
{
    AutoSingleton::OnCreate();
    // An object that isn't the instance must not subscribe below, or it would react to the same
    // pauses as well.
    if (!IsInstance())
        return;
    SetDontDestroy();
    if (const auto hub = App::AppLifecycleHub::Instance())
    {
        hub->onApplicationPause.Add(this, &GameEventsManager::OnPause);
        hub->onSceneUnloaded.Add(this, &GameEventsManager::OnSceneUnloaded);
    }
}

void GameEventsManager::Start()
{
    OnNewSession();
}

void GameEventsManager::OnNewSession()
{
    Log::Info("GameEventsManager -> OnNewSession -> SESSIONS_DELAY = {}", SESSIONS_DELAY);
    Services::AnalyticsController::TrackSessionStart(EAnalyticsFlags::ALL);
    LogActionHandler(EGameAction::SessionStart);
}

void GameEventsManager::OnPause(bool paused)
{
    // Only the pause stores a time; the return compares against it. Coming back after exactly 1800
    // seconds continues the session, 1801 starts a new one.
    if (paused)
        _timeWhenPaused = Clock::UtcNow();
    else if (_timeWhenPaused > DateTime::MinValue() &&
             (Clock::UtcNow() - _timeWhenPaused).TotalSeconds() > SESSIONS_DELAY)
        OnNewSession();
}

void GameEventsManager::OnSceneUnloaded(Scene*, ELoadSceneMode mode)
{
    // Listeners of onHappenedGlobalAction stay subscribed through every unload.
    onHappenedAction.Clear();
    if (mode == ELoadSceneMode::Single)
        onHappenedSceneAction.Clear();
}
} // namespace VELKO
