#pragma once

#include "engine/Engine.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/singletons/SceneSingleton.h"
#include "foundation/vocabulary/EInventoryItem.h"

namespace VELKO::Board
{
/// The mode in which all but the grid darkens and the player picks the cells to open.
class HintLetterSelectController : public SceneSingleton<HintLetterSelectController>
{
public:
    /// Both do nothing while the level is paused.
    void ActivateLetterSelect(EInventoryItem kind);
    void DeactivateLetterSelect();
    bool IsActive() const { return _isActive; }

    void Bind(Fields& fields) override;
    void Start() override;

private:
    void OnGameEventHandler(EGameAction action, const ActionData& data);
    void ShowBackButtons(bool shown);
    void Darken();
    void Lighten();

    std::vector<Ref<Button>> _backButtons;
    bool _fadeEnable = true;
    int _sortingOrder = 0;
    Ref<Canvas> _fadeCanvas;
    Ref<Graphic> _fadeImage;
    float _fadeValue = 0.8f;
    Ref<Canvas> _gridCanvas;

    bool _isActive = false;
    Tween _fade;
};
} // namespace VELKO::Board
