#pragma once

#include "foundation/events/ActionData.h"
#include "foundation/singletons/AutoSingleton.h"
#include "foundation/vocabulary/EGameAction.h"

namespace VELKO
{
class IActionHandler;

/// The bus on which features tell each other what happened. It also decides when a session starts.
/// A listener is a method `void OnGameAction(EGameAction action, const ActionData& data)`.
class GameEventsManager : public AutoSingleton<GameEventsManager>
{
public:
    /// Seconds in the background after which coming back starts a new session.
    static constexpr int SESSIONS_DELAY = 1800;

    static void LogActionHandler(EGameAction action, const ActionData& data = {});
    /// A handler that is already there becomes active again.
    static void AddActionHandler(const std::shared_ptr<IActionHandler>& handler);
    static void DeleteActionHandler(const std::shared_ptr<IActionHandler>& handler);

    /// Emptied whenever any scene unloads.
    static inline Event<EGameAction, const ActionData&> onHappenedAction;
    /// Emptied when a scene unloads that was loaded singly.
    static inline Event<EGameAction, const ActionData&> onHappenedSceneAction;
    static inline Event<EGameAction, const ActionData&> onHappenedGlobalAction;

    void OnCreate() override;
    void Start() override;

private:
    static void OnNewSession();
    void OnPause(bool paused);
    void OnSceneUnloaded(Scene* scene, ELoadSceneMode mode);

    std::vector<std::shared_ptr<IActionHandler>> _eventHandlers;
    DateTime _timeWhenPaused;
};
} // namespace VELKO
