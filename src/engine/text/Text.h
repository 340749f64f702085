#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

#include <map>
#include <span>

namespace VELKO
{
VELKO_ENUM(ETextAlign, int, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// A label that wraps and shrinks to fit its rectangle; a side of zero sets no limit.
/// It takes the tags <b>, <i>, <color=#RRGGBB> and <size=N>.
class Text : public Graphic
{
public:
    Text();

    /// Translated and with its parameters filled in; tags are kept.
    const std::string& GetText() const;
    /// What the player reads: no tags, and only the visible characters.
    std::string PlainText() const;
    void SetText(std::string text);
    void SetNumber(std::int64_t number) { SetText(std::to_string(number)); }
    /// Shows a term's translation and follows the language, until SetText is called.
    void SetTerm(std::string term);
    /// Fills {[name]}, now and in every later text.
    void SetParameter(const std::string& name, std::string value);
    void SetParameter(const std::string& name, std::int64_t value) { SetParameter(name, std::to_string(value)); }

    /// The largest size; the text shrinks from there.
    float FontSize() const { return _style.size; }
    void SetFontSize(float size);
    void SetRichText(bool richText);

    /// Not counting tags.
    int CharacterCount() const;
    /// For typing: the hidden characters keep their places. Negative shows all.
    void SetMaxVisibleCharacters(int count) { _maxVisibleCharacters = count; }

    float FittedFontSize() const { return _style.size * Arranged().Scale(); }
    int LineCount() const { return Arranged().LineCount(); }
    /// True when even the smallest size does not fit.
    bool Overflows() const { return Arranged().Overflows(); }
    /// The local rectangle around the lines.
    Rect TextRect() const;
    Rect LocalBounds() const override;
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;

    void Bind(Fields& fields) override;
    void Draw(Painter& painter) override;

private:
    void SetSource(std::string source, bool isTerm);
    const TextLayout& Shaped() const;
    const TextLayout& Arranged() const;
    std::span<const TextLayout::Glyph> VisibleGlyphs() const;
    Vec2 TopLeft() const;
    /// Without a colour each glyph has its own.
    void DrawGlyphs(Painter& painter, Vec2 offset, float outline, std::optional<Color> color) const;

    std::string _source;
    bool _isTerm = false;
    std::map<std::string, std::string> _parameters;
    TextStyle _style;
    ETextAlign _align = ETextAlign::Center;
    bool _wrap = true;
    bool _shrink = true;
    std::optional<float> _minFontSize;
    int _maxVisibleCharacters = -1;
    float _outline = 0;
    Color _outlineColor = Color::Black();
    Vec2 _shadow{0};
    Color _shadowColor{0, 0, 0, 0.3f};

    // Each is worked out from the one before when it is asked for.
    mutable std::string _text;
    mutable std::optional<int> _textVersion;
    mutable TextLayout _layout;
    mutable bool _isShaped = false;
    mutable std::optional<TextLayout::Box> _arrangedBox;
    mutable std::optional<float> _preferredWidth;
    mutable std::optional<Vec2> _preferredSizeAtWidth;
};
} // namespace VELKO
