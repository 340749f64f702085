/*
 * Subscribes to the push service once the Firebase check has succeeded, and reports to analytics
 * the messages that opened the application.
 */
#include "services/startup/FirebaseMessagingController.h"

#include "app/root/ApplicationController.h"
#include "platform/Platform.h"
#include "services/analytics/AnalyticsController.h"
#include "services/startup/FirebaseController.h"

namespace VELKO::Services
{
void FirebaseMessagingController::Initialize()
{
    // After a success FirebaseController does not start its check again, so waiting for the event
    // could last forever; hence the direct call.
    if (FirebaseController::Initialized())
        OnServiceInitialized(true);
    else
        FirebaseController::onInitialized.Add(OnServiceInitialized);
}

void FirebaseMessagingController::OnServiceInitialized(bool isAvailable)
{
    // A failed check leaves the flag unset, so a later successful one can still subscribe.
    if (!isAvailable || _isInitialized)
        return;
    Platform::Push().onMessageReceived.Add(OnMessageReceived);
    _isInitialized = App::ApplicationController::Instance() != nullptr;
}

void FirebaseMessagingController::OnMessageReceived(const std::optional<PushMessage>& message)
{
    // An empty message ends here, which lets the lines below dereference it.
    if (!message)
        return Log::Error("FirebaseMessagingController -> OnMessageReceived -> e.");

    if (EnableLogs)
        Log::Info("FirebaseMessagingController -> OnMessageReceived -> messageId = {} messageId = {} messageId = {}",
                  message->id, message->type, message->openedApplication);
    if (message->openedApplication)
        AnalyticsController::TrackNotificationOpen(message->id, message->type);
}
} // namespace VELKO::Services
