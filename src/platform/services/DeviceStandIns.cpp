/*
 * Simulates vibration, sharing and link opening. Vibration calls are recorded and its capabilities
 * read from the script, while a share is recorded and then answered through StandIns. Links can
 * really be opened when there is an opener: OpenUrl queues the request, Work runs the opener on a
 * worker thread, and Update hands the outcome to the caller. The mutex guards the two queues that
 * connect these steps.
 */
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
    // The setting is read as a number with a fraction, which the cast cuts off: 30.9 counts as 30.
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

void SharingStandIn::Share(const ShareRequest& request, std::function<void(bool shown)> answer)
{
    constexpr const char* Service = "sharing";
    constexpr const char* Call = "share";
    _standIns.Record(Service, Call,
                     {{"title", request.title},
                      {"subject", request.subject},
                      {"text", request.text},
                      {"files", request.files},
                      {"type", request.mimeType}});
    // Sharing counts as unavailable unless the script says otherwise. The caller is then told
    // false through Later instead of from within this call, and a missing callback is skipped.
    if (_standIns.Flag(Service, Call, "available", false))
        _standIns.Answer(Service, Call, std::move(answer));
    else if (answer)
        _standIns.Later([answer = std::move(answer)] { answer(false); });
}

void LinkStandIn::OpenUrl(const std::string& url, std::function<void(bool opened)> answer)
{
    constexpr std::string_view FileScheme = "file://";
    const bool isOwnFile = url.starts_with(FileScheme) && Content::Holds(UnescapeUrl(url.substr(FileScheme.size())));
    // Anything outside these schemes is turned away before it is recorded or reaches the opener,
    // and a file link passes only if the game's content holds that file.
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:") && !isOwnFile)
    {
        Log::Error("Links: {} is not a web or mail link, nor a page of the game", url);
        if (answer)
            _standIns.Later([answer = std::move(answer)] { answer(false); });
        return;
    }

    _standIns.Record("links", "open", {{"url", url}});
    // Without an opener the script decides the outcome, and neither the queues nor the worker are
    // used.
    if (!_opener)
        return _standIns.Answer("links", "open", std::move(answer));

    {
        // The inner block releases the mutex before the worker is woken, so that the worker does
        // not wake only to wait for it.
        const std::lock_guard lock(_mutex);
        _waiting.push_back({.url = url, .outcome = {}, .answer = std::move(answer)});
    }
    _wake.notify_one();
    // The worker starts with the first link. It misses nothing by starting after the notification,
    // because its wait checks the queue before it sleeps.
    if (!_worker.joinable())
        _worker = std::jthread([this](std::stop_token stop) { Work(stop); });
}

void LinkStandIn::Update()
{
    // The finished requests are swapped out so that callbacks run without the mutex. A callback
    // that opens another link would otherwise wait for a lock its own thread holds.
    std::vector<Request> answered;
    {
        const std::lock_guard lock(_mutex);
        answered.swap(_answered);
    }
    for (Request& request : answered)
    {
        // The link may hold a whole mail; its beginning tells which it was.
        if (!request.outcome.opened)
            Log::Warning("Links: {:.80} did not open: {}", request.url, request.outcome.problem);
        // Each callback is wrapped separately, so one that throws does not keep the remaining
        // requests from their answers.
        if (request.answer)
            LogExceptions([&request] { request.answer(request.outcome.opened); });
    }
}

void LinkStandIn::Work(std::stop_token stop)
{
    std::unique_lock lock(_mutex);
    // A wait that ends with the stop still finds the links left: those the game no longer answers stay unopened.
    while (_wake.wait(lock, stop, [this] { return !_waiting.empty(); }) && !stop.stop_requested())
    {
        // Taken out of the queue before unlocking, as OpenUrl may add to the queue meanwhile. The
        // opener can block for seconds, and holding the mutex that long would stall OpenUrl and
        // Update. Links are opened one at a time, in the order they came, and the stop token lets
        // the opener cut its wait short.
        Request request = std::move(_waiting.front());
        _waiting.pop_front();
        lock.unlock();
        request.outcome = _opener(request.url, stop);
        lock.lock();
        _answered.push_back(std::move(request));
    }
}

} // namespace VELKO
