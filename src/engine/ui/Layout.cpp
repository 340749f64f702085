/*
 * Keeps automatic layouts up to date by comparing what each controller depends on with what it saw
 * last time. Controllers list themselves while enabled, and Step asks each of them whether it is
 * stale. A stale one leads to a rebuild from the outermost group it can affect, first along x and
 * then along y. Each rebuild ends by storing the sizes and texts it used, which the next staleness
 * test compares against. Groups get the wishes of their children through Measure.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Fields.h"
#include "engine/text/Text.h"
#include "engine/ui/LayoutGroup.h"

#include <ranges>

namespace VELKO
{
REGISTER_COMPONENT(LayoutElement);

namespace
{
/// One layout may resize what another one, not directly below it, depends on.
constexpr int MostPasses = 4;

// Holds plain pointers, so a controller must pass through OnDisable before it is destroyed.
std::vector<LayoutController*> enabledControllers;

// Accepts null, so callers can pass the parent of a root object.
template <class T>
T* Enabled(const GameObject* object)
{
    T* component = object ? object->GetComponent<T>() : nullptr;
    return component && component->IsEnabled() ? component : nullptr;
}

// The height is taken at the owner's present width, so it is right only once that width is
// settled.
Vec2 PreferredSize(const Text& text)
{
    return {text.PreferredWidth(), text.PreferredHeight(text.Owner()->Size().x)};
}

Vec2 ParentSize(const GameObject* object)
{
    return object->Parent() ? object->Parent()->Size() : Vec2(0);
}

// A new size inside a group can change every group above it, so the climb goes on while the parent
// has an enabled group. For a column in a row in a plain panel it stops at the row.
GameObject* OutermostAffected(GameObject* object)
{
    while (Enabled<LayoutGroup>(object->Parent()))
        object = object->Parent();
    return object;
}
} // namespace

void Layout::Rebuild(GameObject* object)
{
    if (!object)
        return;
    // Parents come before their children here.
    auto controllers = object->GetComponentsInChildren<LayoutController>(!object->ActiveInHierarchy());
    std::erase_if(controllers, [](const LayoutController* controller) { return !controller->IsEnabled(); });
    // Where a group and a fitter share an object, the fitter is moved ahead, so that the group
    // arranges within the size just set.
    for (std::size_t i = 1; i < controllers.size(); ++i)
        if (controllers[i]->SizesItself() && controllers[i]->Owner() == controllers[i - 1]->Owner())
            std::swap(controllers[i], controllers[i - 1]);

    for (int axis = 0; axis < 2; ++axis)
    {
        // A group that leaves its children their size needs the fitters below it to have run.
        for (LayoutController* controller : controllers | std::views::reverse)
            if (controller->SizesItself())
                controller->Arrange(axis);
        // The fitters run a second time here, in their place among the groups, because a group
        // above may have just resized their object.
        for (LayoutController* controller : controllers)
            controller->Arrange(axis);
    }
    // Comes after both axes, so the sizes set by this rebuild count as known input and do not make
    // it stale again.
    std::ranges::for_each(controllers, &LayoutController::RememberInput);
}

void Layout::Step()
{
    bool rebuilt = true;
    for (int pass = 0; rebuilt && pass < MostPasses; ++pass)
    {
        rebuilt = false;
        // Arrange must not enable or disable a controller, as that would change the list during
        // this loop. One rebuild also refreshes the other controllers below the same object, which
        // then are no longer stale when their turn comes.
        for (const LayoutController* controller : enabledControllers)
            if (controller->IsStale())
            {
                Rebuild(OutermostAffected(controller->Owner()));
                rebuilt = true;
            }
    }
}

LayoutSize Layout::Measure(const GameObject* object, int axis, bool expands)
{
    const auto* element = Enabled<LayoutElement>(object);
    const Vec2 unset(-1);
    // Zero is a real wish; only a negative number falls through to the measured value.
    const auto either = [axis](Vec2 wish, float otherwise) { return wish[axis] >= 0 ? wish[axis] : otherwise; };
    const Vec2 preferred = element ? element->PreferredSize() : unset;
    const Vec2 flexible = element ? element->Flexible() : unset;

    LayoutSize size;
    if (const auto* group = Enabled<LayoutGroup>(object))
        size = group->Measure(axis);
    else if (const auto* text = Enabled<Text>(object))
        size.preferred = PreferredSize(*text)[axis];
    // The present size is a wish only while no layout changes it; else each rebuild would start from the last one.
    else if (!expands && flexible[axis] <= 0 && preferred[axis] < 0)
        size.min = object->Size()[axis];

    size.min = either(element ? element->MinSize() : unset, size.min);
    // The preferred size never falls below the minimum: a text 80 wide whose element asks for at
    // least 120 gets 120 for both. An object that offers only its present size gets its preferred
    // size this way too.
    size.preferred = std::max(either(preferred, size.preferred), size.min);
    size.flexible = std::max(either(flexible, size.flexible), expands ? 1.0f : 0.0f);
    return size;
}

void LayoutController::OnEnable()
{
    _dirty = true;
    enabledControllers.push_back(this);
}

void LayoutController::OnDisable()
{
    std::erase(enabledControllers, this);
}

// Layout element values are not compared here, which is why their setters mark the layouts dirty.
bool LayoutController::IsStale() const
{
    const auto changed = [](const WatchedText& watched)
    { return watched.text && PreferredSize(*watched.text) != watched.preferredSize; };
    return _dirty || _childrenVersion != Owner()->ChildrenVersion() || _size != Owner()->Size() ||
           _parentSize != ParentSize(Owner()) || std::ranges::any_of(_texts, changed);
}

void LayoutController::RememberInput()
{
    _dirty = false;
    _size = Owner()->Size();
    _parentSize = ParentSize(Owner());
    _childrenVersion = Owner()->ChildrenVersion();

    _texts.clear();
    const auto watch = [this](const GameObject* object)
    {
        if (auto* text = object->GetComponent<Text>(); text && object->ActiveSelf())
            _texts.push_back({text, PreferredSize(*text)});
    };
    // A fitter depends on the text of its own object, a group on those of its direct children.
    if (SizesItself())
        watch(Owner());
    else
        std::ranges::for_each(Owner()->Children(), watch);
}

void LayoutElement::SetMinSize(Vec2 size)
{
    _min = size;
    DirtyLayouts();
}

void LayoutElement::SetPreferredSize(Vec2 size)
{
    _preferred = size;
    DirtyLayouts();
}

void LayoutElement::Bind(Fields& fields)
{
    fields.Optional("min", _min);
    fields.Optional("preferred", _preferred);
    fields.Optional("flexible", _flexible);
    fields.Optional("ignore", _ignore);
}

// Marking the group directly above is enough, since Step climbs from there to the outermost one.
void LayoutElement::DirtyLayouts() const
{
    if (auto* own = Enabled<LayoutController>(Owner()))
        own->MarkDirty();
    if (auto* group = Enabled<LayoutGroup>(Owner()->Parent()))
        group->MarkDirty();
}
} // namespace VELKO
