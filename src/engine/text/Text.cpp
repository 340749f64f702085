/*
 * Draws a label whose content is worked out lazily in stages: the source becomes translated text
 * with its parameters, the text becomes glyphs, and the glyphs get positions in the owner's box.
 * Each stage calls the one before and repeats its own work only when its input has changed, so a
 * setter need only mark what is stale. GetText watches the localization version, Shaped clears
 * what depends on the glyphs, and Arranged compares the box.
 */
#include "engine/text/Text.h"

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/Localization.h"
#include "engine/text/Plurals.h"

namespace VELKO
{
REGISTER_COMPONENT(Text);

namespace
{
constexpr Color Ink{0x3B / 255.0f, 0x2A / 255.0f, 0x20 / 255.0f, 1};
/// How far a text shrinks unless it has a minFontSize.
constexpr float DefaultMinScale = 0.4f;
// Keeps the scale above zero, because the layout divides the box by it.
constexpr float SmallestScale = 0.01f;

// Reads the enum as a 3 by 3 grid from the top left, with y pointing up: TopRight is 2, so row 0
// and column 2 give (1, 1), while Bottom is 7 and gives (0.5, 0).
Vec2 Fractions(ETextAlign align)
{
    constexpr int Columns = 3;
    const int row = ToInt(align) / Columns;
    const int column = ToInt(align) % Columns;
    return Vec2(column, 2 - row) / 2.0f;
}
} // namespace

Text::Text()
{
    SetColor(Ink);
    SetRaycastTarget(false);
}

void Text::Bind(Fields& fields)
{
    Graphic::Bind(fields);
    fields.Optional("font", _style.font);
    fields.Optional("fontSize", _style.size);
    fields.Optional("minFontSize", _minFontSize);
    fields.Optional("lineSpacing", _style.lineSpacing);
    fields.Optional("letterSpacing", _style.letterSpacing);
    fields.Optional("richText", _style.richText);
    fields.Optional("align", _align);
    fields.Optional("wrap", _wrap);
    fields.Optional("shrink", _shrink);
    fields.Optional("outline", _outline);
    fields.Optional("outlineColor", _outlineColor);
    fields.Optional("shadow", _shadow);
    fields.Optional("shadowColor", _shadowColor);

    std::string text;
    fields.Optional("text", text);
    const bool isTerm = text.starts_with('@');
    SetSource(isTerm ? text.substr(1) : text, isTerm);
    if (isTerm && !Localization::Find(_source))
        fields.Source().Report(fmt::format("unknown text key \"{}\"", _source));
}

const std::string& Text::GetText() const
{
    // An empty _textVersion differs from every version, so resetting it forces this work. Plain
    // text is rebuilt for a new version too, because its plural forms follow the language.
    if (_textVersion != Localization::Version())
    {
        _textVersion = Localization::Version();
        _isShaped = false;
        _text = _isTerm ? Localization::Get(_source) : _source;
        for (const auto& [name, value] : _parameters)
        {
            // Forms are chosen only for a value that parses as a whole number: in English a COUNT
            // of "5" turns "{[COUNT]} {[COUNT]|level|levels}" into "5 levels". Other values just
            // replace their placeholder.
            if (const std::optional<std::int64_t> number = ParseLong(value))
                _text = Plurals::Choose(std::move(_text), "[" + name + "]", *number, Localization::LanguageCode());
            _text = Replace(std::move(_text), "{[" + name + "]}", value);
        }
    }
    return _text;
}

std::string Text::PlainText() const
{
    std::string plain;
    for (const TextLayout::Glyph& glyph : VisibleGlyphs())
        plain += ToUtf8(glyph.character);
    return plain;
}

void Text::SetSource(std::string source, bool isTerm)
{
    if (source == _source && isTerm == _isTerm)
        return;
    _source = std::move(source);
    _isTerm = isTerm;
    _textVersion.reset();
}

void Text::SetText(std::string text)
{
    SetSource(std::move(text), false);
}

void Text::SetTerm(std::string term)
{
    SetSource(std::move(term), true);
    // A missing term is reported now, whether or not the label is ever drawn.
    GetText();
}

void Text::SetParameter(const std::string& name, std::string value)
{
    _parameters[name] = std::move(value);
    _textVersion.reset();
}

void Text::SetFontSize(float size)
{
    // The exchange returns the old size, so the glyphs stay valid only if it equals the new one.
    // With &= an equal size cannot make stale glyphs valid again.
    _isShaped &= std::exchange(_style.size, size) == size;
}

void Text::SetRichText(bool richText)
{
    _isShaped &= std::exchange(_style.richText, richText) == richText;
}

int Text::CharacterCount() const
{
    return static_cast<int>(Shaped().Glyphs().size());
}

Rect Text::TextRect() const
{
    const TextLayout& layout = Arranged();
    return {TopLeft() + layout.Bounds().position * layout.Scale(), layout.Bounds().size * layout.Scale()};
}

Rect Text::LocalBounds() const
{
    const Vec2 size = Owner()->Size();
    return size.x > 0 && size.y > 0 ? Owner()->LocalRect() : TextRect();
}

float Text::PreferredWidth() const
{
    // Shaped comes first because it may clear the cached width that is tested next.
    const TextLayout& layout = Shaped();
    if (!_preferredWidth)
        _preferredWidth = layout.Measure(0).x;
    return *_preferredWidth;
}

float Text::PreferredHeight(float width) const
{
    const TextLayout& layout = Shaped();
    // Without wrapping the width has no influence, so 0 serves as the key. Only the last width
    // asked for is kept.
    width = _wrap ? width : 0;
    if (!_preferredSizeAtWidth || _preferredSizeAtWidth->x != width)
        _preferredSizeAtWidth = Vec2(width, layout.Measure(width).y);
    return _preferredSizeAtWidth->y;
}

const TextLayout& Text::Shaped() const
{
    // Must run before the test, since GetText clears _isShaped when the text has changed.
    const std::string& text = GetText();
    if (!_isShaped)
    {
        _layout.SetText(text, _style);
        _isShaped = true;
        _arrangedBox.reset();
        _preferredWidth.reset();
        _preferredSizeAtWidth.reset();
    }
    return _layout;
}

const TextLayout& Text::Arranged() const
{
    Shaped();
    // At size 44 a minFontSize of 22 lets the text shrink to a scale of 0.5; without one the limit
    // is 0.4, or 17.6 units.
    const float minScale = _minFontSize ? Clamp(*_minFontSize / _style.size, SmallestScale, 1.0f) : DefaultMinScale;
    const TextLayout::Box box{Owner()->Size(), Fractions(_align), _wrap, _shrink ? minScale : 1};
    if (_arrangedBox != box)
    {
        _layout.Arrange(box);
        _arrangedBox = box;
    }
    return _layout;
}

std::span<const TextLayout::Glyph> Text::VisibleGlyphs() const
{
    const std::span glyphs = Shaped().Glyphs();
    return _maxVisibleCharacters < 0 ? glyphs
                                     : glyphs.first(std::min<std::size_t>(_maxVisibleCharacters, glyphs.size()));
}

Vec2 Text::TopLeft() const
{
    const Rect rect = Owner()->LocalRect();
    return {rect.Min().x, rect.Max().y};
}

void Text::Draw(Painter& painter)
{
    // This also arranges the glyphs, and DrawGlyphs relies on it for their positions and scale.
    const Rect lines = TextRect();
    if (!painter.IsVisible({lines.position - _style.size, lines.size + 2 * _style.size}))
        return;

    // Outline, shadow and colour tags replace the label's colour but share its alpha.
    painter.SetTint(Tint().WithAlpha(painter.Tint().a));
    // The passes go from back to front. The shadow takes the outline's width, so that it matches
    // the outlined letters.
    if (_shadow != Vec2(0))
        DrawGlyphs(painter, _shadow, _outline, _shadowColor);
    if (_outline > 0)
        DrawGlyphs(painter, Vec2(0), _outline, _outlineColor);
    DrawGlyphs(painter, Vec2(0), 0, std::nullopt);
}

void Text::DrawGlyphs(Painter& painter, Vec2 offset, float outline, std::optional<Color> color) const
{
    const float scale = _layout.Scale();
    const float pixelsPerUnit = painter.PixelsPerUnit();
    const Vec2 origin = TopLeft() + offset * scale;
    // The alpha comes from the painter's tint, so it is left out here.
    const Color own = GetColor().WithAlpha(1);
    for (const TextLayout::Glyph& glyph : VisibleGlyphs())
    {
        if (glyph.character <= U' ')
            continue;
        const float size = glyph.size * scale;
        // The outline is in canvas units, but the cache wants a fraction of the font size: 4 at
        // size 40 gives 0.1. The unscaled size is used, so the outline shrinks along with the
        // text.
        const GlyphCache::Entry& entry = GlyphCache::Get(
            *glyph.font, glyph.index, GlyphCache::RasterSize(size * pixelsPerUnit), outline / glyph.size);
        const Rect rect{origin + glyph.position * scale + entry.rect.position * size, entry.rect.size * size};
        if (entry.texture)
            painter.DrawQuad(entry.texture, rect, entry.uv, color.value_or(glyph.color.value_or(own)));
    }
}
} // namespace VELKO
