#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace VELKO
{
class Font;

/// The first four are weights of Manrope, the others of Vollkorn.
VELKO_ENUM(EFont, int, Regular, Medium, Bold, ExtraBold, Serif, SerifItalic, SerifBold, SerifBlack);

struct TextStyle
{
    EFont font = EFont::Bold;
    float size = 44;
    float lineSpacing = 1;
    float letterSpacing = 0;
    bool richText = true;
};

/// Turns tagged text into glyphs and breaks them into lines. All measures are in canvas units.
class TextLayout
{
public:
    struct Glyph
    {
        char32_t character = 0;
        Font* font = nullptr;
        unsigned index = 0;
        float size = 0;
        float advance = 0;
        float kerning = 0; ///< against the glyph before
        std::optional<Color> color;
        Vec2 position{0}; ///< on the baseline, from the top left of the box, before scaling
    };

    struct Box
    {
        Vec2 size{0};     ///< a side of zero sets no limit
        Vec2 align{0.5f}; ///< (0, 0) is the bottom left
        bool wrap = true;
        float minScale = 1;

        bool operator==(const Box&) const = default;
    };

    void SetText(std::string_view text, const TextStyle& style);
    /// At full size; a width of zero breaks only at line breaks.
    Vec2 Measure(float width) const;
    /// Positions the glyphs at the largest scale at which they fit without breaking a word.
    void Arrange(const Box& box);

    const std::vector<Glyph>& Glyphs() const { return _glyphs; }
    float Scale() const { return _scale; }
    int LineCount() const { return _lineCount; }
    bool Overflows() const { return _overflows; }
    /// Around the lines, in the glyphs' space.
    const Rect& Bounds() const { return _bounds; }

private:
    struct Line
    {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        float size = 0; ///< of its largest glyph
        bool breaksWord = false;
    };

    Line NextLine(std::size_t begin, float maxWidth) const;
    std::vector<Line> BreakLines(float maxWidth) const;
    Vec2 SizeOf(const std::vector<Line>& lines) const;
    std::vector<Line> LinesAt(const Box& box, float scale) const;
    bool Fits(const Box& box, float scale) const;

    TextStyle _style;
    std::vector<Glyph> _glyphs;
    Rect _bounds;
    float _scale = 1;
    int _lineCount = 0;
    bool _overflows = false;
};
} // namespace VELKO
