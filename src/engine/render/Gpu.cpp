/*
 * Draws lists of textured triangles with OpenGL ES 3, into the window or into textures, and keeps
 * the GPU copies of textures that this needs. Before a list is drawn, its textures are flushed and
 * uploaded, and only then is a framebuffer bound and the batches executed, because preparing may
 * itself draw into other framebuffers. Copies live in a table keyed by texture id, where frame and
 * release counters tell how lately each was shown. BeginFrame comes first in a frame: it deletes
 * copies of textures that are gone, moves warming on by a slice and draws one warming shape.
 * Colours are blended with premultiplied alpha throughout.
 */
#include "engine/render/Gpu.h"

#include "engine/core/Log.h"
#include "engine/render/TextureLoader.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <cstddef>
#include <limits>
#include <numeric>

namespace VELKO
{
namespace
{
// GLSL wants the version directive before anything else, so the text begins right after the
// parenthesis. The projection holds a scale in xy and an offset in zw. The slot arrives as a whole
// number, while the greyscale amount is a byte that is brought to 0..1 here.
constexpr const char* VertexShader = R"(#version 300 es
uniform vec4 projection;
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec2 slotAndGreyscale;
out vec2 uv;
out vec4 color;
flat out vec2 style;
void main()
{
    gl_Position = vec4(positionAndUv.xy * projection.xy + projection.zw, 0.0, 1.0);
    uv = positionAndUv.zw;
    color = vertexColor;
    style = vec2(slotAndGreyscale.x, slotAndGreyscale.y / 255.0);
})";

// The bias picks the larger of the two nearest mipmaps: sharper, and half the work of blending both.
constexpr const char* FragmentShader = R"(
precision highp float;
const float MipBias = -0.45;
const vec3 Luminance = vec3(0.299, 0.587, 0.114);
uniform sampler2D textures[4];
in vec2 uv;
in vec4 color;
flat in vec2 style;
out vec4 result;
void main()
{
    vec4 texel = vec4(1.0);
#if TEXTURES > 0
    if (style.x == 0.0) texel = texture(textures[0], uv, MipBias);
#endif
#if TEXTURES > 1
    if (style.x == 1.0) texel = texture(textures[1], uv, MipBias);
#endif
#if TEXTURES > 2
    if (style.x == 2.0) texel = texture(textures[2], uv, MipBias);
#endif
#if TEXTURES > 3
    if (style.x == 3.0) texel = texture(textures[3], uv, MipBias);
#endif
#if WRITES_MASK
    if (texel.a < 0.5) discard;
#endif
    result = texel * color;
    result.rgb = mix(result.rgb, vec3(dot(result.rgb, Luminance)), style.y);
})";

/// An atlas page that is neither shown nor warmed stays on the GPU for this many releases: the screens between levels
/// come back every level, and a scene change releases more than once.
constexpr std::uint64_t KeptReleases = 4;
/// How much of a warmed atlas page is handed to the GPU in a frame: a few milliseconds on a software renderer.
constexpr std::size_t WarmBytesPerFrame = std::size_t{4} << 20;
/// Of textures released, this much is deleted in a frame.
constexpr std::size_t DeletedBytesPerFrame = std::size_t{16} << 20;
/// Pages being warmed that are read, or held read, at a time.
constexpr std::size_t WarmReadAhead = 2;

/// A software renderer builds the code of a shader for each state it is drawn in the first time it is, which takes it
/// 10 to 80 ms: long enough to be felt in the frame that opens a screen. So the states that frames draw in are each
/// drawn once, unseen, one a frame from the second frame on, while the game starts.
enum class WarmingPicture : std::uint8_t
{
    Page,           ///< read from a file, with mipmaps, its sides not powers of two
    Glyphs,         ///< written while the game runs, without mipmaps, its sides powers of two
    Rendered,       ///< drawn into, the size of the screen
    PageAtFullSize, ///< a page sampled at its full size only
};

// One combination of program, sampled texture and stencil state to be drawn once. The texture
// count and whether the stencil is written choose the program; the rest is state that is set
// around it.
struct WarmingShape
{
    int textureCount;
    WarmingPicture picture;
    DrawList::Stencil stencil;
    std::uint8_t maskDepth;
};

