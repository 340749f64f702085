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
        if (!object->ActiveInHierarchy())
            continue;
        if (IsNamedBy(object, names))
            matches.push_back(object);
        CollectMatches(object->Children(), names, matches);
    }
}
} // namespace

Rect RectOf(const GameObject* object)
{
    return Screen::ToWindow(Canvas::ScreenRect(object));
}

std::vector<GameObject*> Matches(std::string_view target)
{
    const std::vector<std::string> names = Split(target, '/');
    std::vector<GameObject*> matches;
    for (const Scene* scene : SceneManager::Scenes())
        CollectMatches(scene->Roots(), names, matches);
    CollectMatches(SceneManager::PersistentScene()->Roots(), names, matches);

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
    std::erase_if(texts, [object](const ShownText& text) { return !text.object->IsChildOf(object); });
    return texts;
}

std::vector<ShownText> Texts()
{
    std::vector<ShownText> texts;
    for (const Stage::Shown& shown : Stage::VisibleGraphics())
        if (const auto* label = dynamic_cast<const Text*>(shown.graphic))
            if (std::string text = label->PlainText(); !text.empty())
                texts.push_back({label->Owner(), std::move(text)});
    return texts;
}

std::optional<Vec2> TapPoint(const GameObject* object)
{
    const std::optional<Vec2> point = HitTest::FindTapPoint(object);
    return point ? std::optional(Screen::ToWindow(*point)) : std::nullopt;
}

std::string DescribeObstacle(const GameObject* object)
{
    const GameObject* top = HitTest::At(Canvas::ScreenRect(object).Center());
    if (top && !top->IsChildOf(object))
        return fmt::format("{} is not on top: a tap there hits {}", object->Path(), top->Path());
    return object->Path() + " takes no taps now";
}

} // namespace VELKO::Sight
