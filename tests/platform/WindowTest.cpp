#include "driver/Command.h"
#include "driver/LevelPlay.h"
#include "driver/Sight.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "support/Journey.h"
#include "support/Process.h"

#include <cstring>
#include <nlohmann/json.hpp>
#include <thread>

namespace VELKO
{
namespace
{
using namespace std::chrono_literals;

bool Eventually(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

/// Whether nearly all pixels in the area are nearly the same. A window and a texture round half pixels to different
/// rows, so the rows above and below count too.
bool LookAlike(const Bitmap& a, const Bitmap& b, const Rect& area)
{
    constexpr int Tolerance = 24;
    const auto areClose = [](Pixel p, Pixel q) {
        return std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) <= Tolerance;
    };

    const Vec2Int min = area.Min();
    const Vec2Int max = area.Max();
    int different = 0;
    for (int y = min.y + 1; y < max.y - 1; ++y)
        for (int x = min.x; x < max.x; ++x)
            different += std::ranges::none_of(std::array{y - 1, y, y + 1},
                                              [&](int row) { return areClose(a.At(x, y), b.At(x, row)); });
    return different < area.size.x * area.size.y / 50;
}

/// A virtual X display with no window manager, so a window of its size covers it exactly.
class Desktop
{
public:
    explicit Desktop(Vec2Int size)
        : _size(size), _server({"Xvfb", "-displayfd", "1", "-nocursor", "-noreset", "-fbdir", _folder.Folder(),
                                "-screen", "0", fmt::format("{}x{}x24", size.x, size.y)})
    {
        if (!Eventually([this] { return _server.Output().ends_with('\n'); }))
            throw std::runtime_error("Xvfb did not start: " + _server.Errors());
        setenv("DISPLAY", fmt::format(":{}", Trim(_server.Output())).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        // The X and GL drivers that a real window loads are unloaded before the leak check, and what they keep is
        // then named after whatever library lies at its address, so the suppressions can't catch it.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    }

    static void Do(const std::string& actions)
    {
        Process xdotool(SplitWords("xdotool " + actions));
        EXPECT_EQ(xdotool.Wait(), 0) << xdotool.Errors();
    }

    /// The server keeps its screen in an X window dump, which ends with the pixels, blue first.
    Bitmap Picture() const
    {
        const std::string dump = _folder.ReadFile("Xvfb_screen0").value();
        Bitmap picture(_size.x, _size.y);
        const std::span pixels(picture.Data(), _size.x * _size.y);
        std::memcpy(static_cast<void*>(pixels.data()), &dump[dump.size() - pixels.size_bytes()], pixels.size_bytes());
        for (Pixel& pixel : pixels)
            pixel = {pixel.b, pixel.g, pixel.r, 255};
        return picture;
    }

private:
    Vec2Int _size;
    TestHome _folder;
    Process _server;
};

using WindowTest = Journey;

/// The driver plays the same scene beside the real game, and says what the window should show.
TEST_F(WindowTest, ShowsTheKitAnswersTheMouseAndEndsOnRequest)
{
    options.scene = "KitGallery";
    Run(
        [&](Driver& game)
        {
            game.Wait(2);
            const Bitmap untouched = Renderer::Capture();
            const GameObject* toggle = game.Until("Sound");
            const Rect toggleArea = Sight::RectOf(toggle);
            const Rect listArea = Sight::RectOf(game.Until("List"));
            // Russian and Spanish texts, which a window that scaled its picture would blur.
            std::vector<Rect> textAreas;
            for (const char* text : {"Banner", "Tasks/On/OnLabel", "Later/Face/Label", "Second/Name"})
                textAreas.push_back(Sight::RectOf(game.Until(text)));
            game.Tap(toggle);
            game.Drag(listArea.Center(), listArea.Center() - Vec2(0, listArea.size.y / 3));
            game.Wait(2);
            const Bitmap touched = Renderer::Capture();
            ASSERT_FALSE(LookAlike(untouched, touched, toggleArea));
            ASSERT_FALSE(LookAlike(untouched, touched, listArea));

            const Desktop desktop(options.size);
            const TestHome windowHome;
            setenv("SDL_AUDIODRIVER", "none", 1);
            Process window({Process::Built("tallowfern"), "--home", windowHome.Folder(), "--scene", "KitGallery",
                            "--language", "en", "--size", fmt::format("{}x{}", options.size.x, options.size.y)});
            const auto shows = [&](const Bitmap& expected, const Rect& area)
            { return LookAlike(desktop.Picture(), expected, area); };
            ASSERT_TRUE(Eventually([&] { return shows(untouched, toggleArea) && shows(untouched, listArea); }))
                << window.Errors();
            for (const Rect& area : textAreas)
                EXPECT_TRUE(shows(untouched, area)) << area.position.x << " " << area.position.y;

            const Vec2Int knob = toggleArea.Center();
            Desktop::Do(fmt::format("mousemove {} {} click 1", knob.x, knob.y));
            EXPECT_TRUE(Eventually([&] { return shows(touched, toggleArea); }));

            const Vec2Int list = listArea.Center();
            Desktop::Do(fmt::format("mousemove {} {} click --repeat 3 5", list.x, list.y));
            EXPECT_TRUE(Eventually([&] { return !shows(untouched, listArea); }));

            EXPECT_EQ(window.Terminate(), 0) << window.Errors();
        });
}

/// The wheel is shuffled, so the mouse tries every order of the first level's three letters.
TEST_F(WindowTest, ADraggedWordIsSolvedAndHoveringSpellsNothing)
{
    Run(
        [&](Driver& game)
        {
            const auto moveTo = [](Vec2Int point)
            { return fmt::format("mousemove {} {} sleep 0.1\n", point.x, point.y); };
            ASSERT_EQ(Command::Run(game, "enter")["ok"], true);
            const std::vector<Vec2> path = LevelPlay::PathOf(LevelPlay::CurrentLevel()->Letters);
            ASSERT_EQ(path.size(), 5u);
            home.WriteFile("letters", moveTo(path[0]) + moveTo(path[2]) + moveTo(path[4]));
        });
    Run(
        [&](Driver& game)
        {
            game.Until("Menu/Play");
            game.Wait(2);
            const Vec2Int play = Sight::RectOf(game.Until("Menu/Play")).Center();
            home.WriteFile("play", fmt::format("mousemove {} {} click 1", play.x, play.y));
        });
    std::vector<std::string> letters = Split(Trim(home.ReadFile("letters").value()), '\n');
    const auto traceNextOrder = [&letters](bool pressed)
    {
        std::ranges::next_permutation(letters);
        Desktop::Do(fmt::format("{} {} {} {} {}", letters[0], pressed ? "mousedown 1 sleep 0.1" : "", letters[1],
                                letters[2], pressed ? "mouseup 1 sleep 0.4" : "mousemove 1 300 click 1"));
    };
    const auto solvedWords = [this]
    {
        const Json words = Json::parse(home.Pref("en_last_saved_level_state").get<std::string>());
        return std::count_if(words.begin(), words.end(),
                             [](const Json& entry) { return entry["Word"] == entry["CurrentState"]; });
    };

    const Desktop desktop(options.size);
    setenv("SDL_AUDIODRIVER", "none", 1);
    Process window({Process::Built("tallowfern"), "--home", home.Folder(), "--language", "en", "--size",
                    fmt::format("{}x{}", options.size.x, options.size.y)});
    ASSERT_TRUE(Eventually(
        [&]
        {
            Desktop::Do(home.ReadFile("play").value());
            traceNextOrder(true);
            return solvedWords() == 1;
        }))
        << window.Errors();

    for (int order = 0; order < 6; ++order)
        traceNextOrder(false);
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(solvedWords(), 1);

    EXPECT_TRUE(Eventually(
        [&]
        {
            traceNextOrder(true);
            return solvedWords() == 2;
        }));
    EXPECT_EQ(window.Terminate(), 0) << window.Errors();
}
} // namespace
} // namespace VELKO
