#pragma once

#include "modes/buttons/UIBaseISpecialModeButton.h"
#include "modes/lives/SpecialGameModeLivesUI.h"

namespace VELKO::Modes
{
/// The location screen's strip of event buttons, with the lives widget.
/// Fields: specialButtons, livesPanel, hiddenPosition; blockerPanel takes the taps while a life flies.
class UILocationSpecialModesButtons : public Component
{
public:
    void Initialize(const Levels::LocationItem* locationItem);
    /// The location screen calls it with its other parts; the buttons refresh in Show and CheckActivation instead.
    void OnEnableScreen(const Levels::LocationItem*) {}
    void CheckActivation(const Levels::LocationItem* locationItem);
    void Show(bool animated);
    void Hide(bool animated);

    void Bind(Fields& fields) override;

private:
    void OnModeButtonClick(UIBaseISpecialModeButton* button, Action callback);
    void SetBlocked(bool blocked);
    void SlideTo(Vec2 position, bool animated, Action callback = {});

    std::vector<Ref<UIBaseISpecialModeButton>> _specialButtons;
    Ref<SpecialGameModeLivesUI> _livesPanel;
    Ref<GameObject> _blockerPanel;
    Vec2 _hiddenPosition{0};
    Tween _tweener;
};
} // namespace VELKO::Modes
