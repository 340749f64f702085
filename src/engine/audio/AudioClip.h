#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace VELKO
{
/// A baked sound file. Clips last for the whole run.
class AudioClip
{
public:
    /// Null, and reported as missing, when no sound has this name.
    static const AudioClip* Load(std::string_view name);

    const std::string& File() const { return _file; }
    /// Music is decoded as it plays; effects are held in memory.
    bool IsStreamed() const { return _file.ends_with(".ogg"); }
    /// In seconds; 0 for a damaged file.
    float Length() const;

private:
    explicit AudioClip(std::string file) : _file(std::move(file)) {}

    std::string _file;
    mutable std::optional<float> _length;
};
} // namespace VELKO
