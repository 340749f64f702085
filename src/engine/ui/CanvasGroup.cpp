/*
 * Answers whether the groups from an object upwards allow interaction, and keeps an alpha given to
 * SetAlpha within 0 to 1.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Fields.h"

namespace VELKO
{
REGISTER_COMPONENT(CanvasGroup);

bool CanvasGroup::AllowsInteraction(const GameObject* object)
{
    for (; object; object = object->Parent())
    {
        for (const auto& component : object->Components())
        {
            // One enabled group that refuses is enough. A disabled group has no say, and without
            // groups interaction is allowed.
            if (component->DrawRole() == EDrawRole::Group && component->IsEnabled() &&
                !static_cast<const CanvasGroup&>(*component)._interactable)
                return false;
        }
    }
    return true;
}

void CanvasGroup::SetAlpha(float alpha)
{
    _alpha = Clamp01(alpha);
}

void CanvasGroup::Bind(Fields& fields)
{
    fields.Optional("alpha", _alpha);
    fields.Optional("interactable", _interactable);
    fields.Optional("blocksRaycasts", _blocksRaycasts);
}
} // namespace VELKO
