// Starts the game as its own main does, in a real window, and prints one line of JSON: when the first frame and the
// menu showed, counted from the launch, and how much memory the process held then. With --bare it only opens a window
// with the game's kind of drawing context and shows one empty frame, to tell the game's share from the system's.
// --prepare readies a home beforehand as a player who has given consent, so that no popup hides the menu.
#include "driver/Sight.h"
#include "engine/Runtime.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Content.h"
#include "engine/scene/Template.h"
#include "platform/Application.h"
#include "platform/CommandLine.h"
#include "platform/services/DesktopOpener.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/window/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <chrono>
#include <dlfcn.h>
#include <fmt/core.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unistd.h>

using namespace VELKO;

namespace
{
using SystemClock = std::chrono::system_clock;

/// Memory is read this long after the menu has come, once its textures are all on the GPU.
constexpr double SettleSeconds = 2;
constexpr double GiveUpSeconds = 60;

double SecondsSince1970(SystemClock::time_point moment)
{
    return std::chrono::duration<double>(moment.time_since_epoch()).count();
}

/// The script passes the moment just before it started this process, as seconds since 1970 with a fraction. Without
/// it the count starts as this program's does, which leaves out the loading of the program and its libraries.
double SecondsSinceLaunch()
{
    static const double programStart = SecondsSince1970(SystemClock::now());
    const char* launched = std::getenv("TALLOWFERN_LAUNCHED");
    return SecondsSince1970(SystemClock::now()) - (launched ? std::strtod(launched, nullptr) : programStart);
}

double ResidentMegabytes()
{
    long totalPages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

Json result = Json::object();
double menuShownAt = 0;

bool IsMenuReady()
{
    for (const GameObject* play : Sight::Matches("Menu/Play"))
        if (Sight::TapPoint(play))
            return true;
    return false;
}

void OnFrameEnded()
{
    const double now = SecondsSinceLaunch();
    if (!result["stages"].contains("first_update_s"))
        result["stages"]["first_update_s"] = now;
    if (menuShownAt == 0 && IsMenuReady())
    {
        menuShownAt = now;
        result["menu_s"] = now;
    }
    if ((menuShownAt > 0 && now > menuShownAt + SettleSeconds) || now > GiveUpSeconds)
    {
        result["rss_mb"] = ResidentMegabytes();
        Runtime::RequestQuit();
    }
}

/// The stages before the first frame, to show where its time goes.
void PlayGame(std::optional<Vec2Int> size, const std::string& home)
{
    Random::InitState(1);
    std::optional<Window> window;
    Application application({.home = home, .language = "en", .openLink = OpenWithDesktop});
    result["stages"]["application_s"] = SecondsSinceLaunch();
    Renderer::Preload(Templates::PicturesOfScene(Application::FirstScene));
    window.emplace(size);
    result["stages"]["window_s"] = SecondsSinceLaunch();
    application.Resize(window->PixelSize());
    application.Start(Application::FirstScene);
    result["stages"]["scene_s"] = SecondsSinceLaunch();
    Runtime::frameEnded.Add(&OnFrameEnded);
    window->Run(application);
}

/// What any game must do before its first frame: a window, a context like the game's, one cleared frame.
void OpenBareWindow(Vec2Int size)
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(SDL_GetError());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context)
        throw std::runtime_error(SDL_GetError());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    result["rss_mb"] = ResidentMegabytes();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

void PrepareHome(const std::filesystem::path& home)
{
    std::filesystem::create_directories(home);
    PreferenceStore store(home / "preferences.db");
    store.SetInt("_gdpr_accept", 1);
    store.CommitAndBackUp();
}
} // namespace

/// Stands in for SDL's own, which it calls, to see when the first frame went to the screen.
extern "C" void SDL_GL_SwapWindow(SDL_Window* window)
{
    using Swap = void (*)(SDL_Window*);
    static const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    swap(window);
    if (!result.contains("first_frame_s"))
    {
        glFinish();
        result["first_frame_s"] = SecondsSinceLaunch();
        result["first_frame_rss_mb"] = ResidentMegabytes();
    }
}

int main(int argc, char** argv)
{
    result["stages"]["main_s"] = SecondsSinceLaunch();
    return RunProgram("tallowfern-startup-probe",
                      [&]
                      {
                          const CommandLine line(argc, argv, {"--bare", "--prepare"}, {"--home", "--size"});
                          const Vec2Int size = line.Size("--size").value_or(Vec2Int{540, 960});
                          if (line.Has("--prepare"))
                              return PrepareHome(line.Text("--home").value_or("")), EXIT_SUCCESS;
                          if (line.Has("--bare"))
                              OpenBareWindow(size);
                          else
                              PlayGame(size, line.Text("--home").value_or(""));
                          fmt::print("{}\n", result.dump());
                          return EXIT_SUCCESS;
                      });
}
