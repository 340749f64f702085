/*
 * Passes events and payments from the common analytics interface to the platform, each core under
 * its own Name(). The AppMetrica and engine cores hand an event on at once, while the Facebook and
 * Firebase cores wrap it in an action that waits in WaitingAnalyticsCore until their service is
 * ready. That queue is emptied from two sides: by the controller's initialization event and by
 * each new event that arrives. Some cores also derive something from an event, such as an
 * activation, a purchase event or a screen visit.
 */
#include "services/analytics/AnalyticsServiceCores.h"

#include "platform/Platform.h"
#include "services/analytics/AnalyticsParamsNames.h"
#include "services/analytics/EAnalyticsEvent.h"
#include "services/social/FacebookController.h"
#include "services/startup/FirebaseController.h"

namespace VELKO::Services
{
namespace
{
// Returns a copy, so the result does not depend on how long the caller's list lives; null becomes
// an empty list, which spares the code below a null check.
AnalyticsParameters OrEmpty(const AnalyticsParameters* parameters)
{
    return parameters ? *parameters : AnalyticsParameters();
}

/// Starts the service that the object's template names.
class AnalyticsServiceStarter : public Component
{
public:
    void Bind(Fields& fields) override
    {
        fields.Required("service", _service);
        fields.Optional("key", _key);
    }

