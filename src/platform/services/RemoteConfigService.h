#pragma once

#include "engine/core/DateTime.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace VELKO
{

enum class FetchOutcome
{
    Completed,
    Faulted,
    Canceled
};

enum class FetchStatus
{
    Pending,
    Success,
    Error,
    Throttled
};

struct FetchInfo
{
    FetchStatus status = FetchStatus::Pending;
    DateTime fetchTime;
    DateTime throttledUntil;
};

/// Values that are tuned from outside the game. Activated values hold over the defaults.
class RemoteConfigService
{
public:
    using Values = std::vector<std::pair<std::string, std::string>>;

    virtual ~RemoteConfigService() = default;

    virtual void SetDefaults(const Values& defaults) = 0;
    virtual void Fetch(TimeSpan cacheExpiry, std::function<void(FetchOutcome)> completed) = 0;
    virtual const FetchInfo& LastFetch() const = 0;
    virtual void ActivateFetched() = 0;
    /// Every key that has a default or an activated value.
    virtual std::vector<std::string> Keys() const = 0;
    /// Empty for an unknown key.
    virtual std::string GetValue(std::string_view key) const = 0;
};

} // namespace VELKO
