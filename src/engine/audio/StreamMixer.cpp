#include "engine/audio/StreamMixer.h"

#include "engine/audio/SoundFile.h"

#include <atomic>

namespace VELKO
{
struct StreamMixer::Stream
{
    Stream(const std::string& path, float startGain) : file(path), gain(startGain), wantedGain(startGain) {}

    SoundFile file;
    float gain;
    std::atomic<float> wantedGain;
    std::atomic<bool> isStopping = false;
    bool isOver = false;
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

std::unique_ptr<Audio::Voice> StreamMixer::Play(const std::string& file, float gain)
{
    auto stream = std::make_shared<Stream>(file, gain);
    const std::scoped_lock lock(_mutex);
    _streams.push_back(stream);
    return std::make_unique<StreamVoice>(std::move(stream));
}

void StreamMixer::Mix(std::span<float> output)
{
    const std::scoped_lock lock(_mutex);
    _decoded.resize(output.size());
    for (const auto& stream : _streams)
    {
        const bool isStopping = stream->isStopping;
        const float wantedGain = isStopping ? 0 : stream->wantedGain.load();
        const std::span<const float> samples = stream->file.Read(_decoded);

        // A gain that jumped between two samples would click.
        const float slope = (wantedGain - stream->gain) / static_cast<float>(output.size());
        for (size_t i = 0; i < samples.size(); ++i)
            output[i] += samples[i] * (stream->gain + slope * static_cast<float>(i));
        stream->gain = wantedGain;
        stream->isOver = isStopping || samples.size() < output.size();
    }
    std::erase_if(_streams, [](const auto& stream) { return stream->isOver; });
}

void StreamMixer::Clear()
{
    const std::scoped_lock lock(_mutex);
    _streams.clear();
}
} // namespace VELKO
