/*
 * Ties the local platform to the engine's frames: a frame's start updates the platform, delivers
 * waiting links and refreshes the ad placeholders, and its end commits saved preferences. Two
 * conditions, an ad covering the game and the application being in the background, meet in
 * UpdatePause, which derives the engine's state from both each time either changes. Links gather
 * in _waitingLinks and leave it only while the first scene is not the active one.
 */
#include "platform/Application.h"

#include "engine/Runtime.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/resources/Content.h"
#include "engine/scene/SceneManager.h"
#include "platform/LocalPlatform.h"
#include "platform/ads/AdPlaceholders.h"

#include <nlohmann/json.hpp>

namespace VELKO
{

namespace
{
/// The density of a phone whose screen has the design's size. The game is a phone's screen at any window size.
constexpr float DesignDpi = 480;

// Turns margins into a rectangle measured from the bottom left: on a 1080x1920 screen, [0, 60, 0,
// 40] gives the corners (0, 40) and (1080, 1860). The type check comes first because the
// conversion to floats would throw on other values.
std::optional<Rect> SafeAreaWithin(const Json& margins)
{
    if (!margins.is_array() || margins.size() != 4 ||
        !std::all_of(margins.begin(), margins.end(), std::mem_fn(&Json::is_number)))
        return std::nullopt;
    const auto [left, top, right, bottom] = margins.get<std::array<float, 4>>();
    return Rect::FromCorners({left, bottom}, Screen::Size() - Vec2(right, top));
}
} // namespace

// The placeholders keep a reference to the platform's ads, so _platform must stay declared before
// _adPlaceholders: it is then built first and destroyed last.
Application::Application(const PlatformOptions& options)
    : _platform(std::make_unique<LocalPlatform>(options)),
      _adPlaceholders(std::make_unique<AdPlaceholders>(_platform->ads))
{
    Runtime::frameStarted.Add(this, &Application::OnFrameStarted);
    Runtime::frameEnded.Add(this, &Application::OnFrameEnded);
    _platform->ads.onCoverChanged.Add(this, &Application::UpdatePause);
}

Application::~Application()
{
    // Runs before the members are destroyed, so whatever shutting down sets off still finds the
    // platform.
    Runtime::Shutdown();
}

void Application::Resize(Vec2Int pixels)
{
    StandIns& script = _platform->standIns;
    const Vec2 scale = Vec2(pixels) / Screen::DesignSize;
    // The tighter side decides: a window of half the design's width and its full height gets 480 *
    // 0.5 = 240, unless the script sets a value.
    Screen::SetDpi(script.Number("device", {}, "dpi", DesignDpi * std::min(scale.x, scale.y)));
    Screen::SetWindowSize(pixels.x, pixels.y);

    // Has to follow SetWindowSize, since the right and top margins are taken off the current
    // screen size.
    if (const std::optional<Rect> safeArea = SafeAreaWithin(script.Setting("device", {}, "safe_area")))
    {
        Screen::SetSafeArea(safeArea);
        Screen::resized();
    }
}

void Application::Start(const std::string& scene)
{
    if (!Content::Locate("scenes/" + scene + ".xml"))
        throw std::runtime_error("the game's content is incomplete: there is no scene " + scene);
    SceneManager::LoadScene(scene);
    // Commits preferences saved while the scene loaded, without waiting for a first frame.
    OnFrameEnded();
}

void Application::Step(float seconds)
{
    if (_isInBackground)
        Clock::Advance(seconds);
    else
        Runtime::Step(seconds);
}

void Application::SetInBackground(bool inBackground)
{
    // Repeating the current state does nothing, so data is persisted once per move to the
    // background.
    if (std::exchange(_isInBackground, inBackground) == inBackground)
        return;
    UpdatePause();
    if (inBackground)
        _platform->Persist();
}

void Application::ReceiveLink(std::string link)
{
    _waitingLinks.push_back(std::move(link));
    DeliverLinks();
}

void Application::DeliverLinks()
{
    if (const Scene* scene = SceneManager::ActiveScene(); scene && scene->Name() == FirstScene)
        return;
    // The list is emptied before delivery, so a link that arrives meanwhile joins a fresh list and
    // does not disturb this loop.
    for (std::string& link : std::exchange(_waitingLinks, {}))
        _platform->deepLinks.Receive(std::move(link));
}

void Application::OnFrameStarted(float seconds)
{
    // Goes first, so an ad that opens or ends in this update is drawn or hidden by Refresh in the
    // same frame.
    _platform->Update(seconds);
    DeliverLinks();
    _adPlaceholders->Refresh();
}

void Application::OnFrameEnded()
{
    _platform->preferences.CommitSaved();
}

void Application::UpdatePause()
{
    const bool isCovered = _platform->ads.CurrentShowing().has_value();
    if (isCovered || _isInBackground)
        Input::QueueCancel();
    // An ad freezes and pauses the engine, while the background alone only pauses it.
    Runtime::SetFrozen(isCovered);
    Runtime::SetPaused(isCovered || _isInBackground);
}

} // namespace VELKO
