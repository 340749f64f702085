/*
 * Turns a tagged string into glyphs, breaks them into lines and finds a scale at which the lines
 * fit a box. SetText must come first: it fixes each glyph's font, size, advance and kerning, which
 * Measure and Arrange then only read. Measuring and fitting share the same line breaking, so a box
 * of the measured size holds the same lines. Arrange writes positions at full size, and the caller
 * multiplies them by Scale.
 */
#include "engine/text/TextLayout.h"

#include "engine/core/Strings.h"
#include "engine/text/Font.h"

#include <span>

namespace VELKO
{
namespace
{
/// In font sizes.
constexpr float LineHeight = 1.25f;
/// The empty space above the first line and below the last that may stick out of a box, in font sizes.
constexpr float Leading = 0.25f;
/// Forgives rounding when a box was given exactly the measured size.
constexpr float Tolerance = 0.05f;
// Each step halves the range that is left; between 0.4 and 1 seven of them narrow it to about
// 0.005.
constexpr int FitSteps = 7;
/// A hyphenated word breaks after its hyphen only when both parts are at least this long, so that short particles
/// and prefixes stay with their word ("что-нибудь", "наконец-то", "passer-by").
constexpr std::size_t HyphenPart = 4;

// Spaces and other hyphens end a part, and the left one is counted back only to the start of the
// line. "well-known" has 4 and 5 letters, so it may break.
bool CanBreakAtHyphen(std::span<const TextLayout::Glyph> glyphs, std::size_t begin, std::size_t hyphen)
{
    const auto inWord = [&](std::size_t i) { return glyphs[i].character > U' ' && glyphs[i].character != U'-'; };
    std::size_t before = 0;
    while (before < hyphen - begin && inWord(hyphen - 1 - before))
        ++before;
    std::size_t after = 0;
    while (hyphen + 1 + after < glyphs.size() && inWord(hyphen + 1 + after))
        ++after;
    return before >= HyphenPart && after >= HyphenPart;
}

// Rests on the order of EFont, where the serif faces come last.
bool IsSerif(EFont font)
{
    return font >= EFont::Serif;
}

EFont Bolder(EFont font)
{
    if (IsSerif(font))
        return font >= EFont::SerifBold ? EFont::SerifBlack : EFont::SerifBold;
    return EFont::ExtraBold;
}

/// The tags that are open at a point of the text.
class Markup
{
public:
    explicit Markup(const TextStyle& style) : _style(style) {}

    /// False for what is no tag of ours, which then shows as text.
    bool Apply(std::string_view tag)
    {
        // Bold and italic are flags, so one closing tag ends them however often they were opened.
        // Colours and sizes are stacks: in "<size=60><size=30>a</size>b" the "a" gets 30 and the
        // "b" 60.
        if (tag == "b" || tag == "/b")
            _isBold = tag == "b";
        else if (tag == "i" || tag == "/i")
            _isItalic = tag == "i";
        else if (tag == "/color")
            Close(_colors);
        else if (tag == "/size")
            Close(_sizes);
        else if (const auto color = Color::Parse(ValueOf(tag, "color=")))
            _colors.push_back(*color);
        else if (const auto size = ParseFloat(ValueOf(tag, "size=")); size > 0)
            _sizes.push_back(*size);
        else
            return false;
        return true;
    }

    TextLayout::Glyph MakeGlyph(char32_t character) const
    {
        // Manrope has no italic.
        const EFont face =
            _isBold ? Bolder(_style.font) : (_isItalic && IsSerif(_style.font) ? EFont::SerifItalic : _style.font);
        // A line break or other control character takes the measures of a space but keeps its own
        // code, by which NextLine recognises it.
        const char32_t shown = character < U' ' ? U' ' : character;
        Font* font = &Font::Get(face);
        // Index 0 is the font's glyph for a missing character, so the other family is tried
        // instead.
        if (font->MetricsOf(shown).index == 0)
            font = &Font::Get(IsSerif(face) ? EFont::Bold : EFont::SerifBold);

        const Font::Metrics metrics = font->MetricsOf(shown);
        const float size = _sizes.empty() ? _style.size : _sizes.back();
        return {.character = character,
                .font = font,
                .index = metrics.index,
                .size = size,
                .advance = metrics.advance * size,
                .color = _colors.empty() ? std::nullopt : std::optional(_colors.back())};
    }

private:
    static std::string_view ValueOf(std::string_view tag, std::string_view prefix)
    {
        return tag.starts_with(prefix) ? tag.substr(prefix.size()) : std::string_view();
    }

    template <class T>
    static void Close(std::vector<T>& open)
    {
        if (!open.empty())
            open.pop_back();
    }

