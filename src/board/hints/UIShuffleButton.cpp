/*
 * Decides when the shuffle button can be pressed, from the tutorial level, the easy mode bonus and
 * its booster item, and keeps two shuffle flags in the global player preferences. OnCreate
 * subscribes to the booster's status event, so the button reacts as soon as the bonus changes.
 */
#include "board/hints/UIShuffleButton.h"

#include "app/preferences/PlayerPrefsManager.h"
#include "board/bonuses/TemporaryBonusesController.h"
#include "board/bonuses/UITempBoosterItem.h"
#include "levels/model/LevelItem.h"

namespace VELKO::Board
{
using namespace App;

REGISTER_COMPONENT(UIShuffleButton);

bool UIShuffleButton::ClickedOnce()
{
    return PlayerPrefsManager::GetBool(EPlayerPrefsKey::shuffle_clicked_once, false, EPrefsScope::Global);
}

void UIShuffleButton::SetClickedOnce(bool clicked)
{
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::shuffle_clicked_once, clicked, EPrefsScope::Global);
}

bool UIShuffleButton::UsedForceTutorial()
{
    return PlayerPrefsManager::GetBool(EPlayerPrefsKey::shuffle_use_force_tutorial, false, EPrefsScope::Global);
}

void UIShuffleButton::SetUsedForceTutorial(bool used)
{
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::shuffle_use_force_tutorial, used, EPrefsScope::Global);
}

void UIShuffleButton::CheckInteractive()
{
    // The booster item alone decides here; the tutorial test belongs to ResetStatus.
    SetInteractable(_tempBoosterItem->CheckInteractive());
}

void UIShuffleButton::ResetStatus(const Levels::LevelItem* level)
{
    UIBaseGameHelpButton::ResetStatus(level);
    // Level 1_1 locks the button only until it is completed, and a null level does not count as
    // the tutorial.
    const bool isWordsTutorial = level && !level->IsCompleted() && level->Equals("1_1");
    SetInteractable(!isWordsTutorial && !TemporaryBonusesController::Instance()->EasyMode()->IsEnable());
}

void UIShuffleButton::OnChangeBonusStatus(bool state)
{
    constexpr float fadeTime = 0.5f;
    // The two calls take opposite senses: a bonus that turns on makes the button non-interactable
    // and passes true to FadeFace.
    SetInteractable(!state);
    FadeFace(state, fadeTime);
}

void UIShuffleButton::Bind(Fields& fields)
{
    UIBaseGameHelpButton::Bind(fields);
    fields.Required("tempBoosterItem", _tempBoosterItem);
}

void UIShuffleButton::OnCreate()
{
    UIBaseGameHelpButton::OnCreate();
    _tempBoosterItem->onChangeStatus.Add(this, &UIShuffleButton::OnChangeBonusStatus);
}
} // namespace VELKO::Board
