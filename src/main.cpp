/*
 * Turns the command line into one run of the game. The closure given to RunProgram parses the
 * arguments, Run prints the answers to --help and --version, and anything else goes to Play. Play
 * builds the application, asks for the first scene's pictures, opens the window, starts the scene
 * and then stays in the window's loop.
 */
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Content.h"
#include "engine/scene/Template.h"
#include "platform/Application.h"
#include "platform/CommandLine.h"
#include "platform/DeviceInfo.h"
#include "platform/services/DesktopOpener.h"
#include "platform/storage/Home.h"
#include "platform/window/Window.h"

#include <fmt/core.h>
#include <random>

using namespace VELKO;

namespace
{
constexpr const char* Usage = R"(Usage: tallowfern [OPTION]...
A word puzzle game.

  --home DIR       keep the player's data here ($XDG_DATA_HOME/tallowfern); a home made by
                   tallowfern-drive holds the times of its clock (2027-01-04 without --clock)
  --size WxH       the window's size, such as 540x960
  --language CODE  the device's language, such as en, ru or es (the system's)
  --link URL       start as if opened by this link
  --scene NAME     for development: start in this scene, which may be one of the tests'
  --version        print the version
  --help           print this text
)";

void Play(const CommandLine& line)
{
    const std::optional<Vec2Int> size = line.Size("--size");
    // The extra root has to be in place before PicturesOfScene looks the scene up, since --scene
    // may name one of the tests'.
    if (line.Has("--scene"))
        Content::AddRoot("test-content");
    Random::InitState(std::random_device()());

    // The home is tried before a window appears, yet the game must quit while its window and sound are still there.
    std::optional<Window> window;
    // Locals are destroyed in reverse order, so the application goes before the window declared
    // above it, although that window is filled in only later.
    Application application(
        {.home = line.Has("--home") ? std::filesystem::path(*line.Text("--home")) : Home::DefaultFolder(),
         .language = line.Text("--language").value_or(SystemLanguage()),
         .openLink = OpenWithDesktop});
    // The first screen's pictures are read while the window opens.
    const std::string scene = line.Text("--scene").value_or(Application::FirstScene);
    Renderer::Preload(Templates::PicturesOfScene(scene));
    window.emplace(size);

    application.Resize(window->PixelSize());
    application.Start(scene);
    if (const std::optional<std::string> link = line.Text("--link"))
        application.ReceiveLink(*link);
    window->Run(application);
}

int Run(const CommandLine& line)
{
    // When both are given, --help wins over --version. Neither reaches Play, so no home is tried
    // and no window opens.
    if (line.Has("--help"))
        fmt::print("{}", Usage);
    else if (line.Has("--version"))
        fmt::print("Tallowfern {}\n", ApplicationVersion());
    else
        Play(line);
    return EXIT_SUCCESS;
}
} // namespace

int main(int argc, char** argv)
{
    return RunProgram("tallowfern",
                      [&]
                      {
                          return Run(CommandLine(argc, argv, {"--help", "--version"},
                                                 {"--home", "--size", "--language", "--link", "--scene"}));
                      });
}
