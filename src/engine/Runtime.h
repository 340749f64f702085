#pragma once

#include "engine/core/Event.h"

namespace VELKO
{
/// The frame loop and the application's life. It neither draws nor waits: the window and the driver do.
class Runtime
{
public:
    /// Runs one frame that lasted this many real seconds.
    static void Step(float seconds);

    /// Delivers the application's pause or resume; the same state twice in a row is delivered once.
    static void SetPaused(bool paused);
    static bool IsPaused();
    /// While frozen, as under a full-screen ad, frames pass without the game: only the clock, input, layout and the
    /// two frame events go on.
    static void SetFrozen(bool frozen);

    /// Asks whoever runs the loop to end it.
    static void RequestQuit();
    static bool IsQuitRequested();
    /// Delivers pause, quit, disable and destroy, and leaves no scene, task or tween behind.
    static void Shutdown();

    /// Raised by the window when it gains or loses the input focus.
    static inline Event<bool> focusChanged;
    /// Raised with the real length of the frame before any game code: the moment for outside answers to arrive.
    static inline Event<float> frameStarted;
    /// Raised when all game code of a frame, a pause or the shutdown has run: the moment to commit what it saved.
    static inline Event<> frameEnded;
};
} // namespace VELKO