    const TextStyle& _style;
    bool _isBold = false;
    bool _isItalic = false;
    std::vector<Color> _colors;
    std::vector<float> _sizes;
};
} // namespace

void TextLayout::SetText(std::string_view text, const TextStyle& style)
{
    _style = style;
    _glyphs.clear();
    Markup markup(style);
    while (!text.empty())
    {
        const auto tagEnd = style.richText && text.front() == '<' ? text.find('>') : text.npos;
        if (tagEnd != text.npos && markup.Apply(text.substr(1, tagEnd - 1)))
        {
            text.remove_prefix(tagEnd + 1);
            continue;
        }
        // Searching from 1 shows a "<" that opened no tag as text and takes at least one character
        // per pass. In "5 < 7 <b>x" the piece " 7 <b" is no tag, so "< 7 " becomes text and the
        // next pass finds <b>.
        const std::string_view run = text.substr(0, text.find('<', 1));
        for (const char32_t character : ToUtf32(run))
            _glyphs.push_back(markup.MakeGlyph(character));
        text.remove_prefix(run.size());
    }

    for (std::size_t i = 1; i < _glyphs.size(); ++i)
    {
        const Glyph& before = _glyphs[i - 1];
        Glyph& glyph = _glyphs[i];
        glyph.kerning = style.letterSpacing;
        if (glyph.font == before.font && std::min(before.character, glyph.character) > U' ')
            glyph.kerning += glyph.font->Kerning(before.character, glyph.character) * glyph.size;
    }
}

// Takes glyphs until one goes past maxWidth, then returns to the last break or, without one, cuts
// the word and sets breaksWord. With advances of 10 and a limit of 40, "aa bb" breaks after the
// space with a width of 20, while "aaaaa" is cut after four letters.
TextLayout::Line TextLayout::NextLine(std::size_t begin, float maxWidth) const
{
    Line line{.begin = begin, .end = begin};
    std::optional<Line> atLastBreak;
    float pen = 0;
    while (line.end < _glyphs.size())
    {
        const Glyph& glyph = _glyphs[line.end];
        const bool isSpace = glyph.character <= U' ';
        pen += glyph.advance + (line.end > begin ? glyph.kerning : 0);
        // Spaces may hang over the edge. The test of line.width keeps the first visible glyph on
        // its line however narrow the box is, so each line makes progress.
        if (!isSpace && maxWidth > 0 && pen > maxWidth + Tolerance && line.width > 0)
        {
            line.breaksWord = true;
            return atLastBreak.value_or(line);
        }

        const bool breaksAtHyphen = glyph.character == U'-' && CanBreakAtHyphen(_glyphs, begin, line.end);
        ++line.end;
        line.size = std::max(line.size, glyph.size);
        if (glyph.character == U'\n')
            break;
        if (!isSpace)
            line.width = pen;
        // A break counts only after something visible, so leading spaces do not become a line of
        // their own.
        if (line.width > 0 && (isSpace || breaksAtHyphen))
            atLastBreak = line;
    }
    return line;
}

std::vector<TextLayout::Line> TextLayout::BreakLines(float maxWidth) const
{
    std::vector<Line> lines;
    // A final line break adds no empty line: "a\n" gives one line and "a\n\nb" three.
    for (std::size_t begin = 0; begin < _glyphs.size(); begin = lines.back().end)
        lines.push_back(NextLine(begin, maxWidth));
    return lines;
}

Vec2 TextLayout::SizeOf(const std::vector<Line>& lines) const
{
    Vec2 size(0);
    for (const Line& line : lines)
    {
        size.x = std::max(size.x, line.width);
        // Spacing applies between lines, not after the last: two lines of size 40 at a spacing of
        // 1.2 give 60 + 50 = 110.
        size.y += line.size * LineHeight * (&line == &lines.back() ? 1 : _style.lineSpacing);
    }
    return size;
}

Vec2 TextLayout::Measure(float width) const
{
    return SizeOf(BreakLines(width));
}

std::vector<TextLayout::Line> TextLayout::LinesAt(const Box& box, float scale) const
{
    // Glyphs keep their full size and the box grows instead: a width of 200 at scale 0.5 offers
    // 400.
    return BreakLines(box.wrap ? box.size.x / scale : 0);
}

bool TextLayout::Fits(const Box& box, float scale) const
{
    const std::vector<Line> lines = LinesAt(box, scale);
    // In a style of size 40, one line measures 50 but fits a box 40 high, because a Leading of 10
    // is taken off.
    const Vec2 excess = (SizeOf(lines) - Vec2(0, Leading * _style.size)) * scale - box.size;
    return (box.size.x <= 0 || excess.x <= Tolerance) && (box.size.y <= 0 || excess.y <= Tolerance) &&
           std::ranges::none_of(lines, &Line::breaksWord);
}

void TextLayout::Arrange(const Box& box)
{
    _scale = 1;
    if (!Fits(box, 1))
    {
        // From here _scale is either the minimum or a scale that fitted, and tooLarge is one that
        // did not. If 0.7 fits between 0.4 and 1, the next try is 0.85.
        _scale = box.minScale;
        float tooLarge = 1;
        for (int step = 0; step < FitSteps; ++step)
        {
            const float middle = (_scale + tooLarge) / 2;
            (Fits(box, middle) ? _scale : tooLarge) = middle;
        }
    }

    const std::vector<Line> lines = LinesAt(box, _scale);
    const Vec2 room = box.size / _scale;
    const Vec2 size = SizeOf(lines);
    // The origin is the box's top left with y pointing up. Centred lines of 120 by 50 in a room of
    // 200 by 100 start at (40, -75) and reach up to -25.
    _bounds = {(room - size) * box.align - Vec2(0, room.y), size};
    _lineCount = static_cast<int>(lines.size());
    // The scale equals the minimum only when no larger one fitted. Without a height limit, a cut
    // word is no overflow as long as its pieces stay within the width.
    _overflows = _scale == box.minScale && !Fits(box, _scale) && (box.size.y > 0 || size.x > room.x + Tolerance);

    // Capitals are centred in their line, which centres a label on its button.
    const float ascent = (LineHeight + Font::Get(_style.font).CapHeight()) / 2;
    float top = _bounds.Max().y;
    for (const Line& line : lines)
    {
        // The loop adds the first glyph's kerning, so it is taken off here to keep the line flush.
        Vec2 pen{(room.x - line.width) * box.align.x - _glyphs[line.begin].kerning, top - ascent * line.size};
        for (Glyph& glyph : std::span(_glyphs).subspan(line.begin, line.end - line.begin))
        {
            pen.x += glyph.kerning;
            glyph.position = pen;
            pen.x += glyph.advance;
        }
        top -= line.size * LineHeight * _style.lineSpacing;
    }
}
} // namespace VELKO