    void OnCreate() override
    {
        DontDestroyOnLoad(Owner());
        Platform::Analytics().Start(_service, _key);
    }

private:
    std::string _service;
    std::string _key;
};

REGISTER_COMPONENT(AnalyticsServiceStarter);
} // namespace

YandexAppMetricaAnalyticsManagerCore::YandexAppMetricaAnalyticsManagerCore(const std::string& templateName)
    : IAnalyticsManagerCoreBase(EAnalyticsFlags::AppMetrica)
{
    // Each construction replaces the previous instance, so Instance() gives the core built last.
    _instance = this;
    if (!templateName.empty() && Templates::Exists(templateName))
        Instantiate(templateName);
}

void YandexAppMetricaAnalyticsManagerCore::TrackEvent(const std::string& eventName,
                                                      const AnalyticsParameters* parameters)
{
    Platform::Analytics().LogEvent(Name(), eventName, OrEmpty(parameters));
}

void YandexAppMetricaAnalyticsManagerCore::TrackPayment(const AnalyticsPayment& payment)
{
    Platform::Analytics().LogRevenue(Name(), payment.amount, payment.currency);
}

void YandexAppMetricaAnalyticsManagerCore::SendEventsBuffer()
{
    Platform::Analytics().SendBufferedEvents(Name());
}

// Queues the action even when the service is ready and then tries to send, so a new event cannot
// overtake those still waiting. With a ready service and an empty queue, the action goes in and
// out within this call.
void WaitingAnalyticsCore::SendWhenReady(Action send)
{
    _events.push_back(std::move(send));
    SendWaitingEvents();
}

void WaitingAnalyticsCore::SendWaitingEvents()
{
    // The queue is left untouched here, and a later event or the controller's callback tries
    // again.
    if (!IsServiceReady())
        return;
    // The member is emptied before the first action runs. Each action is therefore sent once, and
    // one that queues another event adds to a fresh list instead of changing the one being walked.
    for (const Action& send : std::exchange(_events, {}))
        send();
}

FacebookAnalyticsManagerCore::FacebookAnalyticsManagerCore() : WaitingAnalyticsCore(EAnalyticsFlags::Facebook)
{
    // Without this, events queued before initialization would wait until the next event came in.
    FacebookController::onInitialize.Add(this, [this] { SendWaitingEvents(); });
}

bool FacebookAnalyticsManagerCore::IsInitialized() const
{
    return FacebookController::IsInit();
}

void FacebookAnalyticsManagerCore::TrackEvent(const std::string& eventName, const AnalyticsParameters* parameters)
{
    // The action may run long after this call, so it owns copies of the name and the values. Null
    // and an empty list look the same once copied, which is why isPlain remembers whether there
    // were parameters.
    SendWhenReady(
        [this, eventName, isPlain = !parameters, values = OrEmpty(parameters)]
        {
            Platform::Analytics().LogEvent(Name(), eventName, values);
            if (isPlain)
                CheckCustomEvents(eventName);
        });
}

// Reached only for events tracked with null parameters; AppLaunch then logs an activation in
// addition to the event itself.
void FacebookAnalyticsManagerCore::CheckCustomEvents(const std::string& eventName)
{
    if (eventName == EnumName(EAnalyticsEvent::AppLaunch))
        Platform::Analytics().LogActivation(Name());
}

FirebaseAnalyticsManagerCore::FirebaseAnalyticsManagerCore() : WaitingAnalyticsCore(EAnalyticsFlags::Firebase)
{
    // The flag is ignored because SendWaitingEvents asks IsServiceReady itself; if the service is
    // still not ready, the queue simply stays.
    FirebaseController::onInitialized.Add(this, [this](bool) { SendWaitingEvents(); });
}

// Replaces the default test, so the queue follows the controller's state and not IsInitialized().
bool FirebaseAnalyticsManagerCore::IsServiceReady() const
{
    return FirebaseController::Initialized();
}

void FirebaseAnalyticsManagerCore::TrackEvent(const std::string& eventName, const AnalyticsParameters* parameters)
{
    // The values are converted when the event is queued, not when it is sent, so the action holds
    // a finished list of its own.
    SendWhenReady([this, eventName, values = DictionaryToParameters(OrEmpty(parameters))]
                  { Platform::Analytics().LogEvent(Name(), eventName, values); });
}

void FirebaseAnalyticsManagerCore::TrackPayment(const AnalyticsPayment& payment)
{
    // The list can be local although the event may wait: TrackEvent copies it before returning.
    // Going through TrackEvent also gives purchases the same queue and order as other events.
    const AnalyticsParameters purchase = {
        {"item_id", payment.productId}, {"price", payment.amount}, {"currency", payment.currency}};
    TrackEvent("ecommerce_purchase", &purchase);
}

// Takes the list by value and changes that copy: a bool is replaced by its text, and the other
// types stay as they are.
AnalyticsParameters FirebaseAnalyticsManagerCore::DictionaryToParameters(AnalyticsParameters parameters)
{
    for (auto& [key, value] : parameters)
        if (std::holds_alternative<bool>(value))
            value = ParameterText(value);
    return parameters;
}

void EngineAnalyticsManagerCore::TrackEvent(const std::string& eventName, const AnalyticsParameters* parameters)
{
    Platform::Analytics().LogEvent(Name(), eventName, OrEmpty(parameters));
    CheckHandlers(eventName, OrEmpty(parameters));
}

void EngineAnalyticsManagerCore::TrackPayment(const AnalyticsPayment& payment)
{
    Platform::Analytics().LogEvent(Name(), "iap_transaction",
                                   {{"kind", "regular"},
                                    {"amount", payment.amount},
                                    {"product_id", payment.productId},
                                    {"transaction_id", payment.transactionId}});
}

// Sends a second event beside the original. A WindowShow without a window key matches neither
// branch and adds nothing, while RewardedComplete gives "ad_complete" whether or not it carries
// that key.
void EngineAnalyticsManagerCore::CheckHandlers(const std::string& eventName, const AnalyticsParameters& parameters)
{
    const AnalyticsValue* window = FindParameter(parameters, AnalyticsParamsNames::WindowId);
    if (window && eventName == EnumName(EAnalyticsEvent::WindowShow))
        Platform::Analytics().LogEvent(Name(), "screen_visit", {{"screen_name", ParameterText(*window)}});
    else if (eventName == EnumName(EAnalyticsEvent::RewardedComplete))
        Platform::Analytics().LogEvent(Name(), "ad_complete", {{"rewarded", true}});
}
} // namespace VELKO::Services