// Builds the table at compile time. The 8 extra entries are 2 states sampled at full size and 2
// states times 3 shapes of glyphs and rendered textures. A loop that adds shapes must raise the
// size with it, as the array is filled by a running index.
constexpr auto WarmingShapes = []
{
    using enum DrawList::Stencil;
    // The two Test states must stay in front: the loops below take the first two as the ones that
    // paint colour. They stand for drawing without a mask and inside one mask; the others enter a
    // mask from depth 0 and leave it from depth 1.
    constexpr std::array<std::pair<DrawList::Stencil, std::uint8_t>, 4> States{
        {{Test, 0}, {Test, 1}, {Raise, 0}, {Lower, 1}}};
    std::array<WarmingShape, States.size() * (DrawList::TexturesPerBatch + 1) + 8> shapes{};
    std::size_t next = 0;
    for (const auto& [stencil, depth] : States)
        for (int count = 0; count <= DrawList::TexturesPerBatch; ++count)
            shapes[next++] = {count, WarmingPicture::Page, stencil, depth};
    // Large textures shown at about their size are sampled at it, by shapes that paint colour only; each is too large
    // to share its draw call with another texture.
    for (const auto& [stencil, depth] : std::span(States).first(2))
        shapes[next++] = {1, WarmingPicture::PageAtFullSize, stencil, depth};
    // Text of many letters comes from two atlas pages of glyphs at once.
    for (const auto& [stencil, depth] : std::span(States).first(2))
    {
        shapes[next++] = {1, WarmingPicture::Glyphs, stencil, depth};
        shapes[next++] = {2, WarmingPicture::Glyphs, stencil, depth};
        shapes[next++] = {1, WarmingPicture::Rendered, stencil, depth};
    }
    return shapes;
}();

// At most one Gpu exists at a time, and its GL names mean something only in the context it was
// attached to.
std::unique_ptr<Gpu> current;
EGLDisplay offscreenDisplay = EGL_NO_DISPLAY;
// Differs from EGL_NO_CONTEXT only while a context made here exists. Detach uses that to know
// whether it has a context to destroy, and WarmShaders to know whether there is a window to draw
// in.
EGLContext offscreenContext = EGL_NO_CONTEXT;

