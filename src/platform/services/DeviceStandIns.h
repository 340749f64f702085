#pragma once

#include "platform/services/LinkService.h"
#include "platform/services/SharingService.h"
#include "platform/services/VibrationService.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace VELKO
{

class StandIns;

/// Service "vibration". The script may set "available", "amplitude_control" and "api_level".
class VibrationStandIn final : public VibrationService
{
public:
    explicit VibrationStandIn(StandIns& standIns) : _standIns(standIns) {}

    bool HasVibrator() override;
    bool HasAmplitudeControl() override;
    int ApiLevel() override;
    void Vibrate(int milliseconds) override;
    void VibratePattern(const std::vector<int>& timings, int repeat) override;
    void PlayOneShot(int milliseconds, int amplitude) override;
    void PlayWaveform(const std::vector<int>& timings, const std::vector<int>& amplitudes, int repeat) override;
    void PlayPredefined(int effect) override;
    void Cancel() override;

private:
    StandIns& _standIns;
};

/// Service "sharing". The desktop has no share sheet: a share is recorded and answered as not shown, unless the script
/// sets "available" (then "fail", "delay" and "silent" apply).
class SharingStandIn final : public SharingService
{
public:
    explicit SharingStandIn(StandIns& standIns) : _standIns(standIns) {}

    void Share(const ShareRequest& request, std::function<void(bool shown)> answer = {}) override;

private:
    StandIns& _standIns;
};

/// Service "links". Records a link and, given an opener, hands it to the desktop one at a time on a thread of its own,
/// whose answers `Update` gives. Without an opener the script answers ("fail", "delay", "silent").
class LinkStandIn final : public LinkService
{
public:
    using Opener = std::function<LinkOutcome(const std::string& url, std::stop_token stop)>;

    LinkStandIn(StandIns& standIns, Opener opener) : _standIns(standIns), _opener(std::move(opener)) {}

    void OpenUrl(const std::string& url, std::function<void(bool opened)> answer = {}) override;
    /// Gives the desktop's answers that have come, on the main thread.
    void Update();

private:
    struct Request
    {
        std::string url;
        LinkOutcome outcome;
        std::function<void(bool opened)> answer;
    };

    void Work(std::stop_token stop);

    StandIns& _standIns;
    Opener _opener;
    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<Request> _waiting;
    std::vector<Request> _answered;
    /// Declared last, so that it stops and is joined before the rest goes.
    std::jthread _worker;
};

} // namespace VELKO
