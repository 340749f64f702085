/*
 * Plays the start-up check, crash reports, push messages and deep links locally: calls are
 * recorded in the shared StandIns, and those that need an answer get it from its queue. Push
 * messages and links also need their own Update, which holds them back until the event has a
 * listener. Queued answers capture `this`, so these objects must still exist when StandIns::Update
 * runs them.
 */
#include "platform/services/OnlineStandIns.h"

#include "platform/services/StandIns.h"

#include <nlohmann/json.hpp>

namespace VELKO
{

namespace
{
constexpr const char* Push = "push";
constexpr const char* DeepLinks = "deep_links";

// Taken by value because indexing a non-const Json adds a missing key as null, which then reads as
// an empty text or as not opened.
std::optional<PushMessage> ToPushMessage(Json scripted)
{
    if (!scripted.is_object())
        return std::nullopt;
    const auto text = [](const Json& value) { return value.is_string() ? value.get<std::string>() : std::string(); };
    return PushMessage{text(scripted["id"]), text(scripted["type"]), scripted["opened"] == true};
}
} // namespace

void StartUpStandIn::CheckAndFixDependencies(std::function<void(const DependencyStatus&)> completed)
{
    _standIns.Record("start_up", "check_dependencies");
    _standIns.Answer("start_up", "check_dependencies",
                     [completed = std::move(completed)](bool succeeded) {
                         completed({succeeded, succeeded ? "Available" : "UnavailableOther"});
                     });
}

void CrashReportStandIn::LogException(std::string_view message, std::string_view stackTrace)
{
    _standIns.Record("crash_reports", "exception", {{"message", message}, {"stack_trace", stackTrace}});
}

void PushStandIn::RequestToken(std::function<void(const std::optional<std::string>&)> completed)
{
    _standIns.Record(Push, "token");
    _standIns.Answer(Push, "token",
                     [this, completed = std::move(completed)](bool succeeded)
                     { completed(succeeded ? std::optional("local-" + _deviceId) : std::nullopt); });
}

void PushStandIn::Update()
{
    if (_isListening || !onMessageReceived.HasListeners())
        return;

    // Set before the answer comes, so "listen" is asked for once, even if it fails or stays
    // silent.
    _isListening = true;
    _standIns.Record(Push, "listen");
    _standIns.Answer(Push, "listen",
                     [this](bool succeeded)
                     {
                         if (succeeded)
                             DeliverMessages();
                     });
}

void PushStandIn::DeliverMessages()
{
    // Without a "messages" setting this is a null Json and the loop does not run. A null entry in
    // the list raises the event with no message.
    for (const Json& message : _standIns.Setting(Push, "listen", "messages"))
        onMessageReceived(ToPushMessage(message));
}

void DeepLinkStandIn::Receive(std::string link)
{
    _standIns.Record(DeepLinks, "receive", {{"url", link}});
    _standIns.Answer(DeepLinks, "receive",
                     [this, link = std::move(link)](bool succeeded)
                     {
                         if (succeeded)
                             _waiting.push_back(link);
                     });
}

void DeepLinkStandIn::Update()
{
    if (!onLinkReceived.HasListeners())
        return;
    // The list is emptied before the listeners run, so each link is given once and the loop does
    // not touch a list that may change.
    for (const std::string& link : std::exchange(_waiting, {}))
        onLinkReceived(link);
}

} // namespace VELKO
