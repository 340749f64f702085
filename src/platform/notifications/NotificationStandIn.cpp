/*
 * Keeps the delivery times of scheduled notifications by id, mirrors them in a JSON file and
 * records the requests with StandIns. The constructor loads the file, and Initialize then reports
 * whatever is already due as expired. From then on Update reports entries as delivered when their
 * time comes. Update stays idle until Initialize has succeeded, so that overdue entries from an
 * earlier run are not mistaken for delivered ones.
 */
#include "platform/notifications/NotificationStandIn.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "platform/services/StandIns.h"
#include "platform/storage/FileIo.h"

#include <nlohmann/json.hpp>

namespace VELKO
{

namespace
{
constexpr const char* Service = "notifications";
// Save and Load share this pattern; entries stored in another form fail to parse and are dropped
// on loading.
constexpr const char* TimePattern = "yyyy-MM-dd HH:mm:ss";
} // namespace

NotificationStandIn::NotificationStandIn(StandIns& standIns) : _standIns(standIns)
{
    LogExceptions([this] { Load(); });
}

void NotificationStandIn::Initialize(const std::vector<NotificationChannel>& channels)
{
    Json described = Json::array();
    for (const NotificationChannel& channel : channels)
        described.push_back({{"id", channel.id}, {"name", channel.name}});
    // Fails before any state changes, so the service stays uninitialized, the permission does not
    // count as asked for, and a later attempt can still succeed.
    if (_standIns.BehaviourOf(Service, "initialize").fail)
    {
        _standIns.Record(Service, "initialize", {{"channels", described}, {"failed", true}});
        throw std::runtime_error("The notification channels could not be registered");
    }

    _isInitialized = true;
    // Must come before the record below, which reads the permission that this first request may
    // have just granted. Only the first request changes the file.
    if (!std::exchange(_wasAsked, true))
        Save();
    _standIns.Record(Service, "initialize", {{"channels", described}, {"allowed", AreNotificationsAllowed()}});
    TakeDue("expired", onExpired);
}

bool NotificationStandIn::AreNotificationsAllowed()
{
    // The inner expression is the default for "allowed". Without "ask" it is true; with "ask" it
    // is false until Initialize has asked, and true from then on, also in later runs.
    return _standIns.Flag(Service, {}, "allowed", _wasAsked || !_standIns.Flag(Service, {}, "ask", false));
}

void NotificationStandIn::Schedule(const LocalNotification& notification)
{
    _standIns.Record(Service, "schedule",
                     {{"id", notification.id},
                      {"channel", notification.group},
                      {"title", notification.title},
                      {"body", notification.body},
                      {"small_icon", notification.smallIcon},
                      {"large_icon", notification.largeIcon},
                      {"time", Clock::LocalToIso(notification.deliveryTime)}});
    // A failed request is recorded but changes nothing, so an earlier entry with the same id keeps
    // its time.
    if (_standIns.BehaviourOf(Service, "schedule").fail)
        return;
    // Only the time is kept; the texts and icons live on solely in the record.
    _schedule[notification.id] = notification.deliveryTime;
    Save();
}

void NotificationStandIn::CancelAll()
{
    _standIns.Record(Service, "cancel_all", {{"cancelled", _schedule.size()}});
    if (!std::exchange(_schedule, {}).empty())
        Save();
}

void NotificationStandIn::DismissAll()
{
    _standIns.Record(Service, "dismiss_all");
}

void NotificationStandIn::Update()
{
    if (_isInitialized && !_schedule.empty())
        TakeDue("delivered", onDelivered);
}

void NotificationStandIn::TakeDue(const char* call, const Event<int>& event)
{
    // The ids are collected first because the loop below erases from the map, and listeners may
    // schedule or cancel too. They are reported in order of id, not of time.
    std::vector<int> due;
    for (const auto& [id, time] : _schedule)
        if (time <= Clock::Now())
            due.push_back(id);

    for (const int id : due)
    {
        // Erased and saved before the event, so a listener can schedule the same id anew without
        // losing it, and a restart does not report this one again.
        _schedule.erase(id);
        Save();
        _standIns.Record(Service, call, {{"id", id}});
        event(id);
    }
}

void NotificationStandIn::Load()
{
    // Without a file the state is an empty object: never asked, nothing scheduled. Malformed text
    // makes the parser throw, which is why the constructor wraps this call.
    const Json state = Json::parse(ReadWholeFile(StateFile()).value_or("{}"));
    _wasAsked = state.value("asked", false);
    for (const Json& entry : state.value("schedule", Json::array()))
        if (const auto time = DateTime::ParseExact(entry.value("time", ""), TimePattern))
            _schedule[entry.value("id", 0)] = *time;
}

void NotificationStandIn::Save() const
{
    Json schedule = Json::array();
    for (const auto& [id, time] : _schedule)
        schedule.push_back({{"id", id}, {"time", time.ToString(TimePattern)}});
    LogExceptions([&] { WriteFileAtomically(StateFile(), Json{{"asked", _wasAsked}, {"schedule", schedule}}.dump()); });
}

std::filesystem::path NotificationStandIn::StateFile() const
{
    return _standIns.Folder() / "notifications.json";
}

} // namespace VELKO
