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

    static inline bool EnableLogs = true;

private:
    static void OnServiceInitialized(bool isAvailable);
    static void OnMessageReceived(const std::optional<PushMessage>& message);

    static inline bool _isInitialized = false;
};
} // namespace VELKO::Services
