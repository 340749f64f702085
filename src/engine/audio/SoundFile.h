#pragma once

#include <memory>
#include <span>
#include <string>

struct sf_private_tag;

namespace VELKO
{
/// Decodes a WAV or Ogg Vorbis file. One that cannot be opened is empty.
class SoundFile
{
public:
    explicit SoundFile(const std::string& path);

    float Seconds() const { return _seconds; }
    /// Fills the buffer with the next interleaved samples and returns the part that it filled.
    std::span<float> Read(std::span<float> buffer);

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> _file;
    float _seconds = 0;
};
} // namespace VELKO
