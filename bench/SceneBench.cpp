/*
 * Measures the engine's cost for one frame of a synthetic scene, without drawing it. The scene is
 * built as template text, instantiated once and then stepped and batched in the loop. Draw calls
 * and vertices are reported beside the time, and too many draw calls fail the run.
 */
#include "engine/Engine.h"

#include <benchmark/benchmark.h>

namespace VELKO
{
namespace
{
constexpr int Rows = 10;
constexpr int CellsPerRow = 10;
constexpr int Texts = 40;
constexpr int TweenedCells = 50;
constexpr int MaxDrawCalls = 10;
constexpr float FrameSeconds = 1.0f / 60;

/// Three sprites from two atlases, one of them nine-sliced, among ten objects.
std::string Cell(int index)
{
    // A row's first cell has 9 objects and the others 10, so with its RowLayout a row comes to 1 +
    // 9 + 90 = 100.
    const bool makesRoomForRow = index % CellsPerRow == 0;
    std::string cell = "<Image name='Cell' size='100 160' sprite='ui/card'>"
                       "<Image name='Tile' size='80' sprite='ui/tile_open'/>"
                       "<Image name='Icon' at='0 50' size='40' sprite='icons/gear'/>";
    // The first four rows get texts; a marker takes the text's place elsewhere, which keeps the
    // count of objects.
    cell += index < Texts ? "<Text name='Label' size='96 90' text='Twelve coins'/>" : "<Object name='Marker'/>";
    for (int i = 0; i < (makesRoomForRow ? 5 : 6); ++i)
        cell += "<Object name='Marker'/>";
    return cell + "</Image>";
}

/// 1,000 objects in row layouts, with 300 sprites, 40 texts and 50 running tweens.
GameObject* MakeScene()
{
    std::string xml = "<Canvas name='Canvas'>";
    for (int row = 0; row < Rows; ++row)
    {
        xml += fmt::format("<RowLayout name='Row' at='0 {}' size='1080 160'>", 810 - row * 180);
        for (int column = 0; column < CellsPerRow; ++column)
            xml += Cell(row * CellsPerRow + column);
        xml += "</RowLayout>";
    }
    GameObject* canvas = Instantiate(Templates::Parse(xml + "</Canvas>"));
    // Tweens run on the first five rows: i = 37 is cell 7 of row 3.
    for (int i = 0; i < TweenedCells; ++i)
        Tweens::Scale(canvas->Children()[i / CellsPerRow]->Children()[i % CellsPerRow], 1.2f, 0.5f)
            .SetLoops(-1, LoopType::Yoyo);
    return canvas;
}

/// Updates, lays out and batches; the budget is 0.3 ms. The argument adds that many inactive cells, which must be free.
void SceneFrame(benchmark::State& state)
{
    GameObject* hidden = GameObject::Create("Hidden", MakeScene());
    // Switched off before it is filled, so the added cells start under an inactive parent.
    hidden->SetActive(false);
    // Cell 1 is a full cell of 10 objects, so the argument 1000 adds 10,000.
    const TemplateNode* cell = Templates::Parse(Cell(1));
    for (int i = 0; i < state.range(0); ++i)
        Instantiate(cell, hidden);

    for ([[maybe_unused]] auto iteration : state)
    {
        Runtime::Step(FrameSeconds);
        benchmark::DoNotOptimize(Renderer::BuildFrame());
    }
    state.counters["draw_calls"] = Renderer::DrawCalls();
    state.counters["vertices"] = static_cast<double>(Renderer::BuildFrame().Vertices().size());
    if (Renderer::DrawCalls() > MaxDrawCalls)
        state.SkipWithError("too many draw calls");
    // The function runs anew for each argument, so the scene must not stay behind.
    Runtime::Shutdown();
}
BENCHMARK(SceneFrame)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);
} // namespace
} // namespace VELKO
