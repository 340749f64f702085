/*
 * Enters and leaves the letter picking mode, mostly in answer to game events. _isActive guards
 * both ways, so repeated requests have no effect. Each change moves three things together: the
 * darkening, the mode of the letters controller and the back buttons.
 */
#include "board/hints/HintLetterSelectController.h"

#include "board/inventory/InventoryController.h"
#include "foundation/state/GameStateController.h"
#include "puzzle/controller/SelectorLettersController.h"

namespace VELKO::Board
{
using Words::SelectorLettersController;

REGISTER_COMPONENT(HintLetterSelectController);

namespace
{
constexpr float FadeTime = 0.5f;

bool IsLevelRunning()
{
    const auto level = SelectorLettersController::Instance();
    return level && !level->IsPaused();
}
} // namespace

void HintLetterSelectController::ActivateLetterSelect(EInventoryItem kind)
{
    // Checks that an item is in stock but takes none.
    if (_isActive || !IsLevelRunning() || !InventoryController::Instance()->HasCount(kind))
        return;
    _isActive = true;
    Darken();
    SelectorLettersController::Instance()->ActivateLetterSelect(kind);
    ShowBackButtons(true);
}

void HintLetterSelectController::DeactivateLetterSelect()
{
    if (!_isActive || !IsLevelRunning())
        return;
    // Cleared before the event below, which comes back through OnGameEventHandler; the guard at
    // the top then ends that second call.
    _isActive = false;
    Lighten();
    // A back button, a popup or a picked letter can end the mode without a disable event, so it is
    // sent here while the game state still has the mode on.
    if (GameStateController::Instance()->IsLetterSelect)
        GameEventsManager::LogActionHandler(EGameAction::Hint_LetterSelect_Disable);
    SelectorLettersController::Instance()->DeactivateLetterSelect();
    ShowBackButtons(false);
}

void HintLetterSelectController::OnGameEventHandler(EGameAction action, const ActionData& data)
{
    using enum EGameAction;
    switch (action)
    {
    case Hint_LetterSelect_Enable:
        // An enable event that carries no item kind is ignored.
        if (const auto kind = data.As<EInventoryItem>())
            ActivateLetterSelect(*kind);
        break;
    case Hint_LetterSelect_Disable:
    case LevelEnd:
    case Popup_Enable:
    case Popup_Disable:
    case GameDisable:
    case LetterSelected: DeactivateLetterSelect(); break;
    default: break;
    }
}

void HintLetterSelectController::ShowBackButtons(bool shown)
{
    for (Button* button : _backButtons)
        button->Owner()->SetActive(shown);
}

void HintLetterSelectController::Darken()
{
    if (!_fadeEnable)
        return;
    // A fade-out still running would end by hiding the canvas that is being shown here.
    _fade.Kill();
    _gridCanvas->SetOverrideSorting(true);
    // Puts the grid one step above the dark layer: with an order of 10, the layer is at 10 and the
    // grid at 11.
    _gridCanvas->SetSortingOrder(_sortingOrder + 1);
    _fadeCanvas->SetSortingOrder(_sortingOrder);
    _fadeCanvas->Owner()->SetActive(true);
    _fadeImage->SetAlpha(0);
    _fade = Tweens::Fade(_fadeImage, _fadeValue, FadeTime);
}

void HintLetterSelectController::Lighten()
{
    if (!_fadeEnable)
        return;
    _fade.Kill();
    // Sorting and canvas are reset only when the fade is over; done earlier, the layer would
    // vanish at once or cover the grid.
    _fade = Tweens::Fade(_fadeImage, 0, FadeTime)
                .OnComplete(
                    [this]
                    {
                        _gridCanvas->SetOverrideSorting(false);
                        _fadeCanvas->Owner()->SetActive(false);
                    });
}

void HintLetterSelectController::Bind(Fields& fields)
{
    fields.Required("backButtons", _backButtons);
    fields.Optional("fadeEnable", _fadeEnable);
    fields.Required("sortingOrder", _sortingOrder);
    fields.Required("fadeCanvas", _fadeCanvas);
    fields.Required("fadeImage", _fadeImage);
    fields.Optional("fadeValue", _fadeValue);
    fields.Optional("gridCanvas", _gridCanvas);
}

void HintLetterSelectController::Start()
{
    for (Button* button : _backButtons)
        button->onClick.Add(this, &HintLetterSelectController::DeactivateLetterSelect);
    ShowBackButtons(false);
    GameEventsManager::onHappenedSceneAction.Add(this, &HintLetterSelectController::OnGameEventHandler);
}
} // namespace VELKO::Board
