#pragma once

#include "platform/services/RemoteConfigService.h"

#include <map>

namespace VELKO
{

class StandIns;

/// Service "remote_config", answering from `remote-config.json`; a value there that is not a text is given as its
/// JSON. The script's "status" may make a fetch end as "throttled", "pending" or "canceled".
class RemoteConfigStandIn final : public RemoteConfigService
{
public:
    explicit RemoteConfigStandIn(StandIns& standIns) : _standIns(standIns) {}

    void SetDefaults(const Values& defaults) override;
    void Fetch(TimeSpan cacheExpiry, std::function<void(FetchOutcome)> completed) override;
    const FetchInfo& LastFetch() const override { return _lastFetch; }
    void ActivateFetched() override;
    std::vector<std::string> Keys() const override;
    std::string GetValue(std::string_view key) const override;

private:
    using ValueMap = std::map<std::string, std::string, std::less<>>;

    FetchOutcome CompleteFetch(bool succeeded);
    bool ReadValues();

    StandIns& _standIns;
    ValueMap _defaults;
    ValueMap _fetched;
    ValueMap _active;
    FetchInfo _lastFetch;
};

} // namespace VELKO