// Makes a GLES 3 context current with no surface at all, so framebuffer 0 has nothing behind it
// and drawing has to go into textures.
bool MakeOffscreenContext()
{
    offscreenDisplay = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (!eglInitialize(offscreenDisplay, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API))
        return false;
    constexpr std::array<EGLint, 3> Attributes{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    offscreenContext = eglCreateContext(offscreenDisplay, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, Attributes.data());
    return offscreenContext != EGL_NO_CONTEXT &&
           eglMakeCurrent(offscreenDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, offscreenContext);
}

// Deleting the shader right after attaching it only marks it: GL keeps it until the program lets
// go of it. The compile status isn't asked for, since a shader that failed to compile makes the
// link fail, which ProgramFor logs.
void AttachShader(GLuint program, GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

/// OpenGL takes offsets into a buffer as pointers.
const void* Offset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

void ClearColor(Color color)
{
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Sets scissor, colour mask and stencil for one batch; it relies on the caller having enabled the
// scissor test. Masks nest by counting: Raise at depth 0 turns the covered pixels from 0 to 1,
// Test at depth 1 then paints only there, and Lower at depth 1 brings them back to 0.
void ApplyState(const DrawList::State& state, const PixelBox& viewport, bool topRowFirst)
{
    const PixelBox& clip = state.clip;
    // The clip counts upwards from the bottom, but a texture keeps its top row first, so there the
    // box is mirrored. In a target 100 high, a clip from 10 to 30 starts at row 100 - 30 = 70 and
    // is 20 rows high.
    glScissor(viewport.left + clip.left, topRowFirst ? viewport.top - clip.top : viewport.bottom + clip.bottom,
              clip.right - clip.left, clip.top - clip.bottom);

    // Shapes that write the mask change the stencil only; their colour must not show.
    const bool showsColor = state.stencil == DrawList::Stencil::Test;
    glColorMask(showsColor, showsColor, showsColor, showsColor);
    // Outside every mask there is nothing to compare, so the test is switched off rather than set
    // to match 0.
    if (showsColor && state.maskDepth == 0)
    {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, state.maskDepth, ~0U);
    const GLenum change = state.stencil == DrawList::Stencil::Raise ? GL_INCR : GL_DECR;
    // Pixels that fail the comparison keep their value, so a nested mask can only grow inside the
    // one around it.
    glStencilOp(GL_KEEP, GL_KEEP, showsColor ? GL_KEEP : change);
}
} // namespace

Gpu* Gpu::Current()
{
    return current.get();
}

// Needs a context that is current, as the constructor calls GL at once. A second call returns the
// same object and leaves its state alone.
Gpu& Gpu::Attach()
{
    if (!current)
        current.reset(new Gpu);
    return *current;
}

Gpu* Gpu::AttachOffscreen()
{
    // With a Gpu attached the right side of the or is never run, so no second context is made.
    return current || MakeOffscreenContext() ? &Attach() : nullptr;
}

// Drops the bookkeeping without deleting GL names one by one; they go with their context. A
// context that was not made here is left to whoever made it.
void Gpu::Detach()
{
    current.reset();
    if (offscreenContext == EGL_NO_CONTEXT)
        return;
    // EGL puts off destroying a context while it is current, so it is released first.
    eglMakeCurrent(offscreenDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    // Resetting the handle makes a further Detach return early and lets AttachOffscreen make a new
    // context.
    eglDestroyContext(offscreenDisplay, std::exchange(offscreenContext, EGL_NO_CONTEXT));
}

// Sets the state that the drawing code takes for granted from then on. The two buffers stay bound
// for the life of the context, which is why their names aren't kept: each draw refills whatever is
// bound. Binding other buffers elsewhere would send the vertices to the wrong place.
Gpu::Gpu()
{
    using Vertex = DrawList::Vertex;
    std::array<GLuint, 2> buffers{};
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, x)));
    // Colour bytes are normalized, so 255 arrives as 1.0. The slot below is not, so slot 2 arrives
    // as 2.0, which is what the fragment shader compares with.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), Offset(offsetof(Vertex, color)));
    glVertexAttribPointer(2, 2, GL_UNSIGNED_BYTE, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, slot)));
    for (const GLuint attribute : {0, 1, 2})
        glEnableVertexAttribArray(attribute);
    glEnable(GL_BLEND);
    // The source is added as it is, since its colour already contains its alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);

    // A bound sampler overrides the filters of the texture itself. Its plain linear minifying
    // filter never looks at the smaller levels, even when the texture has them.
    glGenSamplers(1, &_fullSizeSampler);
    glSamplerParameteri(_fullSizeSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(_fullSizeSampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(_fullSizeSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(_fullSizeSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Gpu::DrawToWindow(const DrawList& list, const PixelBox& viewport, Color barColor)
{
    PrepareTextures(list);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The scissor test is off at this point, so this fills the whole window, bars included;
    // Execute then keeps to the viewport.
    ClearColor(barColor);
    Execute(list, viewport, false);
}

void Gpu::Flush(RenderTexture& target)
{
    // The lists are taken out of the target before any is drawn. Should a list lead back to the
    // same target through its textures, the nested call finds nothing pending and the recursion
    // ends.
    for (const DrawList& list : std::exchange(target._pending, {}))
    {
        PrepareTextures(list);
        // Upload comes after the textures are prepared, because that may bind other framebuffers.
        // On first use it also creates the framebuffer.
        glBindFramebuffer(GL_FRAMEBUFFER, Upload(target).framebuffer);
        Execute(list, {0, 0, target.Width(), target.Height()}, true);
    }
}

// Works on a target that was never drawn into too: Upload then creates it cleared to transparent.
// Row 0 of the framebuffer is the top row of the picture, so the rows need no turning over, but
// the colours must have their alpha divided out again.
Bitmap Gpu::Read(RenderTexture& target)
{
    Flush(target);
    Bitmap pixels(target.Width(), target.Height());
    glBindFramebuffer(GL_FRAMEBUFFER, Upload(target).framebuffer);
    glReadPixels(0, 0, pixels.Width(), pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.Data());
    pixels.Unpremultiply();
    return pixels;
}

// Deletes the GPU objects of entries whose texture is gone, and of those the predicate picks. The
// predicate is asked only while the owner is alive, so it may use the texture. GL ignores the name
// 0, so entries without a framebuffer need no special case.
template <class Predicate>
void Gpu::FreeIf(Predicate shouldFree)
{
    std::erase_if(_resources,
                  [&](const auto& entry)
                  {
                      const Resource& resource = entry.second;
                      const TexturePtr owner = resource.owner.lock();
                      if (owner && !shouldFree(*owner, resource))
                          return false;
                      glDeleteFramebuffers(1, &resource.framebuffer);
                      glDeleteRenderbuffers(1, &resource.stencil);
                      glDeleteTextures(1, &resource.texture);
                      return true;
                  });
}

void Gpu::BeginFrame()
{
    // Counted first, so that a lastFrame equal to the counter means shown in the frame now
    // running.
    ++_frame;
    TextureLoader::FrameDrawn();
    // The predicate keeps everything that still has an owner, so only copies of destroyed textures
    // go.
    FreeIf([](const Texture&, const Resource&) { return false; });
    DeleteReleased();
    StepWarming();
    WarmShaders();
}

// Draws at most one shape a call until the table is used up. It uses the programs, samplers and
// state setting of real drawing, so what is built here is what later frames ask for. It has to
// leave the masks and tests open, as the clears that follow depend on them.
void Gpu::WarmShaders()
{
    if (_frame < 2 || _warmedShaders == WarmingShapes.size())
        return;
    // The target's name doubles as the sign that the textures and the target have been made.
    if (_warmingTarget == 0)
    {
        // Clear textures, of each kind that frames sample; what they draw leaves no mark.
        glGenTextures(static_cast<GLsizei>(_warmingPictures.size()), _warmingPictures.data());
        // Nine pixels are enough for the largest upload below, 3 by 3; the smaller ones read only
        // the beginning.
        const std::array<Pixel, 9> clear{};
        for (const unsigned picture : _warmingPictures)
        {
            glBindTexture(GL_TEXTURE_2D, picture);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        }
        glBindTexture(GL_TEXTURE_2D, _warmingPictures[static_cast<int>(WarmingPicture::Page)]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        // Half of 3, rounded down, is 1, so levels 0 and 1 make a complete chain.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 3, 3, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
        glTexImage2D(GL_TEXTURE_2D, 1, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
        glBindTexture(GL_TEXTURE_2D, _warmingPictures[static_cast<int>(WarmingPicture::Glyphs)]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
        glBindTexture(GL_TEXTURE_2D, _warmingPictures[static_cast<int>(WarmingPicture::Rendered)]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 3, 3, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());

        // A target like the textures that are drawn into.
        glGenTextures(1, &_warmingTargetPixels);
        glBindTexture(GL_TEXTURE_2D, _warmingTargetPixels);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenRenderbuffers(1, &_warmingTargetStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, _warmingTargetStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, 1, 1);
        glGenFramebuffers(1, &_warmingTarget);
        glBindFramebuffer(GL_FRAMEBUFFER, _warmingTarget);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _warmingTargetPixels, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _warmingTargetStencil);
    }

    const WarmingShape& shape = WarmingShapes[_warmedShaders++];
    const DrawList::State state{.clip = {0, 0, 1, 1}, .stencil = shape.stencil, .maskDepth = shape.maskDepth};
    const bool isFullSize = shape.picture == WarmingPicture::PageAtFullSize;
    // The full-size kind has no texture of its own and would index past the three names, so it
    // borrows the page and differs only in its sampler.
    const unsigned picture = _warmingPictures[static_cast<int>(isFullSize ? WarmingPicture::Page : shape.picture)];
    const unsigned sampler = isFullSize ? _fullSizeSampler : 0;
    glBindFramebuffer(GL_FRAMEBUFFER, _warmingTarget);
    DrawWarmingShape(shape.textureCount, picture, sampler, state, true);
    // The window, when there is one, before the frame clears it.
    if (offscreenContext == EGL_NO_CONTEXT)
    {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        DrawWarmingShape(shape.textureCount, picture, sampler, state, false);
    }
    // A sampler left on a unit would go on overriding the filters of whatever texture is bound
    // there next.
    for (int slot = 0; slot < shape.textureCount; ++slot)
        glBindSampler(slot, 0);
    // A shape that writes the mask has turned colour writing off; without this the next clear of
    // the window would do nothing.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
}

// Expects the target framebuffer to be bound. ProgramFor builds the program here if it is new and
// keeps it for later frames.
void Gpu::DrawWarmingShape(int textureCount, unsigned texture, unsigned sampler, const DrawList::State& state,
                           bool topRowFirst)
{
    // A clear pixel in the corner of the target.
    const std::array<DrawList::Vertex, 4> corners{
        {{0, 0, 0, 0, {}, 0, 0}, {1, 0, 1, 0, {}, 0, 0}, {1, 1, 1, 1, {}, 0, 0}, {0, 1, 0, 1, {}, 0, 0}}};
    constexpr std::array<std::uint32_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};
    const Program& program = ProgramFor(textureCount, state.stencil != DrawList::Stencil::Test);
    glUseProgram(program.handle);
    const float up = topRowFirst ? -1 : 1;
    // Maps 0..1 to the whole of clip space. With up = 1, y = 0 goes to -1 and y = 1 to 1; with up
    // = -1 the two change places.
    glUniform4f(program.projection, 2, 2 * up, -1, -up);
    glViewport(0, 0, 1, 1);
    glEnable(GL_SCISSOR_TEST);
    ApplyState(state, {0, 0, 1, 1}, topRowFirst);
    for (int slot = 0; slot < textureCount; ++slot)
    {
        glActiveTexture(GL_TEXTURE0 + slot);
        glBindTexture(GL_TEXTURE_2D, texture);
        glBindSampler(slot, sampler);
    }
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(QuadIndices), QuadIndices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, QuadIndices.size(), GL_UNSIGNED_INT, nullptr);
}

// A texture that already has a copy only has its release count renewed. Others are queued once,
// however often they are asked for, and by weak pointer, so waiting here keeps none alive. Null
// entries and textures without a file are passed over.
void Gpu::Warm(std::span<const TexturePtr> textures)
{
    for (const TexturePtr& texture : textures)
    {
        if (!texture || texture->_path.empty())
            continue;
        if (const auto found = _resources.find(texture->_id); found != _resources.end())
            found->second.lastRelease = _releases;
        else if (_warmingIds.insert(texture->_id).second)
            _warming.emplace_back(texture->_id, texture);
    }
}

// Moves warming on in two stages: first it tidies the queue and keeps a few reads going, then it
// uploads a slice of one page. A page that starts uploading leaves the queue on the next call,
// when Holds has become true for it.
void Gpu::StepWarming()
{
    // A few are read and held at a time, in the order asked, so that frames that come seldom (a screenshot now and
    // then) don't gather atlas pages in memory.
    std::size_t reading = 0;
    std::vector<TexturePtr> toRead;
    std::erase_if(_warming,
                  [&](const auto& entry)
                  {
                      const auto& [id, weak] = entry;
                      const TexturePtr texture = weak.lock();
                      // Also covers a page that was shown, and so uploaded, while it waited; what
                      // was read for it is no longer needed.
                      if (!texture || Holds(*texture))
                      {
                          _warmRead.erase(id);
                          _warmingIds.erase(id);
                          return true;
                      }
                      if (_warmRead.contains(id))
                          return false;
                      if (TextureLoader::IsPreloading(*texture))
                      {
                          ++reading;
                          // With two pages already held, a finished one stays with the loader
                          // until there is room.
                          if (_warmRead.size() < WarmReadAhead)
                              if (std::optional<TextureLoader::Levels> levels = TextureLoader::TakeIfRead(*texture))
                                  _warmRead.emplace(id, std::move(*levels));
                      }
                      else if (reading + _warmRead.size() < WarmReadAhead)
                      {
                          ++reading;
                          toRead.push_back(texture);
                      }
                      return false;
                  });
    TextureLoader::Preload(toRead);

    // One atlas page at a time, a slice a frame.
    if (_uploading == 0)
    {
        for (auto entry = _warming.begin(); entry != _warming.end(); ++entry)
        {
            const TexturePtr texture = entry->second.lock();
            const auto read = _warmRead.find(entry->first);
            if (!texture || read == _warmRead.end())
                continue;
            TextureLoader::Levels levels = std::move(read->second);
            _warmRead.erase(read);
            // One that cannot be read is left for the frame that shows it, which says so.
            if (levels.empty())
            {
                _warmingIds.erase(entry->first);
                // Erasing makes the iterator invalid, so the loop must be left at once. The next
                // page gets its turn on the next call.
                _warming.erase(entry);
                break;
            }
            Resource& resource = _resources[texture->_id];
            resource.lastRelease = _releases;
            StartTexture(*texture, resource);
            // The levels get their full storage now, without pixels, and are filled slice by
            // slice. The size is therefore counted in full from the start.
            resource.bytes = 0;
            for (int level = 0; const Bitmap& pixels : levels)
            {
                glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA8, pixels.Width(), pixels.Height(), 0, GL_RGBA,
                             GL_UNSIGNED_BYTE, nullptr);
                resource.bytes += sizeof(Pixel) * pixels.Width() * pixels.Height();
            }
            // Sampling with mipmaps needs every level up to this one, so the limit is set to the
            // last level read: with 5 levels, to 4.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels.size()) - 1);
            resource.pending = std::move(levels);
            _uploading = texture->_id;
            break;
        }
    }
    if (_uploading == 0)
        return;
    // Looked up afresh each time, since the copy may have been released or its texture destroyed
    // since the last slice.
    const auto found = _resources.find(_uploading);
    if (found != _resources.end())
        UploadPending(found->second, WarmBytesPerFrame);
    // Also true when Upload has finished the page early because it was shown; either way the next
    // page may start.
    if (found == _resources.end() || found->second.pending.empty())
        _uploading = 0;
}

// Uploads rows from the saved level and row until the budget is spent or nothing is left. An
// emptied pending list is the sign of completion that Upload and StepWarming look for.
void Gpu::UploadPending(Resource& resource, std::size_t bytes)
{
    glBindTexture(GL_TEXTURE_2D, resource.texture);
    while (!resource.pending.empty())
    {
        const Bitmap& pixels = resource.pending[resource.pendingLevel];
        const std::size_t rowBytes = sizeof(Pixel) * pixels.Width();
        const auto left = static_cast<std::size_t>(pixels.Height() - resource.pendingRow);
        // At least one row goes even when the budget is smaller than a row, so each call makes
        // progress. A page 2048 pixels wide has rows of 8192 bytes, so 4 MiB hand over 512 rows.
        const int rows = static_cast<int>(std::clamp<std::size_t>(bytes / rowBytes, 1, left));
        glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(resource.pendingLevel), 0, resource.pendingRow,
                        pixels.Width(), rows, GL_RGBA, GL_UNSIGNED_BYTE, &pixels.At(0, resource.pendingRow));
        resource.pendingRow += rows;
        if (resource.pendingRow == pixels.Height())
        {
            resource.pendingRow = 0;
            if (++resource.pendingLevel == resource.pending.size())
            {
                // This destroys the bitmap being read, so the lines after it use only the row size
                // copied earlier.
                resource.pending.clear();
                resource.pendingLevel = 0;
            }
        }
        // Leaving here when the budget is reached also keeps the unsigned subtraction below from
        // wrapping round.
        if (rows * rowBytes >= bytes)
            return;
        bytes -= rows * rowBytes;
    }
}

// Releases only copies that can be read again from a file. A texture last shown when the counter
// stood at 10 survives the calls made at 10, 11, 12 and 13 and goes at 14, since 10 + 4 is no
// longer greater. Entries without an owner are left to BeginFrame.
void Gpu::ReleaseUnused()
{
    // Deleting a large texture takes the software renderer a while, so the copies go a few a frame; what the frames
    // since the last release have not deleted goes now.
    while (!_released.empty())
        DeleteReleased();
    std::erase_if(_resources,
                  [this](const auto& entry)
                  {
                      const Resource& resource = entry.second;
                      const TexturePtr owner = resource.owner.lock();
                      if (!owner || owner->_path.empty() || resource.lastFrame == _frame ||
                          resource.lastRelease + KeptReleases > _releases)
                          return false;
                      // Only the texture name has to be carried over: a framebuffer is made just
                      // for textures without a path, and those never get here. Holds is false from
                      // now on, though the memory is still in use.
                      _released.emplace_back(resource.texture, resource.bytes);
                      return true;
                  });
    ++_releases;
}

// The budget is tested before each deletion, so the last one may go over it: of three copies of 10
// MiB, two go in one call and the third in the next. At least one goes whatever its size, which
// lets the loop in ReleaseUnused end.
void Gpu::DeleteReleased()
{
    std::size_t bytes = 0;
    while (!_released.empty() && bytes < DeletedBytesPerFrame)
    {
        glDeleteTextures(1, &_released.front().first);
        bytes += _released.front().second;
        _released.pop_front();
    }
}

// Already true while a warmed page is still being handed over, so callers don't read it a second
// time.
bool Gpu::Holds(const Texture& texture) const
{
    const auto found = _resources.find(texture._id);
    return found != _resources.end() && found->second.texture != 0;
}

// Includes released copies not deleted yet, as they still take up memory. The stencil buffers of
// render textures are not counted.
std::size_t Gpu::TextureBytes() const
{
    std::size_t bytes = 0;
    for (const auto& [id, resource] : _resources)
        bytes += resource.bytes;
    for (const auto& [texture, released] : _released)
        bytes += released;
    return bytes;
}

// Brings the GPU copy up to date and marks it as shown in this frame, which protects it from
// ReleaseUnused. Depending on the copy's state it is created, its warming is finished, or just the
// changed rows are sent.
Gpu::Resource& Gpu::Upload(Texture& texture)
{
    Resource& resource = _resources[texture._id];
    resource.lastFrame = _frame;
    resource.lastRelease = _releases;
    if (resource.texture == 0)
    {
        Allocate(texture, resource);
    }
    else if (!resource.pending.empty())
    {
        // Shown before its warming was done: the rest goes now.
        UploadPending(resource, std::numeric_limits<std::size_t>::max());
    }
    else if (texture._dirtyTop < texture._dirtyBottom)
    {
        glBindTexture(GL_TEXTURE_2D, resource.texture);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, texture._dirtyTop, texture._width,
                        texture._dirtyBottom - texture._dirtyTop, GL_RGBA, GL_UNSIGNED_BYTE,
                        &texture._pixels.At(0, texture._dirtyTop));
    }
    // Equal bounds mean nothing is dirty. This holds after a fresh allocation too, since that sent
    // all the pixels.
    texture._dirtyTop = texture._dirtyBottom = 0;
    return resource;
}

// Leaves the new texture bound, and the callers count on that for their uploads. The texture must
// be owned by a shared pointer: otherwise the owner stays empty and the next BeginFrame deletes
// the copy.
void Gpu::StartTexture(Texture& texture, Resource& resource)
{
    resource.owner = texture.weak_from_this();
    glGenTextures(1, &resource.texture);
    glBindTexture(GL_TEXTURE_2D, resource.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture._hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void Gpu::Allocate(Texture& texture, Resource& resource)
{
    StartTexture(texture, resource);
    if (!texture._path.empty())
    {
        AllocateFromFile(texture, resource);
        return;
    }

    resource.bytes = sizeof(Pixel) * texture._width * texture._height;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture._width, texture._height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture._pixels.Data());
    if (texture._hasMipmaps)
    {
        // Set before the mipmaps are generated, as it also limits how many levels are made.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, TextureLoader::MaxMipLevel);
        glGenerateMipmap(GL_TEXTURE_2D);
        // Each level has a quarter of the pixels of the one before, and 1/4 + 1/16 + ... comes to
        // about a third.
        resource.bytes += resource.bytes / 3;
    }
    // A texture with neither a file nor pixels is one that is drawn into.
    if (texture._pixels.IsEmpty())
        AddFramebuffer(texture, resource);
}

void Gpu::AllocateFromFile(const Texture& texture, Resource& resource)
{
    // Read beforehand on the loader's threads where the scene asked for it, else now.
    std::optional<TextureLoader::Levels> levels;
    // Levels that warming has already fetched are used up here. The queue entry stays behind until
    // StepWarming sees that the copy exists.
    if (const auto read = _warmRead.find(texture._id); read != _warmRead.end())
    {
        levels = std::move(read->second);
        _warmRead.erase(read);
    }
    else
    {
        levels = TextureLoader::Take(texture);
    }
    if (!levels)
        levels = TextureLoader::Read(texture._path, texture._width, texture._height);
    if (levels->empty())
    {
        Log::Error("Cannot read the picture {}", texture._path);
        // A bitmap of the texture's size takes the picture's place, so the upload goes on as
        // usual. The copy then counts as held, and the failed read isn't repeated in every frame
        // that shows it.
        levels->emplace_back(texture._width, texture._height);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels->size()) - 1);
    resource.bytes = 0;
    for (int level = 0; const Bitmap& pixels : *levels)
    {
        glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA8, pixels.Width(), pixels.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.Data());
        resource.bytes += sizeof(Pixel) * pixels.Width() * pixels.Height();
    }
}

