/*
 * Builds the screen's picture as one draw list and sends it to the window or into a bitmap.
 * BuildFrame does the batching for both, and its list is kept between frames, so the draw call
 * count can be read later. Much of the rest works with whichever GPU is current, and does little
 * or nothing when there is none.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Gpu.h"
#include "engine/render/Stage.h"
#include "engine/render/TextureLoader.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"

namespace VELKO
{
namespace
{
constexpr Color BarColor{0.13f, 0.19f, 0.16f, 1};
constexpr double BytesPerMegabyte = 1024 * 1024;

DrawList frame;
} // namespace

const DrawList& Renderer::BuildFrame()
{
    Canvas::FitAll();
    frame.Reset(Screen::Size());
    frame.clearColor = BarColor;
    for (Camera* camera : Stage::EnabledCameras())
    {
        // A camera with a target draws into its own texture; the others add to the frame in the
        // order of the stage.
        if (camera->Target())
            camera->Render();
        else
            Stage::Paint(camera, frame);
    }
    Stage::Paint(nullptr, frame);
    // Set after all painting, so that the frame's clear colour is opaque whatever was painted.
    frame.clearColor->a = 1;
    return frame;
}

void Renderer::DrawFrame()
{
    Gpu& gpu = Gpu::Attach();
    gpu.BeginFrame();
    const int left = Screen::SideBarWidth();
    gpu.DrawToWindow(BuildFrame(), {left, 0, left + Screen::Width(), Screen::Height()}, BarColor);
}

void Renderer::Shutdown()
{
    // The list is static and would outlive the context, so it is emptied before the GPU is
    // detached.
    frame.Reset(Screen::Size());
    Gpu::Detach();
}

Bitmap Renderer::Capture()
{
    Gpu* gpu = Gpu::AttachOffscreen();
    if (!gpu)
        return {};
    gpu->BeginFrame();
    const RenderTexturePtr target = RenderTexture::Temporary();
    // The GPU is already attached, so the list is flushed at once and the read below finds it.
    // Draw takes a copy, which leaves the kept frame whole for DrawCalls.
    target->Draw(BuildFrame());
    return target->ReadPixels();
}

bool Renderer::SaveScreenshot(const std::string& path)
{
    const Bitmap screen = Capture();
    if (screen.IsEmpty())
        return false;
    const auto toByte = [](float channel) { return static_cast<std::uint8_t>(RoundToInt(channel * 255)); };
    // Starts as a window full of bar colour, 0.13 becoming 33; the rows of the screen are then
    // copied in between the bars.
    Bitmap window(Screen::WindowSize().x, screen.Height(),
                  {toByte(BarColor.r), toByte(BarColor.g), toByte(BarColor.b), 255});
    for (int y = 0; y < screen.Height(); ++y)
        std::copy_n(&screen.At(0, y), screen.Width(), &window.At(Screen::SideBarWidth(), y));
    return window.SavePng(path);
}

void Renderer::Preload(std::span<const TexturePtr> textures)
{
    const Gpu* gpu = Gpu::Current();
    std::vector<TexturePtr> unread;
    // Without a GPU nothing is held yet, so every texture given counts as unread.
    for (const TexturePtr& texture : textures)
        if (texture && !(gpu && gpu->Holds(*texture)))
            unread.push_back(texture);
    TextureLoader::Preload(unread);
}

void Renderer::PreloadTemplates(std::initializer_list<std::string_view> paths)
{
    if (!Gpu::Current())
        return;
    for (const std::string_view path : paths)
        Preload(Templates::PicturesOf(path));
}

void Renderer::Warm(std::span<const TexturePtr> textures)
{
    if (Gpu* gpu = Gpu::Current())
        gpu->Warm(textures);
}

void Renderer::ReleaseUnused()
{
    RenderTexture::ReleasePool();
    if (Gpu* gpu = Gpu::Current())
        gpu->ReleaseUnused();
}

int Renderer::DrawCalls()
{
    return static_cast<int>(frame.Batches().size());
}

double Renderer::TextureMegabytes()
{
    const Gpu* gpu = Gpu::Current();
    return gpu ? static_cast<double>(gpu->TextureBytes()) / BytesPerMegabyte : 0;
}
} // namespace VELKO
