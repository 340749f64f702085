#pragma once

#include "engine/render/Texture.h"

namespace VELKO
{
class Fields;

/// A cheap handle to a picture of content/art, or to a whole texture. Holding one loads nothing.
class Sprite
{
public:
    /// The margins that keep their size when the sprite is stretched.
    struct Border
    {
        Vec2 low{0};  ///< left and bottom
        Vec2 high{0}; ///< right and top
    };

    struct Data
    {
        std::string name;
        TexturePtr texture;
        Vec2 size{0};
        Vec2 origin{0};
        Border border;
        Rect trimmed; ///< the part that is not clear, in units from the bottom left
        Rect uv;      ///< where that part lies in the texture; the height is negative, as v runs down
    };

    Sprite() = default;
    explicit Sprite(TexturePtr texture);

    /// By a name such as "ui/button_fern". Both give an empty sprite for an unknown one; Load reports it.
    static Sprite Load(std::string_view name);
    static Sprite Find(std::string_view name);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const { return Get().name; }
    /// In canvas units, before trimming.
    Vec2 Size() const { return Get().size; }
    /// The top left corner of the viewBox it was drawn in, where y runs down.
    Vec2 Origin() const { return Get().origin; }
    const TexturePtr& GetTexture() const { return Get().texture; }
    const Data& Get() const { return _data ? *_data : None(); }

private:
    static const Data& None();

    std::shared_ptr<const Data> _data;
};

bool ParseField(Fields& fields, std::string_view text, Sprite& value);
} // namespace VELKO
