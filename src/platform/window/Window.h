#pragma once

#include "engine/core/Math.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace VELKO
{

class Application;

/// The desktop window: it feeds the application with input and time, and shows its frames.
class Window
{
public:
    /// Without a size the window takes most of the display's height. Throws, with a line fit to show the player,
    /// when there is no display or it cannot draw the game.
    explicit Window(std::optional<Vec2Int> size);

    Vec2Int PixelSize() const;
    /// Returns when the window is closed, the process is asked to end or the game quits.
    void Run(Application& application);

private:
    using SteadyClock = std::chrono::steady_clock;

    /// SDL and the sound device, which must outlast the window.
    struct Session
    {
        Session();
        ~Session();
    };

    void Handle(const SDL_Event& event, Application& application);
    void HandleWindowEvent(const SDL_Event& event, Application& application);
    /// From the window's own units, which are larger than pixels on a high-density display.
    Vec2 ToScreen(Vec2 windowPoint) const;
    Vec2 Size() const;
    void WaitForNextFrame(SteadyClock::time_point frameStart) const;

    Session _session;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    bool _hasVsync = false;
};

} // namespace VELKO
