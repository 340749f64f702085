#pragma once

#include "platform/services/LinkService.h"
#include "platform/services/SharingService.h"
#include "platform/services/VibrationService.h"

#include <functional>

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

/// Service "sharing".
class SharingStandIn final : public SharingService
{
public:
    explicit SharingStandIn(StandIns& standIns) : _standIns(standIns) {}

    void Share(const ShareRequest& request) override;

private:
    StandIns& _standIns;
};

/// Service "links". Records a link and, given an opener, hands it to the desktop.
class LinkStandIn final : public LinkService
{
public:
    using Opener = std::function<void(const std::string& url)>;

    LinkStandIn(StandIns& standIns, Opener opener) : _standIns(standIns), _opener(std::move(opener)) {}

    void OpenUrl(const std::string& url) override;

private:
    StandIns& _standIns;
    Opener _opener;
};

} // namespace VELKO
