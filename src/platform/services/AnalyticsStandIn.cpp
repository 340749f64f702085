/*
 * Takes the place of the analytics providers by recording each call under one service, with the
 * provider's name as a field. Keys are accepted but left out of the records. Just one call leads
 * to anything coming back: StartAttribution asks StandIns for an answer, and a successful one
 * raises the attribution events with the data set in the script.
 */
#include "platform/services/AnalyticsStandIn.h"

#include "platform/services/StandIns.h"

#include <nlohmann/json.hpp>

namespace VELKO
{

namespace
{
constexpr const char* Service = "analytics";
constexpr const char* AttributionCall = "start_attribution";
} // namespace

AnalyticsStandIn::AnalyticsStandIn(StandIns& standIns, std::string deviceId)
    : _standIns(standIns), _deviceId(std::move(deviceId))
{
}

void AnalyticsStandIn::Start(std::string_view provider, std::string_view /*key*/)
{
    _standIns.Record(Service, "start", {{"provider", provider}});
}

void AnalyticsStandIn::StartAttribution(std::string_view provider, std::string_view /*key*/, bool debug)
{
    _standIns.Record(Service, AttributionCall, {{"provider", provider}, {"debug", debug}});
    // Each call is recorded, but only the first, whichever provider it names, asks for an answer.
    // The flag is set before the outcome is known, so a failed answer is not followed by another
    // try.
    if (std::exchange(_isAttributionStarted, true))
        return;

    // The callback holds a plain pointer to this object, which therefore has to outlive the
    // answer.
    _standIns.Answer(Service, AttributionCall,
                     [this](bool succeeded)
                     {
                         if (succeeded)
                             DeliverAttribution();
                     });
}

void AnalyticsStandIn::LogEvent(std::string_view provider, std::string_view name, const AnalyticsParameters& parameters)
{
    Json values = Json::object();
    // Each value keeps its own type in the JSON: the int 3 becomes 3, true stays a boolean and
    // text becomes a string. If a key occurs twice, the later value replaces the earlier one.
    for (const auto& [key, value] : parameters)
        values[key] = std::visit([](const auto& typed) { return Json(typed); }, value);
    _standIns.Record(Service, "event", {{"provider", provider}, {"event", name}, {"parameters", values}});
}

void AnalyticsStandIn::LogRevenue(std::string_view provider, double price, std::string_view currency)
{
    _standIns.Record(Service, "revenue", {{"provider", provider}, {"price", price}, {"currency", currency}});
}

void AnalyticsStandIn::LogActivation(std::string_view provider)
{
    _standIns.Record(Service, "activation", {{"provider", provider}});
}

void AnalyticsStandIn::SetUserProperty(std::string_view provider, std::string_view name, std::string_view value)
{
    _standIns.Record(Service, "user_property", {{"provider", provider}, {"name", name}, {"value", value}});
}

void AnalyticsStandIn::SendBufferedEvents(std::string_view provider)
{
    _standIns.Record(Service, "send_buffered", {{"provider", provider}});
}

std::string AnalyticsStandIn::InstallId(std::string_view provider)
{
    _standIns.Record(Service, "install_id", {{"provider", provider}});
    // Provider "abc" on device "42" gives "abc-42", the same on each call, as the device id is set
    // once in the constructor.
    return std::string(provider) + '-' + _deviceId;
}

void AnalyticsStandIn::DeliverAttribution()
{
    // Raw text is passed on as it stands, because dump would add quotes and escapes to it; an
    // object is turned into JSON text. Without the setting the event is not raised.
    if (const Json data = _standIns.Setting(Service, AttributionCall, "conversion_data"); !data.is_null())
        onConversionData(data.is_string() ? data.get<std::string>() : data.dump());
    // Comes after the conversion data, and independently of it: either event can be raised without
    // the other.
    if (const std::string link = _standIns.Text(Service, AttributionCall, "app_open_link"); !link.empty())
        onAppOpenAttribution(link);
}

} // namespace VELKO