// Leaves the new framebuffer bound, so callers must bind the one they want afterwards. The stencil
// is not cleared here, because Execute does that before each list.
void Gpu::AddFramebuffer(const Texture& texture, Resource& resource)
{
    glGenRenderbuffers(1, &resource.stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, resource.stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, texture._width, texture._height);
    glGenFramebuffers(1, &resource.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, resource.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resource.texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, resource.stencil);
    ClearColor({0, 0, 0, 0});
}

// Builds a program on first request and keeps it under its texture count and mask use. References
// into the map stay valid when more programs are added.
const Gpu::Program& Gpu::ProgramFor(int textureCount, bool writesMask)
{
    Program& program = _programs[{textureCount, writesMask}];
    if (program.handle != 0)
        return program;

    // The version and the defines have to precede the shader's text. For two textures and a mask
    // they read TEXTURES 2 and WRITES_MASK 1; the d format prints the bool as a number, which the
    // preprocessor needs.
    const std::string fragmentShader = fmt::format("#version 300 es\n#define TEXTURES {}\n#define WRITES_MASK {:d}\n{}",
                                                   textureCount, writesMask, FragmentShader);
    program.handle = glCreateProgram();
    AttachShader(program.handle, GL_VERTEX_SHADER, VertexShader);
    AttachShader(program.handle, GL_FRAGMENT_SHADER, fragmentShader.c_str());
    glLinkProgram(program.handle);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program.handle, GL_LINK_STATUS, &isLinked);
    // The handle is kept even after a failed link, so the error is logged once and not for each
    // batch.
    if (!isLinked)
    {
        std::array<char, 512> message{};
        glGetProgramInfoLog(program.handle, message.size(), nullptr, message.data());
        Log::Error("Cannot build the shader: {}", message.data());
    }

    // Texture i of the shader reads from unit i, the same numbering by which Execute binds the
    // slots of a batch.
    constexpr auto Units = []
    {
        std::array<GLint, DrawList::TexturesPerBatch> units{};
        std::iota(units.begin(), units.end(), 0);
        return units;
    }();
    glUseProgram(program.handle);
    // Uniforms go to the program in use, hence the call above. Without textures the shader has no
    // such uniform, and GL ignores the location -1 it then reports.
    glUniform1iv(glGetUniformLocation(program.handle, "textures"), textureCount, Units.data());
    program.projection = glGetUniformLocation(program.handle, "projection");
    return program;
}

