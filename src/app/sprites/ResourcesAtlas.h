#pragma once

#include "engine/render/Sprite.h"
#include "foundation/json/JsonMembers.h"

namespace VELKO::App
{
/// A folder of content/art that answers the sprite keys of one role. A key is the name of its sprite there, unless an
/// alias names another; an alias that starts with "/" leads out of the folder.
class ResourcesAtlas
{
public:
    void Describe(JsonMembers& json);

    /// An empty sprite, and no log line, when there is none.
    Sprite GetSprite(const std::string& key) const;

private:
    std::string SpriteName(const std::string& key) const;

    std::string _atlasPath;
    std::map<std::string, std::string> _aliases;
    /// The sprite of a one-letter key is named by the letter's four hex digits.
    bool _isNamedByCodePoint = false;
    mutable std::unordered_map<std::string, Sprite> _cachedSprites;
};
} // namespace VELKO::App
