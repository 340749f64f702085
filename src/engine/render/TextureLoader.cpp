/*
 * Reads texture files on background threads and holds the results until they are taken or grow too
 * old. Preload queues a job with Workers and files its future under the texture's id; Take and
 * TakeIfRead hand the levels over once and forget the entry. The worker threads share only the job
 * queue, which a mutex guards, while the map of preloads has no lock and belongs to the main
 * thread. FrameDrawn supplies the clock by which entries age.
 */
#include "engine/render/TextureLoader.h"

#include <SDL2/SDL_image.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace VELKO
{
namespace
{
/// A texture preloaded and not shown for this many drawn frames is let go, so that memory holds only what is about
/// to be shown.
constexpr std::uint64_t KeptFrames = 120;
/// Enough to read a few atlas pages at once without taking the cores that draw.
constexpr unsigned MostThreads = 3;

/// Runs jobs in the order given on a few threads, which stop when the program ends.
class Workers
{
public:
    Workers()
    {
        // The decoders set themselves up on first use, which is not safe on several threads at once.
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        // One core is left free where possible: 3 cores give 2 threads, and 8 give 3. The count
        // may be reported as 0 when unknown, which still gives 1.
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2U, MostThreads + 1) - 1;
        for (unsigned i = 0; i < count; ++i)
            _threads.emplace_back([this] { Work(); });
    }

    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    // Jobs still queued are dropped, but one under way is finished, since join waits for it. The
    // flag is set under the lock so that a worker about to sleep cannot miss the wake-up.
    ~Workers()
    {
        {
            const std::scoped_lock lock(_mutex);
            _isStopping = true;
        }
        _wake.notify_all();
        for (std::thread& thread : _threads)
            thread.join();
    }

    void Add(std::packaged_task<TextureLoader::Levels()> job)
    {
        {
            const std::scoped_lock lock(_mutex);
            _jobs.push_back(std::move(job));
        }
        _wake.notify_one();
    }

private:
    void Work()
    {
        for (;;)
        {
            std::packaged_task<TextureLoader::Levels()> job;
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [this] { return _isStopping || !_jobs.empty(); });
                if (_isStopping)
                    return;
                job = std::move(_jobs.front());
                _jobs.pop_front();
            }
            // Runs without the lock, so that other workers can fetch jobs meanwhile. An exception
            // ends up in the future and not in this thread.
            job();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::packaged_task<TextureLoader::Levels()>> _jobs;
    bool _isStopping = false;
    std::vector<std::thread> _threads;
};

// The threads start with the first call, so a program that preloads nothing has none.
Workers& TheWorkers()
{
    static Workers workers;
    return workers;
}

struct Preloaded
{
    std::future<TextureLoader::Levels> levels;
    std::uint64_t frame = 0;
};

/// By texture. Only the main thread touches it.
std::unordered_map<std::uint64_t, Preloaded> preloads;
std::uint64_t framesDrawn = 0;
} // namespace

TextureLoader::Levels TextureLoader::Read(const std::string& path, int width, int height)
{
    std::optional<Bitmap> picture = Bitmap::Load(path);
    if (!picture || picture->Width() != width || picture->Height() != height)
        return {};
    picture->Premultiply();
    Levels levels;
    levels.push_back(std::move(*picture));
    // Stops at the last allowed level or at a single pixel: 256 by 64 gives 128 by 32, 64 by 16
    // and 32 by 8 after the full size.
    while (static_cast<int>(levels.size()) <= MaxMipLevel && (levels.back().Width() > 1 || levels.back().Height() > 1))
        levels.push_back(Halve(levels.back()));
    return levels;
}

// Works on premultiplied colour, so clear pixels add no tint to the average. A side of 1 stays 1,
// and the clamped indices then read the same row or column twice. On longer odd sides the last
// line is left out: 5 columns become 2, made from columns 0 to 3.
Bitmap TextureLoader::Halve(const Bitmap& picture)
{
    Bitmap half(std::max(1, picture.Width() / 2), std::max(1, picture.Height() / 2));
    const int lastX = picture.Width() - 1;
    const int lastY = picture.Height() - 1;
    for (int y = 0; y < half.Height(); ++y)
    {
        const Pixel* top = &picture.At(0, std::min(2 * y, lastY));
        const Pixel* bottom = &picture.At(0, std::min(2 * y + 1, lastY));
        Pixel* target = &half.At(0, y);
        for (int x = 0; x < half.Width(); ++x)
        {
            const int left = std::min(2 * x, lastX);
            const int right = std::min(2 * x + 1, lastX);
            const auto average = [&](std::uint8_t Pixel::*channel)
            {
                const int sum =
                    top[left].*channel + top[right].*channel + bottom[left].*channel + bottom[right].*channel;
                // Adding 2 rounds to the nearest value instead of down: a sum of 7 gives 2, not 1.
                return static_cast<std::uint8_t>((sum + 2) / 4);
            };
            target[x] = {average(&Pixel::r), average(&Pixel::g), average(&Pixel::b), average(&Pixel::a)};
        }
    }
    return half;
}

void TextureLoader::Preload(std::span<const TexturePtr> textures)
{
    for (const TexturePtr& texture : textures)
    {
        if (!texture || texture->_path.empty() || preloads.contains(texture->_id))
            continue;
        // The job gets copies of path and size, so it never touches the texture, which may be gone
        // before the job runs.
        std::packaged_task<Levels()> job([path = texture->_path, width = texture->_width, height = texture->_height]
                                         { return Read(path, width, height); });
        // The future must be fetched before the job is moved away.
        preloads[texture->_id] = {.levels = job.get_future(), .frame = framesDrawn};
        TheWorkers().Add(std::move(job));
    }
}

bool TextureLoader::IsPreloading(const Texture& texture)
{
    return preloads.contains(texture._id);
}

std::optional<TextureLoader::Levels> TextureLoader::Take(const Texture& texture)
{
    const auto found = preloads.find(texture._id);
    if (found == preloads.end())
        return std::nullopt;
    // The entry is erased before the wait, so the texture is forgotten even when get throws.
    std::future<Levels> levels = std::move(found->second.levels);
    preloads.erase(found);
    return levels.get();
}

std::optional<TextureLoader::Levels> TextureLoader::TakeIfRead(const Texture& texture)
{
    const auto found = preloads.find(texture._id);
    if (found == preloads.end() || found->second.levels.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return std::nullopt;
    return Take(texture);
}

void TextureLoader::FrameDrawn()
{
    ++framesDrawn;
    // An entry from frame 10 survives frame 130 and goes at 131. Dropping it does not stop a read
    // under way; its result is simply discarded.
    std::erase_if(preloads, [](const auto& entry) { return entry.second.frame + KeptFrames < framesDrawn; });
}

void TextureLoader::Reset()
{
    preloads.clear();
}
} // namespace VELKO
