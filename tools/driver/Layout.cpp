#include "driver/Layout.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace VELKO
{
namespace
{
/// Pixels that rectangles may share, or lie past the window's edge, before a player would notice: line boxes reach a
/// little above and below the letters.
constexpr float Slack = 3;

Rect RectFrom(const Json& item)
{
    const Json& rect = item["rect"];
    return {{rect[0].get<float>(), rect[1].get<float>()}, {rect[2].get<float>(), rect[3].get<float>()}};
}

std::string Name(const Json& item)
{
    std::string name = item["path"].get<std::string>();
    if (item.contains("text"))
        name += fmt::format(" \"{}\"", item["text"].get<std::string>());
    return name;
}

float Share(const Json& item)
{
    return item["covered"]["share"].get<float>();
}

/// A shade or a view that the player pans, which everything else lies on.
bool SpansTheWindow(const Rect& rect, Vec2 window)
{
    constexpr float Spanned = 0.9f;
    return rect.size.x >= Spanned * window.x && rect.size.y >= Spanned * window.y;
}

/// Behind a layer that spans the window, such as a popup's shade, a text is not meant to be read.
bool IsBehind(const Json& item, Vec2 window)
{
    const Json& cover = item["covered"];
    return Share(item) >= 1 && cover.contains("rect") && SpansTheWindow(RectFrom(cover), window);
}

bool Overlap(const Rect& a, const Rect& b)
{
    const Rect both = a.Intersection(b);
    return both.size.x > Slack && both.size.y > Slack;
}

bool Inside(const Rect& inner, const Rect& outer)
{
    return outer.Min().x - Slack <= inner.Min().x && outer.Min().y - Slack <= inner.Min().y &&
           inner.Max().x <= outer.Max().x + Slack && inner.Max().y <= outer.Max().y + Slack;
}

bool IsPartOf(const Json& item, const Json& whole)
{
    const std::string path = item["path"].get<std::string>();
    const std::string wholePath = whole["path"].get<std::string>();
    return path.starts_with(wholePath + "/");
}

void CheckEdges(const Json& item, Vec2 window, std::vector<std::string>& faults)
{
    const Rect rect = RectFrom(item);
    if (rect.Min().x < -Slack || rect.Min().y < -Slack || rect.Max().x > window.x + Slack ||
        rect.Max().y > window.y + Slack)
        faults.push_back(fmt::format("{} is cut by the edge of the window", Name(item)));
}

/// What lies wholly on a button, as a frame on a page that a tap on its margin closes, covers nothing of it.
void CheckCover(const Json& item, std::vector<std::string>& faults)
{
    const Json& cover = item["covered"];
    if (item.contains("text") == false && cover.contains("rect") && Inside(RectFrom(cover), RectFrom(item)))
        return;
    if (Share(item) > 0)
        faults.push_back(fmt::format("{} is covered by {}", Name(item), item["covered"].value("by", std::string("?"))));
}
} // namespace

std::vector<std::string> LayoutFaults(const Json& ui, Vec2 window)
{
    std::vector<std::string> faults;
    std::vector<const Json*> texts;
    for (const Json& text : ui["texts"])
        if (!IsBehind(text, window))
            texts.push_back(&text);

    for (const Json* text : texts)
    {
        if (text->value("cut", false))
            faults.push_back(fmt::format("{} does not fit its box", Name(*text)));
        CheckEdges(*text, window, faults);
        CheckCover(*text, faults);
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            if (Overlap(RectFrom(*texts[i]), RectFrom(*texts[j])))
                faults.push_back(fmt::format("{} and {} overlap", Name(*texts[i]), Name(*texts[j])));

    for (const Json& button : ui["buttons"])
    {
        if (SpansTheWindow(RectFrom(button), window))
            continue;
        CheckEdges(button, window, faults);
        CheckCover(button, faults);
        for (const Json* text : texts)
            if (!IsPartOf(*text, button) && Overlap(RectFrom(*text), RectFrom(button)) &&
                !Inside(RectFrom(*text), RectFrom(button)))
                faults.push_back(fmt::format("{} lies over the button {}", Name(*text), Name(button)));
    }
    return faults;
}

} // namespace VELKO
