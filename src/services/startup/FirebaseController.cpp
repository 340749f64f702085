/*
 * Runs the platform's dependency check and passes its outcome to the listeners of onInitialized;
 * user properties go on to analytics once that check has succeeded, and before that they are
 * dropped, not queued.
 */
#include "services/startup/FirebaseController.h"

#include "foundation/vocabulary/EAnalyticsFlags.h"
#include "platform/Platform.h"

namespace VELKO::Services
{
void FirebaseController::Initialize()
{
    // After a success a repeated call does nothing, while after a failure it runs the check and
    // raises the event again.
    if (_initialized)
        return;
    Platform::StartUp().CheckAndFixDependencies(
        [](const DependencyStatus& status)
        {
            // Set before the event is raised, so a listener can set user properties right away.
            _initialized = status.isAvailable;
            if (_initialized)
                Log::Info("Firebase onInitialized: {}", status.name);
            else
                Log::Error("Could not resolve all Firebase dependencies: {}", status.name);
            onInitialized(_initialized);
        });
}

void FirebaseController::SetUserProperty(EFirebaseUserProperty userProperty, const std::string& value)
{
    SetUserProperty(EnumName(userProperty), value);
}

void FirebaseController::SetUserProperty(const std::string& key, const std::string& value)
{
    if (!_initialized)
        return;
    Log::Info("FirebaseController -> SetUserProperty -> key = {} value = {}", key, value);
    Platform::Analytics().SetUserProperty(EnumName(EAnalyticsFlags::Firebase), key, value);
}
} // namespace VELKO::Services
