/*
 * Finds sound files by name and keeps one clip for each name found, at an address that stays valid
 * as the map grows.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/SoundFile.h"
#include "engine/core/Log.h"
#include "engine/resources/Content.h"

#include <map>

namespace VELKO
{
const AudioClip* AudioClip::Load(std::string_view name)
{
    static std::map<std::string, AudioClip, std::less<>> clips;
    if (const auto found = clips.find(name); found != clips.end())
        return &found->second;

    for (const std::string_view extension : {"wav", "ogg"})
        if (const auto file = Content::Locate(fmt::format("sounds/{}.{}", name, extension)))
            return &clips.emplace(name, AudioClip(*file)).first->second;

    Log::Missing("sound", name);
    return nullptr;
}

float AudioClip::Length() const
{
    // The file is opened on the first call only; the 0 of an unreadable one is remembered too.
    if (!_length)
        _length = SoundFile(_file).Seconds();
    return *_length;
}
} // namespace VELKO
