#include "platform/services/DeviceStandIns.h"

#include "engine/core/Log.h"
#include "engine/resources/Content.h"
#include "platform/services/StandIns.h"

#include <nlohmann/json.hpp>

namespace VELKO
{

namespace
{
constexpr const char* Vibration = "vibration";
constexpr float DefaultApiLevel = 30;
} // namespace

bool VibrationStandIn::HasVibrator()
{
    return _standIns.Flag(Vibration, {}, "available", true);
}

bool VibrationStandIn::HasAmplitudeControl()
{
    return _standIns.Flag(Vibration, {}, "amplitude_control", true);
}

int VibrationStandIn::ApiLevel()
{
    return static_cast<int>(_standIns.Number(Vibration, {}, "api_level", DefaultApiLevel));
}

void VibrationStandIn::Vibrate(int milliseconds)
{
    _standIns.Record(Vibration, "vibrate", {{"milliseconds", milliseconds}});
}

void VibrationStandIn::VibratePattern(const std::vector<int>& timings, int repeat)
{
    _standIns.Record(Vibration, "pattern", {{"timings", timings}, {"repeat", repeat}});
}

void VibrationStandIn::PlayOneShot(int milliseconds, int amplitude)
{
    _standIns.Record(Vibration, "one_shot", {{"milliseconds", milliseconds}, {"amplitude", amplitude}});
}

void VibrationStandIn::PlayWaveform(const std::vector<int>& timings, const std::vector<int>& amplitudes, int repeat)
{
    _standIns.Record(Vibration, "waveform", {{"timings", timings}, {"amplitudes", amplitudes}, {"repeat", repeat}});
}

void VibrationStandIn::PlayPredefined(int effect)
{
    _standIns.Record(Vibration, "predefined", {{"effect", effect}});
}

void VibrationStandIn::Cancel()
{
    _standIns.Record(Vibration, "cancel");
}

void SharingStandIn::Share(const ShareRequest& request)
{
    _standIns.Record("sharing", "share",
                     {{"title", request.title},
                      {"subject", request.subject},
                      {"text", request.text},
                      {"files", request.files},
                      {"type", request.mimeType}});
}

void LinkStandIn::OpenUrl(const std::string& url)
{
    constexpr std::string_view FileScheme = "file://";
    const bool isOwnFile = url.starts_with(FileScheme) && Content::Holds(UnescapeUrl(url.substr(FileScheme.size())));
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:") && !isOwnFile)
    {
        Log::Error("Links: {} is not a web or mail link, nor a page of the game", url);
        return;
    }

    _standIns.Record("links", "open", {{"url", url}});
    if (_opener)
        _opener(url);
}

} // namespace VELKO
