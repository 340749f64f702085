/*
 * Queues draw lists for a texture and has the GPU flush them as soon as there is one. Temporary
 * textures come from a shared pool that keeps a pointer to each, so one is free again when no
 * other pointer is left. Clearing is itself a draw list, and goes through the same queue.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/Gpu.h"
#include "engine/render/Screen.h"

namespace VELKO
{
namespace
{
/// Bounds the memory of a texture that is drawn over again and again but never shown.
constexpr std::size_t MaxPendingLists = 8;
constexpr std::size_t MaxIdleTextures = 4;

std::vector<RenderTexturePtr> pool;

bool IsIdle(const RenderTexturePtr& texture)
{
    // The pool's own pointer is the one left.
    return texture.use_count() == 1;
}
} // namespace

RenderTexturePtr RenderTexture::Temporary(int width, int height)
{
    for (const RenderTexturePtr& texture : pool)
    {
        if (IsIdle(texture) && texture->Width() == width && texture->Height() == height)
        {
            texture->Clear();
            return texture;
        }
    }
    // Reached when no idle texture fits, so idle ones of other sizes are let go before they pile
    // up.
    if (static_cast<std::size_t>(std::ranges::count_if(pool, IsIdle)) >= MaxIdleTextures)
        ReleasePool();
    return pool.emplace_back(std::make_shared<RenderTexture>(width, height));
}

RenderTexturePtr RenderTexture::Temporary()
{
    return Temporary(Screen::Width(), Screen::Height());
}

void RenderTexture::ReleasePool()
{
    std::erase_if(pool, IsIdle);
}

void RenderTexture::Draw(DrawList list)
{
    list.DropUsesOf(*this);
    if (list.clearColor)
    {
        // A clear covers all that was queued before, so those lists need not be drawn.
        _pending.clear();
        _isOpaque = list.clearColor->a >= 1;
    }
    _isOpaque = _isOpaque || list.FillsTarget();
    // At eight lists the oldest gives way to the new one.
    if (_pending.size() == MaxPendingLists)
        _pending.erase(_pending.begin());
    _pending.push_back(std::move(list));
    if (Gpu* gpu = Gpu::Current())
        gpu->Flush(*this);
}

void RenderTexture::Clear(Color color)
{
    DrawList list;
    list.Reset(Size());
    list.clearColor = color;
    Draw(std::move(list));
}

Bitmap RenderTexture::ReadPixels()
{
    Gpu* gpu = Gpu::Current();
    return gpu ? gpu->Read(*this) : Bitmap(Width(), Height());
}
} // namespace VELKO
