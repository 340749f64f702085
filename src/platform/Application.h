#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "platform/PlatformOptions.h"

#include <memory>

namespace VELKO
{

class AdPlaceholders;
class LocalPlatform;

/// The engine running on the platform, for one life of the game. The window, the driver and the tests each make one
/// and step it.
class Application : public Object
{
public:
    static constexpr const char* FirstScene = "L0_Loading";

    /// Throws, with a line fit to show the player, when the home cannot be used.
    explicit Application(const PlatformOptions& options);
    /// Quits as a closed window does.
    ~Application() override;

    /// Sets the screen's size in pixels, with a phone's density. The script's service "device" may set "dpi", and
    /// "safe_area" as the margins [left, top, right, bottom] in pixels.
    void Resize(Vec2Int pixels);
    /// Loads the scene to begin with; throws when the content does not hold it.
    void Start(const std::string& scene);

    /// Runs a frame; in the background only the clock moves.
    void Step(float seconds);

    bool IsInBackground() const { return _isInBackground; }
    void SetInBackground(bool inBackground);

    /// A link waits while the game is still loading: what it opens belongs to the menu.
    void ReceiveLink(std::string link);

private:
    void OnFrameStarted(float seconds);
    void OnFrameEnded();
    void UpdatePause();
    void DeliverLinks();

    std::unique_ptr<LocalPlatform> _platform;
    std::unique_ptr<AdPlaceholders> _adPlaceholders;
    std::vector<std::string> _waitingLinks;
    bool _isInBackground = false;
};

} // namespace VELKO
