/*
 * Serves configuration values from a local JSON file in three stages: defaults, fetched and
 * active. A fetch that succeeds fills the fetched values, but GetValue and Keys do not see them
 * until ActivateFetched copies them over. The outcome of a fetch is decided when its queued answer
 * runs, from the script and the file as they are then.
 */
#include "platform/services/RemoteConfigStandIn.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "platform/services/StandIns.h"

#include <nlohmann/json.hpp>

namespace VELKO
{

namespace
{
constexpr const char* Service = "remote_config";
constexpr const char* ValuesFile = "remote-config.json";
constexpr int ThrottleMinutes = 30;
} // namespace

void RemoteConfigStandIn::SetDefaults(const Values& defaults)
{
    _standIns.Record(Service, "set_defaults", {{"count", defaults.size()}});
    _defaults = ValueMap(defaults.begin(), defaults.end());
}

void RemoteConfigStandIn::Fetch(TimeSpan cacheExpiry, std::function<void(FetchOutcome)> completed)
{
    _standIns.Record(Service, "fetch", {{"cache_expiry_seconds", cacheExpiry.TotalSeconds()}});
    _lastFetch.status = FetchStatus::Pending;
    // A silent script leaves the status at Pending and `completed` uncalled. The cache expiry is
    // recorded but does not keep the file from being read again.
    _standIns.Answer(Service, "fetch",
                     [this, completed = std::move(completed)](bool succeeded) { completed(CompleteFetch(succeeded)); });
}

void RemoteConfigStandIn::ActivateFetched()
{
    _standIns.Record(Service, "activate");
    // The whole set is replaced, so a key that is gone from the fetched values falls back to its
    // default.
    _active = _fetched;
}

std::vector<std::string> RemoteConfigStandIn::Keys() const
{
    ValueMap all = _active;
    // Insert skips keys that are already present, so a key in both maps is listed once, and the
    // list comes out sorted.
    all.insert(_defaults.begin(), _defaults.end());

    std::vector<std::string> keys;
    keys.reserve(all.size());
    for (const auto& [key, value] : all)
        keys.push_back(key);
    return keys;
}

std::string RemoteConfigStandIn::GetValue(std::string_view key) const
{
    for (const ValueMap* values : {&_active, &_defaults})
        if (const auto entry = values->find(key); entry != values->end())
            return entry->second;
    return {};
}

// A scripted status holds over "fail". Both "canceled" and "pending" leave LastFetch at Pending,
// though the second reports Completed. A throttled or failed fetch keeps the earlier fetchTime.
FetchOutcome RemoteConfigStandIn::CompleteFetch(bool succeeded)
{
    const std::string scripted = _standIns.Text(Service, "fetch", "status");
    if (scripted == "canceled")
        return FetchOutcome::Canceled;
    if (scripted == "pending")
        return FetchOutcome::Completed;
    if (scripted == "throttled")
    {
        _lastFetch.status = FetchStatus::Throttled;
        _lastFetch.throttledUntil = Clock::UtcNow() + TimeSpan::FromMinutes(ThrottleMinutes);
        return FetchOutcome::Faulted;
    }
    if (!succeeded || !ReadValues())
    {
        _lastFetch.status = FetchStatus::Error;
        return FetchOutcome::Faulted;
    }

    _lastFetch.status = FetchStatus::Success;
    _lastFetch.fetchTime = Clock::UtcNow();
    return FetchOutcome::Completed;
}

bool RemoteConfigStandIn::ReadValues()
{
    std::ifstream file(_standIns.Folder() / ValuesFile);
    // A file that cannot be opened counts as an empty object, so the fetch succeeds with no
    // values. Malformed JSON does not throw here but fails the object check below.
    const Json values = file ? Json::parse(file, nullptr, false) : Json::object();
    if (!values.is_object())
    {
        Log::Error("Services: {} is not a JSON object", ValuesFile);
        return false;
    }

    // Cleared only after the check, so a malformed file leaves the last good values in place.
    _fetched.clear();
    for (const auto& [key, value] : values.items())
        _fetched[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return true;
}

} // namespace VELKO
