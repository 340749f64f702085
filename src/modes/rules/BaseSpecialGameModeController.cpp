/*
 * Runs the common course of a rule: CheckEnableMode tests a level, subscribes to its events and
 * activates the rule, whose own handlers later call Win or Lose. The panel starts hidden and
 * slides between HiddenY and 0; a single tween is kept for it, so that a new slide replaces the
 * old one.
 */
#include "modes/rules/BaseSpecialGameModeController.h"

#include "levels/model/LevelItem.h"
#include "modes/lives/SpecialModeLivesController.h"
#include "modes/rules/SpecialFoodGameModeController.h"
#include "modes/rules/SpecialItemsGameModeController.h"
#include "modes/rules/SpecialScoreGameModeController.h"
#include "modes/rules/SpecialTimerGameModeController.h"

namespace VELKO::Modes
{
namespace
{
constexpr float SlideTime = 0.5f;
constexpr float HiddenY = 400;
} // namespace

template <class T>
void BaseSpecialGameModeController<T>::Bind(Fields& fields)
{
    fields.Required("panel", _rootObject);
}

template <class T>
void BaseSpecialGameModeController<T>::OnCreate()
{
    SceneSingleton<T>::OnCreate();
    _rootObject->SetActive(false);
}

template <class T>
void BaseSpecialGameModeController<T>::OnDestroy()
{
    SceneSingleton<T>::OnDestroy();
    if (_subscribed)
        UnsubscribeEvents();
}

template <class T>
bool BaseSpecialGameModeController<T>::CheckEnableMode(Levels::LevelItem* levelItem, Levels::ELevelType style)
{
    // Hidden first, so that a refused level leaves no panel from the one before.
    _rootObject->SetActive(false);
    if (!CheckMode(*levelItem, style))
        return false;
    // Another rule's level is refused silently above; here the level does belong to this rule, so
    // too few params are an error worth logging.
    if (!T::LevelParams::CheckParams(levelItem->Params))
    {
        Log::Error("Level {} has too few params for the rule {}", levelItem->LevelIndexString(), levelItem->TableStyle);
        return false;
    }
    // Subscribing comes first, so events raised during activation already reach the rule.
    SubscribeEvents();
    ActivateMode(*levelItem);
    return true;
}

template <class T>
void BaseSpecialGameModeController<T>::ActivateMode(const Levels::LevelItem&)
{
    // The jump to the hidden position gives the slide its start; a panel still at 0 would not
    // move.
    HidePanel(false);
    ShowPanel(true);
}

template <class T>
void BaseSpecialGameModeController<T>::SubscribeEvents()
{
    GameEventsManager::onHappenedAction.Add(this, &BaseSpecialGameModeController::OnGameEventHandler);
    Level()->onCheckToCompleteLevel.Add(this, &BaseSpecialGameModeController::OnCheckCompleteLevel);
    _subscribed = true;
}

template <class T>
void BaseSpecialGameModeController<T>::UnsubscribeEvents()
{
    GameEventsManager::onHappenedAction.RemoveAll(this);
    // When the scene closes, the level controller may be gone before the rule.
    if (Words::SelectorLettersController::HasInstance())
        Level()->onCheckToCompleteLevel.RemoveAll(this);
    _subscribed = false;
}

template <class T>
void BaseSpecialGameModeController<T>::ShowPanel(bool animated)
{
    // A hiding slide left running would switch the panel off when it ends.
    _panelSequence.Kill();
    _rootObject->SetActive(true);
    if (animated)
        _panelSequence = Tweens::AnchorPosY(_rootObject, 0, SlideTime);
    else
        _rootObject->SetAnchoredPosition(Vec2(0));
}

template <class T>
void BaseSpecialGameModeController<T>::HidePanel(bool animated)
{
    _panelSequence.Kill();
    if (animated)
    {
        _panelSequence =
            Tweens::AnchorPosY(_rootObject, HiddenY, SlideTime).OnComplete([this] { _rootObject->SetActive(false); });
        return;
    }
    _rootObject->SetAnchoredPosition({0, HiddenY});
    _rootObject->SetActive(false);
}

template <class T>
void BaseSpecialGameModeController<T>::Win()
{
    Level()->LevelEnd(true);
}

template <class T>
void BaseSpecialGameModeController<T>::Lose()
{
    // A rule may reach its verdict twice, from OnWordsSolved and from OnCheckCompleteLevel; once
    // the level has ended, no second life is taken.
    if (!Level()->IsGame())
        return;
    // The life is paid first, so whatever reacts to the end of the level finds the reduced stock.
    SpecialModeLivesController::DecLife();
    Level()->LevelEnd(false);
}

namespace
{
template <class T>
bool IsPanelShown()
{
    const Ref<T> rule = T::Instance();
    return rule && rule->IsPanelShown();
}
} // namespace

bool IsAnyRulePanelShown()
{
    return IsPanelShown<SpecialFoodGameModeController>() || IsPanelShown<SpecialItemsGameModeController>() ||
           IsPanelShown<SpecialScoreGameModeController>() || IsPanelShown<SpecialTimerGameModeController>();
}

template class BaseSpecialGameModeController<SpecialFoodGameModeController>;
template class BaseSpecialGameModeController<SpecialItemsGameModeController>;
template class BaseSpecialGameModeController<SpecialScoreGameModeController>;
template class BaseSpecialGameModeController<SpecialTimerGameModeController>;
} // namespace VELKO::Modes
