/*
 * Opens a window with an OpenGL ES 3 context and drives the application's frame loop. Construction
 * follows the order of the members: the session starts SDL and the audio, then come the window,
 * the context and the vsync setting, and destruction undoes them in reverse. In the foreground a
 * pass of the loop drains SDL's events into the input queue, the keyboard and the application,
 * steps the application by the time elapsed, draws, swaps and sleeps out the frame. In the
 * background the loop blocks on events instead.
 */
#include "platform/window/Window.h"

#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/Keyboard.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/resources/Content.h"
#include "platform/Application.h"
#include "platform/Platform.h"

#include <SDL.h>
#include <thread>

namespace VELKO
{

namespace
{
constexpr const char* Title = "Tallowfern";
constexpr const char* IconFile = "icon.png";
constexpr Vec2Int SmallestSize{216, 384};
constexpr int FallbackHeight = 960;
constexpr float ShareOfDisplayHeight = 0.88f;
constexpr int FallbackRefreshRate = 60;
constexpr int StencilBits = 8;
/// A longer hitch slows the game down instead of making it jump.
constexpr float LongestFrameSeconds = 1.0f / 3;
/// Under vsync the swap sets the pace; the wait stops this much earlier so as never to miss a refresh.
constexpr float VsyncSlack = 0.9f;

// SDL keeps just its latest error text, so call this straight after the failure, before another
// SDL call can replace the text.
std::runtime_error SdlError(std::string_view problem)
{
    return std::runtime_error(fmt::format("{}: {}", problem, SDL_GetError()));
}

/// Whether the user named a video driver; an empty SDL_VIDEODRIVER names none.
bool IsDriverRequested()
{
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    return requested && *requested;
}

/// SDL falls back on these when it finds no display; a game that nobody can see is no use unless it was asked for.
bool IsUnseenFallback()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !IsDriverRequested();
}

// A usable height of 1000 gives a window 880 high, and the width follows from the proportions of
// the design size. Without usable bounds the height is 960.
Vec2Int DefaultSize()
{
    SDL_Rect display{};
    const float height =
        SDL_GetDisplayUsableBounds(0, &display) == 0 ? display.h * ShareOfDisplayHeight : FallbackHeight;
    return {RoundToInt(height * Screen::DesignSize.x / Screen::DesignSize.y), RoundToInt(height)};
}

SDL_Window* CreateWindow(Vec2Int size)
{
    // The attributes must be set before the window is created, because SDL picks the pixel format
    // along with it.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, StencilBits);

    SDL_Window* window = SDL_CreateWindow(Title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        throw SdlError("cannot open a window");
    // The minimum never exceeds the opening size: a window asked for at 200 by 300 gets that as
    // its minimum, not 216 by 384.
    SDL_SetWindowMinimumSize(window, std::min(size.x, SmallestSize.x), std::min(size.y, SmallestSize.y));
    return window;
}

SDL_GLContext CreateContext(SDL_Window* window)
{
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context)
        throw SdlError("the display does not offer OpenGL ES 3");
    return context;
}

// The renderer goes first, while its context still exists.
void DeleteContext(SDL_GLContext context)
{
    Renderer::Shutdown();
    SDL_GL_DeleteContext(context);
}

void SetIcon(SDL_Window* window)
{
    std::optional<Bitmap> icon = Bitmap::Decode(Content::Read(IconFile).value_or(""));
    if (!icon)
        return Log::Missing("sprite", IconFile);

    // The surface borrows the bitmap's pixels, so the icon must outlive it. SDL copies the image
    // when it sets the icon, which is why the surface can be freed right after.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->Data(), icon->Width(), icon->Height(), 32,
                                                              icon->Width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

void KeepDisplayAwake(bool keepAwake)
{
    if (keepAwake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

// Keeps the low 31 bits of SDL's 64-bit id, so the result fits an int and is not negative;
// 0x180000001 becomes 1.
int FingerId(const SDL_TouchFingerEvent& finger)
{
    return static_cast<int>(finger.fingerId & std::numeric_limits<int>::max());
}
} // namespace

Window::Session::Session()
{
    SDL_SetHint(SDL_HINT_APP_NAME, Title);
    // Without this a touch would also arrive as mouse events and be queued twice, once as a finger
    // and once as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Looking for a Wayland display where there can be none only prints a complaint.
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY") && !IsDriverRequested())
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_OVERRIDE);

    // The driver is asked for only after SDL_Init has succeeded, since there is no driver name
    // before that.
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || IsUnseenFallback())
    {
        // The destructor does not run when the constructor throws, so SDL is shut down here.
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
    Audio::Open();
}

Window::Session::~Session()
{
    Audio::Close();
    SDL_Quit();
}

// The swap interval applies to the current context, so _hasVsync must stay declared after
// _context. A zero result means the driver accepted vsync.
Window::Window(std::optional<Vec2Int> size)
    : _window(CreateWindow(size.value_or(DefaultSize())), SDL_DestroyWindow),
      _context(CreateContext(_window.get()), DeleteContext), _hasVsync(SDL_GL_SetSwapInterval(1) == 0)
{
    SetIcon(_window.get());
    SDL_StopTextInput();
}

Vec2Int Window::PixelSize() const
{
    Vec2Int size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

void Window::Run(Application& application)
{
    SteadyClock::time_point frameStart = SteadyClock::now();
    while (!Runtime::IsQuitRequested())
    {
        SDL_Event event;
        if (application.IsInBackground())
        {
            if (SDL_WaitEvent(&event))
                Handle(event, application);
            // Restarts the clock, so the time spent in the background is not counted as part of
            // the next step.
            frameStart = SteadyClock::now();
            continue;
        }

        const SteadyClock::time_point lastStart = std::exchange(frameStart, SteadyClock::now());
        while (SDL_PollEvent(&event))
            Handle(event, application);
        // One of the events just handled may have hidden the window; then nothing is stepped or
        // drawn.
        if (application.IsInBackground())
            continue;

        // After a hitch of two seconds the game still advances by only a third of a second.
        application.Step(std::min(std::chrono::duration<float>(frameStart - lastStart).count(), LongestFrameSeconds));
        KeepDisplayAwake(Platform::Display().keepAwake);
        Renderer::DrawFrame();
        SDL_GL_SwapWindow(_window.get());
        WaitForNextFrame(frameStart);
    }
}

void Window::Handle(const SDL_Event& event, Application& application)
{
    // Touch positions arrive as fractions of the window, so 0.5 in a window 400 units wide means
    // 200. It is a lambda because tfinger may be read only for finger events.
    const auto fingerPoint = [&] { return ToScreen(Vec2(event.tfinger.x, event.tfinger.y) * Size()); };
    switch (event.type)
    {
    case SDL_QUIT: Runtime::RequestQuit(); break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event, application); break;
    case SDL_MOUSEMOTION: Input::QueueMove(Input::Mouse, ToScreen({event.motion.x, event.motion.y})); break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::QueueDown(Input::Mouse, ToScreen({event.button.x, event.button.y}));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::QueueUp(Input::Mouse, ToScreen({event.button.x, event.button.y}));
        break;
    case SDL_MOUSEWHEEL:
        Input::QueueScroll(ToScreen({event.wheel.mouseX, event.wheel.mouseY}),
                           {event.wheel.preciseX, event.wheel.preciseY});
        break;
    case SDL_KEYDOWN:
        if (!event.key.repeat)
            Keyboard::keyDown(static_cast<char32_t>(event.key.keysym.sym));
        break;
    case SDL_FINGERDOWN: Input::QueueDown(FingerId(event.tfinger), fingerPoint()); break;
    case SDL_FINGERMOTION: Input::QueueMove(FingerId(event.tfinger), fingerPoint()); break;
    case SDL_FINGERUP: Input::QueueUp(FingerId(event.tfinger), fingerPoint()); break;
    default: break;
    }
}

void Window::HandleWindowEvent(const SDL_Event& event, Application& application)
{
    switch (event.window.event)
    {
    case SDL_WINDOWEVENT_SIZE_CHANGED: application.Resize(PixelSize()); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: Runtime::focusChanged(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The release of a held button or finger may never reach a window without focus, so open
        // presses are cancelled here.
        Input::QueueCancel();
        Runtime::focusChanged(false);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: application.SetInBackground(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: application.SetInBackground(false); break;
    default: break;
    }
}

// Scales window units to pixels first: in a window 400 units and 800 pixels wide, x = 100 becomes
// 200 before Screen converts it.
Vec2 Window::ToScreen(Vec2 windowPoint) const
{
    return Screen::FromWindow(windowPoint * Vec2(PixelSize()) / Size());
}

Vec2 Window::Size() const
{
    Vec2Int size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return size;
}

// Sleeps until a point counted from the start of the frame, so the time already spent on stepping
// and drawing is included, and a frame that ran over does not sleep. The rate is the game's target
// if positive, else the display's, else 60. At 60 that is 15 ms under vsync and about 16.7 ms
// without.
void Window::WaitForNextFrame(SteadyClock::time_point frameStart) const
{
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    const int refreshRate = mode.refresh_rate > 0 ? mode.refresh_rate : FallbackRefreshRate;
    const int frameRate = Screen::TargetFrameRate() > 0 ? Screen::TargetFrameRate() : refreshRate;

    // Some drivers promise vsync and never wait, so there is always a limit of our own.
    const std::chrono::duration<double> frameLength((_hasVsync ? VsyncSlack : 1.0) / frameRate);
    std::this_thread::sleep_until(frameStart + frameLength);
}

} // namespace VELKO
