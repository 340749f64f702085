#pragma once

#include "platform/services/CrashReportService.h"
#include "platform/services/DeepLinkService.h"
#include "platform/services/PushService.h"
#include "platform/services/StartUpService.h"

#include <vector>

namespace VELKO
{

class StandIns;

/// Service "start_up", call "check_dependencies".
class StartUpStandIn final : public StartUpService
{
public:
    explicit StartUpStandIn(StandIns& standIns) : _standIns(standIns) {}

    void CheckAndFixDependencies(std::function<void(const DependencyStatus&)> completed) override;

private:
    StandIns& _standIns;
};

/// Service "crash_reports".
class CrashReportStandIn final : public CrashReportService
{
public:
    explicit CrashReportStandIn(StandIns& standIns) : _standIns(standIns) {}

    void LogException(std::string_view message, std::string_view stackTrace) override;

private:
    StandIns& _standIns;
};

/// Service "push". Delivers the script's "messages", [{"id", "type", "opened"} or null], to its first listener.
class PushStandIn final : public PushService
{
public:
    PushStandIn(StandIns& standIns, std::string deviceId) : _standIns(standIns), _deviceId(std::move(deviceId)) {}

    void RequestToken(std::function<void(const std::optional<std::string>&)> completed) override;
    void Update();

private:
    void DeliverMessages();

    StandIns& _standIns;
    std::string _deviceId;
    bool _isListening = false;
};

/// Service "deep_links", fed by the command line and the driver.
class DeepLinkStandIn final : public DeepLinkService
{
public:
    explicit DeepLinkStandIn(StandIns& standIns) : _standIns(standIns) {}

    void Receive(std::string link);
    void Update();

private:
    StandIns& _standIns;
    std::vector<std::string> _waiting;
};

} // namespace VELKO
