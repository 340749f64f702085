/*
 * Works out what of the scene can be seen and tapped, from the stage's list of visible graphics
 * and from hit tests. The position in that list serves as the order of drawing, which decides
 * whether one thing lies above another. Rectangles are computed and compared in screen coordinates
 * and converted to window pixels for the caller. Nothing is kept between calls, so an answer holds
 * only until the scene changes.
 */
#include "driver/Sight.h"

#include "engine/core/Strings.h"
#include "engine/input/HitTest.h"
#include "engine/input/Pointer.h"
#include "engine/render/Stage.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"

namespace VELKO::Sight
{

namespace
{
/// Whether the last name is the object's and the others are its ancestors', in order.
bool IsNamedBy(const GameObject* object, const std::vector<std::string>& names)
{
    // Climbs from the object to the root and moves on to the next name at each match, so ancestors
    // between two names may be left out: the names Menu and Play fit Menu/Panel/Play, where Panel
    // just leaves the iterator in place. The list must not be empty, as its last name is read at
    // once.
    auto name = names.rbegin();
    if (object->Name() != *name)
        return false;
    for (; object && name != names.rend(); object = object->Parent())
        if (object->Name() == *name)
            ++name;
    return name == names.rend();
}

void CollectMatches(const std::vector<GameObject*>& objects, const std::vector<std::string>& names,
                    std::vector<GameObject*>& matches)
{
    for (GameObject* object : objects)
    {
        // Skips the whole subtree, since nothing below an inactive object is active in the
        // hierarchy.
        if (!object->ActiveInHierarchy())
            continue;
        if (IsNamedBy(object, names))
            matches.push_back(object);
        CollectMatches(object->Children(), names, matches);
    }
}

/// A local rectangle of an object, on the screen.
Rect ScreenRectOf(const GameObject* object, const Rect& local)
{
    const Rect world = object->LocalToWorld().Bounds(local);
    return Rect::FromCorners(Canvas::WorldToScreen(object, world.Min()), Canvas::WorldToScreen(object, world.Max()));
}

bool Contains(const Rect& outer, const Rect& inner)
{
    // Shared edges count as inside, so a background exactly as large as a text still contains it.
    return outer.Min().x <= inner.Min().x && outer.Min().y <= inner.Min().y && inner.Max().x <= outer.Max().x &&
           inner.Max().y <= outer.Max().y;
}

/// Where each graphic that shows is in the order of drawing.
std::map<const Graphic*, std::size_t> DrawingOrder()
{
    std::map<const Graphic*, std::size_t> order;
    // The size is read before the insertion, so the first graphic gets 0, the next 1 and so on; a
    // graphic listed again keeps its first place.
    for (const Stage::Shown& shown : Stage::VisibleGraphics())
        order.emplace(shown.graphic, order.size());
    return order;
}

/// Whether a tap at the point reaches something beside the object that, for a text, is also drawn after it.
const GameObject* CoveringAt(const GameObject* object, Vec2 point, const std::map<const Graphic*, std::size_t>& order,
                             const Text* text)
{
    GameObject* hit = HitTest::At(point);
    // A hit on an ancestor or a descendant is part of the same thing, such as the button around a
    // label, and does not cover it.
    if (!hit || object->IsChildOf(hit) || hit->IsChildOf(object))
        return nullptr;
    if (!text)
        return hit;
    // A text may take no taps itself, so the hit can be something that lies beneath it. The hit
    // therefore counts only if both are in the drawing order and the hit comes later; a hit
    // without a graphic covers no text.
    const auto* graphic = hit->GetComponent<Graphic>();
    const auto above = graphic ? order.find(graphic) : order.end();
    const auto own = order.find(text);
    return above != order.end() && own != order.end() && above->second > own->second ? hit : nullptr;
}

Cover Covering(const GameObject* object, const Rect& rect, const std::map<const Graphic*, std::size_t>& order,
               const Text* text)
{
    // Inside the edges, where a neighbour may rightly touch.
    constexpr std::array Spread{0.15f, 0.5f, 0.85f};
    // Tests a grid of 3 by 3 points and reports the share that is covered, along with the first
    // object found to cover one.
    Cover cover;
    int points = 0;
    int covered = 0;
    for (const float x : Spread)
        for (const float y : Spread)
        {
            // The rectangle comes in window pixels, while hit tests and the screen bounds use
            // screen coordinates.
            const Vec2 point = Screen::FromWindow(rect.position + rect.size * Vec2(x, y));
            if (!Screen::Bounds().Contains(point))
                continue;
            ++points;
            if (const GameObject* by = CoveringAt(object, point, order, text))
            {
                ++covered;
                cover.by = cover.by ? cover.by : by;
            }
        }
    // Points off the screen are left out of the share: with 3 of the 9 outside and 2 of the other
    // 6 covered, it is 2 / 6, about 0.33. With no point on the screen it is 0.
    cover.share = points > 0 ? static_cast<float>(covered) / static_cast<float>(points) : 0;
    return cover;
}
} // namespace

Cover CoverOf(const GameObject* object)
{
    return Covering(object, ShownRectOf(object), DrawingOrder(), nullptr);
}

Rect RectOf(const GameObject* object)
{
    return Screen::ToWindow(Canvas::ScreenRect(object));
}

Rect ShownRectOf(const GameObject* object)
{
    std::optional<Rect> shown;
    for (const Stage::Shown& graphic : Stage::VisibleGraphics())
        if (graphic.graphic->Owner()->IsChildOf(object))
        {
            const Rect& part = graphic.screenRect;
            // Grows the box around the visible parts of the object and of what is below it; the
            // first part found starts it.
            shown = shown ? Rect::FromCorners(
                                {std::min(shown->Min().x, part.Min().x), std::min(shown->Min().y, part.Min().y)},
                                {std::max(shown->Max().x, part.Max().x), std::max(shown->Max().y, part.Max().y)})
                          : part;
        }
    const Rect whole = Canvas::ScreenRect(object);
    // Children may draw beyond their parent's rectangle, so the box is cut to it. If nothing below
    // the object draws, the whole rectangle stands.
    return Screen::ToWindow(shown ? whole.Intersection(*shown) : whole);
}

std::vector<GameObject*> Matches(std::string_view target)
{
    const std::vector<std::string> names = Split(target, '/');
    std::vector<GameObject*> matches;
    for (const Scene* scene : SceneManager::Scenes())
        CollectMatches(scene->Roots(), names, matches);
    CollectMatches(SceneManager::PersistentScene()->Roots(), names, matches);

    // IsNamedBy lets ancestors be skipped, so looser matches may have been found first. The
    // partition is stable: within both groups the order of the search remains, with the persistent
    // scene last.
    std::ranges::stable_partition(matches, [&](const GameObject* object) { return object->Path().ends_with(target); });
    return matches;
}

bool IsVisible(const GameObject* object)
{
    const auto isPartOfIt = [object](const Stage::Shown& shown) { return shown.graphic->Owner()->IsChildOf(object); };
    if (std::ranges::any_of(Stage::VisibleGraphics(), isPartOfIt))
        return true;
    // A touch area shows nothing, but is there for the player all the same.
    return object->GetComponent<IPointerHandler>() && TapPoint(object);
}

std::vector<ShownText> TextsBelow(const GameObject* object)
{
    std::vector<ShownText> texts = Texts();
    // Filters the finished list instead of looking only below the object, because what covers or
    // hides a text may be anywhere on the screen.
    std::erase_if(texts, [object](const ShownText& text) { return !text.object->IsChildOf(object); });
    return texts;
}

std::vector<ShownText> Texts()
{
    const std::vector<Stage::Shown> shown = Stage::VisibleGraphics();
    std::map<const Graphic*, std::size_t> order;
    for (const Stage::Shown& graphic : shown)
        order.emplace(graphic.graphic, order.size());

    // Gathered ahead of the texts, since a text can be hidden only by something that comes later
    // in the list than itself.
    std::vector<std::pair<std::size_t, Rect>> opaque;
    for (std::size_t index = 0; index < shown.size(); ++index)
        if (const std::optional<Rect> whole = shown[index].graphic->OpaqueRect())
            opaque.emplace_back(index, ScreenRectOf(shown[index].graphic->Owner(), *whole));

    std::vector<ShownText> texts;
    for (std::size_t index = 0; index < shown.size(); ++index)
        if (const auto* label = dynamic_cast<const Text*>(shown[index].graphic))
            if (std::string text = label->PlainText(); !text.empty())
            {
                const GameObject* object = label->Owner();
                // Only the part of its lines that its masks leave.
                const Rect lines = ScreenRectOf(object, label->TextRect()).Intersection(shown[index].screenRect);
                // One opaque rectangle has to contain the lines by itself; two that cover half
                // each do not hide the text.
                const bool underOpaque = std::ranges::any_of(
                    opaque, [&](const auto& above) { return above.first > index && Contains(above.second, lines); });
                // Converted only after the comparison above, because the opaque rectangles are in
                // screen coordinates.
                const Rect rect = Screen::ToWindow(lines);
                texts.push_back({object, std::move(text), rect, label->Overflows(),
                                 Covering(object, rect, order, label),
                                 underOpaque || lines.size.x <= 0 || lines.size.y <= 0});
            }
    return texts;
}

std::optional<Vec2> TapPoint(const GameObject* object)
{
    const std::optional<Vec2> point = HitTest::FindTapPoint(object);
    return point ? std::optional(Screen::ToWindow(*point)) : std::nullopt;
}

std::string DescribeObstacle(const GameObject* object)
{
    // Looks at the centre alone. If nothing is hit there, or the hit belongs to the object, there
    // is no obstacle to name and the general message below is used.
    const GameObject* top = HitTest::At(Canvas::ScreenRect(object).Center());
    if (top && !top->IsChildOf(object))
        return fmt::format("{} is not on top: a tap there hits {}", object->Path(), top->Path());
    return object->Path() + " takes no taps now";
}

} // namespace VELKO::Sight
