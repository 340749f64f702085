#pragma once

#include "engine/scene/Component.h"

namespace VELKO
{
/// Fades its object and all below it, and switches their input.
class CanvasGroup final : public Component
{
public:
    /// False when a group at or above the object is not interactable.
    static bool AllowsInteraction(const GameObject* object);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    /// Off, widgets still stop a pointer but do not answer it.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Off, pointers pass through.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    void Bind(Fields& fields) override;
    EDrawRole DrawRole() const override { return EDrawRole::Group; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};
} // namespace VELKO