// Makes sure that every texture of the list has a current copy before the target is bound. Covered
// textures are uploaded as well, though no batch need draw them, and so count as shown.
void Gpu::PrepareTextures(const DrawList& list)
{
    std::vector<TexturePtr> used = list.CoveredTextures();
    for (const DrawList::Batch& batch : list.Batches())
        used.insert(used.end(), batch.textures.begin(), batch.textures.begin() + batch.textureCount);

    // Pictures that come in the same frame are read side by side.
    std::vector<TexturePtr> unread;
    for (const TexturePtr& texture : used)
        if (!texture->_path.empty() && !Holds(*texture) && !TextureLoader::IsPreloading(*texture))
            unread.push_back(texture);
    // A single picture gains nothing from this and is read directly when it is allocated.
    if (unread.size() > 1)
        TextureLoader::Preload(unread);

    for (const TexturePtr& texture : used)
    {
        // A texture that is drawn into must have its own pending lists carried out before it is
        // sampled. Those lists prepare their textures in turn, so nested targets are drawn from
        // the innermost outwards.
        if (auto* rendered = dynamic_cast<RenderTexture*>(texture.get()))
            Flush(*rendered);
        Upload(*texture);
    }
}

// Draws into whatever framebuffer is bound, after PrepareTextures has run for the same list. It
// leaves colour writing on and the scissor test off, which the clears between lists need.
void Gpu::Execute(const DrawList& list, const PixelBox& viewport, bool topRowFirst)
{
    const Vec2 size = list.TargetSize();
    const int width = viewport.right - viewport.left;
    const int height = viewport.top - viewport.bottom;
    glViewport(viewport.left, viewport.bottom, width, height);
    glScissor(viewport.left, viewport.bottom, width, height);
    // Masks count up from 0, so each list starts with an empty stencil. The scissor test comes on
    // only afterwards, so that the clear to the list's own colour stays inside the viewport and
    // spares the bars.
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    if (list.clearColor)
        ClearColor(*list.clearColor);

    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size_bytes()), list.Vertices().data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Indices().size_bytes()), list.Indices().data(),
                 GL_STREAM_DRAW);
    const float up = topRowFirst ? -1 : 1;
    for (const DrawList::Batch& batch : list.Batches())
    {
        const Program& program = ProgramFor(batch.textureCount, batch.state.stencil != DrawList::Stencil::Test);
        glUseProgram(program.handle);
        // Maps the list's own units to clip space, whatever the viewport's size. For a list 800 by
        // 600, x = 800 gives 2 / 800 * 800 - 1 = 1. In the window y = 0 is the bottom edge; in a
        // texture it lands on the last row, which leaves the top row first.
        glUniform4f(program.projection, 2 / size.x, 2 * up / size.y, -1, -up);
        ApplyState(batch.state, viewport, topRowFirst);
        const bool isFullSize = (batch.samplingKind & Texture::Mipmapped) == 0;
        for (int slot = 0; slot < batch.textureCount; ++slot)
        {
            const Texture& texture = *batch.textures[slot];
            glActiveTexture(GL_TEXTURE0 + slot);
            // Throws for a texture that was not prepared, as each entry is made by Upload or by
            // warming.
            glBindTexture(GL_TEXTURE_2D, _resources.at(texture._id).texture);
            // Textures without mipmaps are sampled at full size anyway. Binding 0 also takes away
            // a sampler left by the batch before.
            glBindSampler(slot, isFullSize && texture._hasMipmaps ? _fullSizeSampler : 0);
        }
        // All batches share one index buffer, and the start is given in bytes: a batch whose first
        // index is 6 begins at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       Offset(batch.firstIndex * sizeof(std::uint32_t)));
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
}
} // namespace VELKO
