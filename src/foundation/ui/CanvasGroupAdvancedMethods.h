#pragma once

#include "engine/Engine.h"

namespace VELKO
{
/// Showing and hiding of a canvas group; with `interactable` its input is switched along with it.
struct CanvasGroupAdvancedMethods
{
    static void SetInteractable(CanvasGroup* group, bool on);
    static void Show(CanvasGroup* group, bool interactable) { SetState(group, true, interactable); }
    static void Hide(CanvasGroup* group, bool interactable) { SetState(group, false, interactable); }
    static void SetState(CanvasGroup* group, bool state, bool interactable);
    /// Input is on from the start of the fade.
    static Tween Show(CanvasGroup* group, float time, bool interactable, Action callback = nullptr);
    /// Input stays on until the end of the fade.
    static Tween Hide(CanvasGroup* group, float time, bool interactable, Action callback = nullptr);
    static bool IsActive(const CanvasGroup* group);
};

struct GraphicsAdvancedMethods
{
    static void SetAlpha(Graphic* graphic, float alpha);
};
} // namespace VELKO
