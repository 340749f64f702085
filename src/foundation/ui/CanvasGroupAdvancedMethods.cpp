/*
 * Switches canvas groups on and off, at once or through a fade whose tween is returned to the
 * caller. The instant methods accept a null group and do nothing with it.
 */
#include "foundation/ui/CanvasGroupAdvancedMethods.h"

namespace VELKO
{
void CanvasGroupAdvancedMethods::SetInteractable(CanvasGroup* group, bool on)
{
    if (!group)
        return;
    group->SetInteractable(on);
    group->SetBlocksRaycasts(on);
}

void CanvasGroupAdvancedMethods::SetState(CanvasGroup* group, bool state, bool interactable)
{
    // Without the flag only the alpha changes, and input stays as it was.
    if (interactable)
        SetInteractable(group, state);
    if (group)
        group->SetAlpha(state ? 1 : 0);
}

Tween CanvasGroupAdvancedMethods::Show(CanvasGroup* group, float time, bool interactable, Action callback)
{
    if (interactable)
        SetInteractable(group, true);
    return Tweens::Fade(group, 1, time).OnComplete(std::move(callback));
}

Tween CanvasGroupAdvancedMethods::Hide(CanvasGroup* group, float time, bool interactable, Action callback)
{
    // Input goes off before the callback runs, so a callback that turns it on again has the last
    // word.
    return Tweens::Fade(group, 0, time)
        .OnComplete(
            [=]
            {
                if (interactable)
                    SetInteractable(group, false);
                Invoke(callback);
            });
}

bool CanvasGroupAdvancedMethods::IsActive(const CanvasGroup* group)
{
    // A group in the middle of a fade counts as active as soon as its alpha is above 0.
    return group && group->Interactable() && group->BlocksRaycasts() && group->Alpha() > 0;
}

void GraphicsAdvancedMethods::SetAlpha(Graphic* graphic, float alpha)
{
    if (graphic)
        graphic->SetAlpha(alpha);
}
} // namespace VELKO
