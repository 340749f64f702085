#pragma once

#include "foundation/events/GameEventsManager.h"
#include "modes/rules/SpecialLevelParams.h"
#include "puzzle/controller/SelectorLettersController.h"
#include "puzzle/rules/IGameModeController.h"

namespace VELKO::Modes
{
/// What the four special rules share: taking a level, the panel above the board, winning and losing.
/// Field: panel, a child of the rule's own object, which stays active so that the rule can be found.
template <class T>
class BaseSpecialGameModeController : public SceneSingleton<T>, public Words::IGameModeController
{
public:
    /// Refuses a level of another style, on the wrong grid or with too few params.
    bool CheckEnableMode(Levels::LevelItem* levelItem, Levels::ELevelType style) override;
    bool CanUseHint(const std::u16string&) override { return true; }
    bool CanUseHint(const std::u16string&, int) override { return true; }

    /// Its panel lies across the band above the board, or slides there.
    bool IsPanelShown() const { return _rootObject && _rootObject->ActiveInHierarchy(); }

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

protected:
    static Ref<Words::SelectorLettersController> Level() { return Words::SelectorLettersController::Instance(); }
    /// How full a slider towards `target` is.
    static float Progress(int count, int target) { return target > 0 ? static_cast<float>(count) / target : 1; }

    virtual bool CheckMode(const Levels::LevelItem& levelItem, Levels::ELevelType style) const = 0;
    virtual void ActivateMode(const Levels::LevelItem& levelItem);
    virtual void SubscribeEvents();
    virtual void UnsubscribeEvents();
    virtual void OnCheckCompleteLevel() = 0;
    virtual void OnGameEventHandler(EGameAction, const ActionData&) {}

    void ShowPanel(bool animated);
    void HidePanel(bool animated);
    void Win();
    /// Costs a life, wherever the level is.
    void Lose();

private:
    Ref<GameObject> _rootObject;
    bool _subscribed = false;
    Tween _panelSequence;
};

/// The panel of the rule that plays the level lies across the band above the board.
bool IsAnyRulePanelShown();
} // namespace VELKO::Modes
