/*
 * Wraps libsndfile to give a file's length and its samples as floats.
 */
#include "engine/audio/SoundFile.h"

#include "engine/core/Log.h"

#include <sndfile.h>

namespace VELKO
{
SoundFile::SoundFile(const std::string& path) : _file(nullptr, sf_close)
{
    SF_INFO info{};
    _file.reset(sf_open(path.c_str(), SFM_READ, &info));
    // A frame holds one sample per channel, so 88200 frames at 44100 last 2 s in mono and stereo
    // alike.
    if (_file)
        _seconds = static_cast<float>(info.frames) / static_cast<float>(info.samplerate);
    else
        Log::Error("Cannot read the sound {}: {}", path, sf_strerror(nullptr));
}

std::span<float> SoundFile::Read(std::span<float> buffer)
{
    const sf_count_t count = _file ? sf_read_float(_file.get(), buffer.data(), std::ssize(buffer)) : 0;
    return buffer.first(static_cast<size_t>(count));
}
} // namespace VELKO
