/*
 * Turns a key into a sprite path, through an alias or a code point where one applies, and
 * remembers the sprites it finds.
 */
#include "app/sprites/ResourcesAtlas.h"

namespace VELKO::App
{
void ResourcesAtlas::Describe(JsonMembers& json)
{
    json("path", _atlasPath);
    json("aliases", _aliases);
    json("namedByCodePoint", _isNamedByCodePoint);
}

Sprite ResourcesAtlas::GetSprite(const std::string& key) const
{
    if (const auto cached = _cachedSprites.find(key); cached != _cachedSprites.end())
        return cached->second;

    const Sprite sprite = Sprite::Find(SpriteName(key));
    // A miss is not stored, so the same key is searched for again next time.
    if (sprite)
        _cachedSprites.emplace(key, sprite);
    return sprite;
}

std::string ResourcesAtlas::SpriteName(const std::string& key) const
{
    if (const auto alias = _aliases.find(key); alias != _aliases.end())
        return alias->second.starts_with('/') ? alias->second.substr(1) : _atlasPath + "/" + alias->second;
    // With the flag set, "A" becomes 0041 in the folder; longer keys keep their name.
    if (const std::u32string letters = ToUtf32(key); _isNamedByCodePoint && letters.size() == 1)
        return fmt::format("{}/{:04X}", _atlasPath, static_cast<unsigned>(letters.front()));
    return _atlasPath + "/" + key;
}
} // namespace VELKO::App
