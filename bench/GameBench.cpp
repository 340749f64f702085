/*
 * Measures two things on an offscreen drawing context: a bare scene that serves as a yardstick,
 * and the real game driven from its start through the diary into levels. In the second, a
 * FrameTimer notes the clock when a frame starts, and its End calls back when the frame has ended,
 * so that the frame is batched, drawn and recorded. The benchmark empties the timer with Take
 * between phases, and turns each phase's frames into counters. Both benchmarks draw through
 * DrawBuiltFrame, which makes their times comparable.
 */
#include "app/root/ApplicationController.h"
#include "app/tutorial/TutorialData.h"
#include "driver/Command.h"
#include "driver/Driver.h"
#include "driver/LevelPlay.h"
#include "driver/Sight.h"
#include "engine/Engine.h"
#include "engine/render/Gpu.h"
#include "engine/render/Renderer.h"
#include "levels/managers/LevelsManager.h"
#include "platform/storage/PreferenceStore.h"
#include "story/diary/DiaryUI.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <numeric>

namespace VELKO
{
namespace
{
using SteadyClock = std::chrono::steady_clock;

constexpr float FrameSeconds = 1.0f / 60;
constexpr int Sprites = 300;
// 300 sprites at 15 to a row make 20 rows.
constexpr int SpritesPerRow = 15;
constexpr int PlayedLevels = 10;
/// More than the game's start takes to make the drawing context's shaders.
constexpr int WarmingFrames = 60;
/// Far enough into the story that the diary has pages and no tutorial waits in the menu.
constexpr int DiaryLocation = 1;
constexpr int DiaryLevel = 10;

// Keeps the fraction: 1,500 microseconds give 1.5.
double Milliseconds(SteadyClock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Takes its values by copy because it sorts them. The index is rounded down, so no values are
// blended: of 10 values, percent 50 picks index 9 * 50 / 100 = 4, the fifth smallest. Percent 100
// gives the largest, and an empty list gives 0.
double Percentile(std::vector<double> values, int percent)
{
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    return values[(values.size() - 1) * percent / 100];
}

double Mean(const std::vector<double>& values)
{
    // The sum starts from 0.0, not 0, so that accumulate adds doubles and not ints.
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

/// Draws the frame just built into a texture of the screen's size and waits until the GPU has finished it.
void DrawBuiltFrame(Gpu& gpu)
{
    gpu.BeginFrame();
    const RenderTexturePtr target = RenderTexture::Temporary();
    target->Draw(Renderer::BuildFrame());
    // GL calls may return before the GPU has done their work. Without this wait the callers would
    // time little more than the handing over of commands.
    glFinish();
}

/// Two full-screen textures under 300 sprites from another atlas, which is what a level's frame must stay near.
void BareFrame(benchmark::State& state)
{
    // GameFrames leaves the driver's size at its default too, so both benchmarks fill equally many
    // pixels.
    Screen::SetWindowSize(DriverOptions().size.x, DriverOptions().size.y);
    std::string xml = "<Canvas name='Canvas'>"
                      "<Image name='Far' size='1080 1920' sprite='menu/backdrop'/>"
                      "<Image name='Near' size='1080 1920' sprite='menu/backdrop' alpha='0.5'/>";
    // The grid runs from (-490, -900) for sprite 0 to (490, 810) for sprite 299, which is column
    // 14 of row 19.
    for (int i = 0; i < Sprites; ++i)
        xml += fmt::format("<Image name='Sprite' at='{} {}' size='64' sprite='ui/tile_open'/>",
                           -490 + i % SpritesPerRow * 70, -900 + i / SpritesPerRow * 90);
    Instantiate(Templates::Parse(xml + "</Canvas>"));

    Gpu* gpu = Gpu::AttachOffscreen();
    if (!gpu)
        return state.SkipWithError("the system offers no drawing context");
    // The frames in which the drawing context is still making its shaders are left out, as the game's are.
    for (int frame = 0; frame < WarmingFrames; ++frame)
    {
        Runtime::Step(FrameSeconds);
        DrawBuiltFrame(*gpu);
    }
    for ([[maybe_unused]] auto iteration : state)
    {
        Runtime::Step(FrameSeconds);
        DrawBuiltFrame(*gpu);
    }
    state.counters["draw_calls"] = Renderer::DrawCalls();
    Runtime::Shutdown();
}
// Real time counts the wait in glFinish, which CPU time could leave out.
BENCHMARK(BareFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Times every frame from the start of its step: once batched, once drawn.
class FrameTimer : public Object
{
public:
    struct Frame
    {
        double batchedMs;
        double drawnMs;
        int drawCalls;
        bool isInLevel;
    };

    /// The start is listened for before the game's own listeners, and the end after them.
    class End : public Object
    {
    public:
        // Registers on construction, so the place where an End is created decides its turn among
        // the listeners. It keeps a reference, so the timer must outlive it.
        explicit End(FrameTimer& timer) : _timer(timer) { Runtime::frameEnded.Add(this, &End::OnFrameEnded); }

    private:
        void OnFrameEnded() { _timer.OnFrameEnded(); }
        FrameTimer& _timer;
    };

    explicit FrameTimer(Gpu& gpu) : _gpu(gpu) { Runtime::frameStarted.Add(this, &FrameTimer::OnFrameStarted); }

    // Hands over the frames since the last call and leaves the list empty. A call whose result is
    // dropped therefore discards the frames of a phase that is not to be counted.
    std::vector<Frame> Take() { return std::exchange(_frames, {}); }

private:
    void OnFrameStarted(float) { _start = SteadyClock::now(); }

    void OnFrameEnded()
    {
        // Batching is done here once on its own, so that the clock can be read before any drawing.
        // DrawBuiltFrame calls BuildFrame again, so drawnMs includes both calls.
        Renderer::BuildFrame();
        const SteadyClock::time_point batched = SteadyClock::now();
        const int drawCalls = Renderer::DrawCalls();
        DrawBuiltFrame(_gpu);
        // Both times count from _start, so drawnMs contains batchedMs and the step itself; the two
        // must not be added up.
        _frames.push_back({.batchedMs = Milliseconds(batched - _start),
                           .drawnMs = Milliseconds(SteadyClock::now() - _start),
                           .drawCalls = drawCalls,
                           .isInLevel = LevelPlay::AcceptsInput()});
    }

    Gpu& _gpu;
    SteadyClock::time_point _start;
    std::vector<Frame> _frames;
};

/// The longest frame, drawn and only batched.
void CountLongest(benchmark::State& state, const std::string& name, const std::vector<FrameTimer::Frame>& frames)
{
    // The two maxima are found separately and may come from different frames. An empty list
    // reports 0 for both.
    double drawn = 0;
    double batched = 0;
    for (const FrameTimer::Frame& frame : frames)
    {
        drawn = std::max(drawn, frame.drawnMs);
        batched = std::max(batched, frame.batchedMs);
    }
    state.counters[name + "_longest_ms"] = drawn;
    state.counters[name + "_longest_batched_ms"] = batched;
}

// Throws on a command that did not succeed, with the whole answer as the message, so that no
// counters are made from levels that were not played.
void Do(Driver& game, std::string_view command)
{
    if (const Json answer = Command::Run(game, command); answer["ok"] != true)
        throw DriverError(answer.dump());
}

bool IsMenuReady()
{
    // A button that merely exists is not enough: at least one match must also have a point where
    // it can be tapped.
    for (const GameObject* play : Sight::Matches("Menu/Play"))
        if (Sight::TapPoint(play))
            return true;
    return false;
}

/// The real game from a fresh home, drawn offscreen: the way to the menu, the diary's opening, and then levels.
void GameFrames(benchmark::State& state)
{
    // mkdtemp overwrites the six X in place, so this must be a changeable string, and it holds the
    // real folder name afterwards.
    std::string home = std::filesystem::temp_directory_path() / "tallowfern-bench-XXXXXX";
    if (!mkdtemp(home.data()))
        return state.SkipWithError("cannot create a temporary folder");
    {
        // The consent popup would stand in front of the diary's button.
        PreferenceStore store(std::filesystem::path(home) / "preferences.db");
        // The block destroys this store before the Driver is given the same home.
        store.SetInt("_gdpr_accept", 1);
        store.CommitAndBackUp();
    }

    Gpu* gpu = Gpu::AttachOffscreen();
    if (!gpu)
        return state.SkipWithError("the system offers no drawing context");
    for ([[maybe_unused]] auto iteration : state)
    {
        // The order of these three declarations sets the order of listening: timer before the
        // game, end after it. They are destroyed in reverse, so end never refers to a timer that
        // is gone.
        FrameTimer timer(*gpu);
        Driver game({.home = home});
        const FrameTimer::End end(timer);

        if (!game.StepUntil(IsMenuReady))
            return state.SkipWithError("the menu did not come");
        const std::vector<FrameTimer::Frame> boot = timer.Take();
        // Game time, not measured time: 120 frames count as 2 s however long they took to compute.
        // It holds as long as the driver steps by FrameSeconds.
        state.counters["menu_game_s"] = static_cast<double>(boot.size()) * FrameSeconds;
        double bootMs = 0;
        for (const FrameTimer::Frame& frame : boot)
            bootMs += frame.drawnMs;
        state.counters["menu_work_ms"] = bootMs;
        // front() needs at least one recorded frame, so the menu must not be ready before the
        // first step.
        state.counters["first_frame_batched_ms"] = boot.front().batchedMs;
        state.counters["first_frame_drawn_ms"] = boot.front().drawnMs;

        for (const App::ETutorialStep step : EnumValues<App::ETutorialStep>())
            App::TutorialData::FinishTutorialStep(step);
        App::ApplicationController::SimpleLevelsManager()->OpenLevels(DiaryLocation, DiaryLevel, true, true);
        App::ApplicationController::SimpleLevelsManager()->Initialize();
        game.Wait(1);
        // Drops the frames spent on opening levels and settling, so that the diary's longest frame
        // is its own.
        timer.Take();
        game.TapWhenReady("OpenDiary");
        if (!game.StepUntil([] { return Story::DiaryUI::Instance()->CanAction(); }))
            return state.SkipWithError("the diary did not open");
        // About 12 more frames, so that a slow one just after the diary accepts actions still
        // counts.
        game.Wait(0.2f);
        CountLongest(state, "diary", timer.Take());
        game.Tap("Tabs/Close");
        game.UntilGone("Diary/Tabs");

        Do(game, "enter");
        // Closing the diary and entering the level belong to neither measurement.
        timer.Take();
        Do(game, fmt::format("play {}", PlayedLevels));
        const std::vector<FrameTimer::Frame> frames = timer.Take();
        std::vector<FrameTimer::Frame> between;
        std::vector<double> batched, drawn;
        int mostDrawCalls = 0;
        for (const FrameTimer::Frame& frame : frames)
        {
            // Frames in which the level takes no input are kept apart, or a slow change of level
            // would distort the percentiles of play.
            if (!frame.isInLevel)
            {
                between.push_back(frame);
                continue;
            }
            batched.push_back(frame.batchedMs);
            drawn.push_back(frame.drawnMs);
            mostDrawCalls = std::max(mostDrawCalls, frame.drawCalls);
        }
        state.counters["level_frames"] = static_cast<double>(batched.size());
        state.counters["batched_p50_ms"] = Percentile(batched, 50);
        state.counters["batched_p99_ms"] = Percentile(batched, 99);
        state.counters["batched_max_ms"] = Percentile(batched, 100);
        state.counters["drawn_mean_ms"] = Mean(drawn);
        state.counters["drawn_p50_ms"] = Percentile(drawn, 50);
        state.counters["draw_calls_max"] = mostDrawCalls;
        CountLongest(state, "between_levels", between);
    }
    std::filesystem::remove_all(home);
}
// The home is made once, outside the loop, and the counters are assigned, not summed. A second
// iteration would start in a used home and overwrite the first one's results.
BENCHMARK(GameFrames)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
} // namespace VELKO
