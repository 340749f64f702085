/*
 * Looks sprites up by name in a catalogue read from the art index. The catalogue is built on the
 * first lookup and kept, and sprites share its data by pointer. Load differs from Find only in
 * logging a name that is missing; both then return an empty sprite. A sprite can also be made
 * straight from a texture, which it shows whole.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"
#include "engine/render/Painter.h"
#include "engine/resources/Content.h"

#include <iomanip>
#include <map>
#include <sstream>

namespace VELKO
{
namespace
{
using Catalogue = std::map<std::string, std::shared_ptr<const Sprite::Data>, std::less<>>;

std::istream& operator>>(std::istream& line, Vec2& value)
{
    return line >> value.x >> value.y;
}

TexturePtr ReadPage(std::istream& line)
{
    std::string file;
    int width = 0;
    int height = 0;
    line >> file >> width >> height;
    return Texture::FromFile(Content::Locate("art/" + file).value_or(file), width, height);
}

/// The baker counts pixels from the top left; see tools/art_baker/Baker.h for the format.
Sprite::Data ReadSprite(std::istream& line, const TexturePtr& page)
{
    Sprite::Data data{.texture = page};
    Vec2 pixels, trimmedCorner, trimmedSize, place;
    line >> std::quoted(data.name) >> data.origin >> data.size;
    // The border comes as left, top, right, bottom.
    line >> data.border.low.x >> data.border.high.y >> data.border.high.x >> data.border.low.y;
    line >> pixels >> trimmedCorner >> trimmedSize >> place;

    const Vec2 unitsPerPixel = data.size / pixels;
    // Turns a corner measured from the top into one from the bottom. In a picture 100 pixels high,
    // a part 50 high that starts 10 down has its bottom at 100 - 10 - 50 = 40.
    const Vec2 bottomLeft{trimmedCorner.x, pixels.y - trimmedCorner.y - trimmedSize.y};
    data.trimmed = {bottomLeft * unitsPerPixel, trimmedSize * unitsPerPixel};
    // Starts at the lower edge of the part on the page and has a negative height, so v falls as
    // the sprite's y rises, as in WholeTexture.
    data.uv = {(place + Vec2(0, trimmedSize.y)) / page->Size(), trimmedSize * Vec2(1, -1) / page->Size()};
    return data;
}

Catalogue ReadCatalogue()
{
    Catalogue catalogue;
    std::istringstream index(Content::Read("art/index.txt").value_or(""));
    TexturePtr page;
    for (std::string kind; index >> kind;)
    {
        if (kind == "page")
        {
            // Applies to the sprites that follow, until the next page.
            page = ReadPage(index);
        }
        else if (page)
        {
            const auto data = std::make_shared<const Sprite::Data>(ReadSprite(index, page));
            // A name listed twice keeps the later entry.
            catalogue[data->name] = data;
        }
    }
    return catalogue;
}

const Catalogue& Sprites()
{
    static const Catalogue catalogue = ReadCatalogue();
    return catalogue;
}
} // namespace

Sprite::Sprite(TexturePtr texture)
{
    if (!texture)
        return;
    // One unit is one texel here, and nothing is trimmed.
    _data = std::make_shared<const Data>(Data{.name = texture->name,
                                              .texture = texture,
                                              .size = texture->Size(),
                                              .trimmed = {Vec2(0), texture->Size()},
                                              .uv = Painter::WholeTexture});
}

Sprite Sprite::Load(std::string_view name)
{
    Sprite sprite = Find(name);
    if (!sprite)
        Log::Missing("sprite", name);
    return sprite;
}

Sprite Sprite::Find(std::string_view name)
{
    Sprite sprite;
    if (const auto found = Sprites().find(name); found != Sprites().end())
        sprite._data = found->second;
    return sprite;
}

const Sprite::Data& Sprite::None()
{
    static const Data none;
    return none;
}

bool ParseField(Fields&, std::string_view text, Sprite& value)
{
    // The value is replaced even when the name is unknown. Empty text is a valid way to ask for no
    // sprite, so only an unknown name fails.
    value = Sprite::Find(text);
    return value || text.empty();
}
} // namespace VELKO
