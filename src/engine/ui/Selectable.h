#pragma once

#include "engine/core/Enum.h"
#include "engine/input/Pointer.h"

namespace VELKO
{
VELKO_ENUM(ESelectionState, int, Normal, Highlighted, Pressed, Selected, Disabled);

/// The look that buttons and toggles share: it dips while pressed and turns grey while not interactable.
/// The dip is applied only between frames, so game code and tweens never see it in the object's scale.
class Selectable : public Component, public IPointerHandler
{
public:
    /// The own flag.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// The own flag and that of every canvas group above.
    bool IsInteractable() const;

    /// Takes on the look of a state.
    virtual void ShowState(ESelectionState state, bool instant);

    void Bind(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    void RefreshState(bool instant);
    void ShowGrey(float amount);
    void StepDip(float seconds);
    void ApplyDip();
    void RemoveDip();
    float DeepestDip() const;

    float _pressScale = 0.93f;
    float _disabledGrey = 1;
    bool _interactable = true;

    ESelectionState _state = ESelectionState::Normal;
    bool _held = false;
    bool _pointerInside = false;
    float _grey = 0;
    /// From 0 at rest to 1 fully pressed; below 0 while it springs back past its size.
    float _dip = 0;
    float _dipSpeed = 0;
    /// The object's own scale while the dip is applied.
    std::optional<Vec2> _restScale;
    Vec2 _dippedScale{1};
};
} // namespace VELKO
