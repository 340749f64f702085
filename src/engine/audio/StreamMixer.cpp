#include "engine/audio/StreamMixer.h"

#include "engine/audio/SoundFile.h"

#include <algorithm>
#include <chrono>

namespace VELKO
{
namespace
{
/// About 0.7 s of stereo at 44.1 kHz: a slow disk or a busy machine has that long before the music breaks up.
constexpr std::size_t RingSamples = std::size_t(1) << 16;
constexpr std::size_t ChunkSamples = 4096;
/// What the device's thread reads from a ring at a time; sized once, since nothing on that thread may allocate.
constexpr std::size_t MixSamples = 4096;
constexpr auto Pass = std::chrono::milliseconds(5);

/// Samples from one writer thread to one reader thread. The counts only grow; their difference is what is held.
class SampleRing
{
public:
    std::size_t Free() const { return RingSamples - (_written.load(std::memory_order_relaxed) - _read.load()); }

    void Write(std::span<const float> samples)
    {
        const std::size_t start = _written.load(std::memory_order_relaxed);
        for (std::size_t i = 0; i < samples.size(); ++i)
            _samples[(start + i) % RingSamples] = samples[i];
        _written.store(start + samples.size(), std::memory_order_release);
    }

    /// Fills from the front of `buffer`, and gives the part that it filled.
    std::span<float> Read(std::span<float> buffer)
    {
        const std::size_t start = _read.load(std::memory_order_relaxed);
        const std::size_t count = std::min(buffer.size(), _written.load(std::memory_order_acquire) - start);
        for (std::size_t i = 0; i < count; ++i)
            buffer[i] = _samples[(start + i) % RingSamples];
        _read.store(start + count, std::memory_order_release);
        return buffer.first(count);
    }

    bool IsEmpty() const { return _written.load(std::memory_order_acquire) == _read.load(std::memory_order_relaxed); }

private:
    std::vector<float> _samples = std::vector<float>(RingSamples);
    std::atomic<std::size_t> _written = 0;
    std::atomic<std::size_t> _read = 0;
};
} // namespace

struct StreamMixer::Stream
{
    Stream(const std::string& path, float startGain) : file(path), gain(startGain), wantedGain(startGain) {}

    // Opened by `Play`, where a file that can't be read is logged, and read only by the decoding thread after that.
    SoundFile file;
    // The device thread's.
    float gain;
    // Set by the voice.
    std::atomic<float> wantedGain;
    std::atomic<bool> isStopping = false;
    // The decoding thread's, but for the ring that it fills and the end that it marks.
    SampleRing ring;
    std::atomic<bool> isFileOver = false;
    bool isPublished = false;
    // Set by the device thread once it has let go of the stream for good.
    std::atomic<bool> isOver = false;
};

struct StreamMixer::Incoming
{
    std::shared_ptr<Stream> stream;
    Incoming* next = nullptr;
};

class StreamMixer::StreamVoice : public Audio::Voice
{
public:
    explicit StreamVoice(std::shared_ptr<Stream> stream) : _stream(std::move(stream)) {}
    ~StreamVoice() override { _stream->isStopping = true; }
    void SetGain(float gain) override { _stream->wantedGain = gain; }

private:
    std::shared_ptr<Stream> _stream;
};

StreamMixer::~StreamMixer()
{
    Clear();
}

std::unique_ptr<Audio::Voice> StreamMixer::Play(const std::string& file, float gain)
{
    auto stream = std::make_shared<Stream>(file, gain);
    auto* incoming = new Incoming{stream, _incoming.load()};
    while (!_incoming.compare_exchange_weak(incoming->next, incoming))
    {
    }
    if (!_decoder.joinable())
        _decoder = std::thread(&StreamMixer::Decode, this);
    _wake.notify_one();
    return std::make_unique<StreamVoice>(std::move(stream));
}

StreamMixer::StreamMixer() : _decoded(MixSamples) {}

void StreamMixer::Mix(std::span<float> output)
{
    for (std::atomic<Stream*>& place : _sounding)
    {
        Stream* stream = place.load(std::memory_order_acquire);
        if (!stream)
            continue;
        const bool isStopping = stream->isStopping;
        const float wantedGain = isStopping ? 0 : stream->wantedGain.load();

        // A gain that jumped between two samples would click.
        const float slope = (wantedGain - stream->gain) / static_cast<float>(output.size());
        std::size_t mixed = 0;
        while (mixed < output.size())
        {
            const std::size_t wanted = std::min(_decoded.size(), output.size() - mixed);
            const std::span<const float> samples = stream->ring.Read(std::span(_decoded).first(wanted));
            for (std::size_t i = 0; i < samples.size(); ++i)
                output[mixed + i] += samples[i] * (stream->gain + slope * static_cast<float>(mixed + i));
            mixed += samples.size();
            if (samples.size() < wanted)
                break;
        }
        stream->gain = wantedGain;

        // A ring that runs dry before the file's end waits for the decoder; the music breaks up but goes on.
        const bool isDrained = mixed < output.size() && stream->isFileOver && stream->ring.IsEmpty();
        if (isStopping || isDrained)
        {
            place.store(nullptr, std::memory_order_relaxed);
            stream->isOver.store(true, std::memory_order_release);
        }
    }
}

int StreamMixer::SoundingCount() const
{
    return static_cast<int>(
        std::ranges::count_if(_sounding, [](const auto& place) { return place.load() != nullptr; }));
}

void StreamMixer::Clear()
{
    if (_decoder.joinable())
    {
        _quit = true;
        _wake.notify_one();
        _decoder.join();
        _quit = false;
    }
    for (Incoming* incoming = _incoming.exchange(nullptr); incoming;)
        delete std::exchange(incoming, incoming->next);
    for (std::atomic<Stream*>& place : _sounding)
        place = nullptr;
    _streams.clear();
}

void StreamMixer::Decode()
{
    _chunk.resize(ChunkSamples);
    while (!_quit)
    {
        // Taken newest first; kept in the order they were asked for.
        const auto first = _streams.size();
        for (Incoming* incoming = _incoming.exchange(nullptr); incoming;)
        {
            _streams.push_back(std::move(incoming->stream));
            delete std::exchange(incoming, incoming->next);
        }
        std::reverse(_streams.begin() + static_cast<std::ptrdiff_t>(first), _streams.end());

        for (const std::shared_ptr<Stream>& stream : _streams)
        {
            if (stream->isStopping && !stream->isPublished)
                stream->isOver = true;
            if (stream->isOver)
                continue;
            while (!stream->isFileOver && stream->ring.Free() >= ChunkSamples)
            {
                const std::span<const float> samples = stream->file.Read(_chunk);
                stream->ring.Write(samples);
                if (samples.size() < ChunkSamples)
                    stream->isFileOver.store(true, std::memory_order_release);
            }
            if (!stream->isPublished)
            {
                for (std::atomic<Stream*>& place : _sounding)
                {
                    Stream* empty = nullptr;
                    if (place.compare_exchange_strong(empty, stream.get(), std::memory_order_release))
                    {
                        stream->isPublished = true;
                        break;
                    }
                }
            }
        }
        // The file closes here once the device is done with the stream and its voice is gone.
        std::erase_if(_streams, [](const auto& stream) { return stream->isOver.load() && stream.use_count() == 1; });

        std::unique_lock lock(_idle);
        _wake.wait_for(lock, Pass);
    }
}
} // namespace VELKO
