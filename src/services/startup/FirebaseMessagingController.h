#pragma once

#include "engine/Engine.h"
#include "platform/services/PushService.h"

namespace VELKO::Services
{
/// Listens for push messages and reports one that opened the game.
class FirebaseMessagingController
{
public:
    /// Listens as soon as the dependency check has succeeded.
    static void Initialize();

    /// Developer mode switches it on in a release build.
    static inline bool EnableLogs = DiagnosticLogsAtStart;

private:
    static void OnServiceInitialized(bool isAvailable);
    static void OnMessageReceived(const std::optional<PushMessage>& message);

    static inline bool _isInitialized = false;
};
} // namespace VELKO::Services
