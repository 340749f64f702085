/*
 * Passes a bonus's status to its countdown panel and then to the button's own listeners, and
 * blocks the button while the bonus is on.
 */
#include "board/bonuses/UITempBoosterItem.h"

#include "board/bonuses/TempBoosterProgressUI.h"
#include "board/bonuses/TemporaryBonusesController.h"

namespace VELKO::Board
{
REGISTER_COMPONENT(UITempBoosterItem);

ITemporaryBonusItem* UITempBoosterItem::BonusItem() const
{
    const auto bonuses = TemporaryBonusesController::Instance();
    // Null without a controller or for type NONE.
    return bonuses ? bonuses->GetBonus(_tempBoosterType) : nullptr;
}

bool UITempBoosterItem::CheckInteractive()
{
    const auto* bonus = BonusItem();
    if (!bonus || !bonus->IsEnable())
        return true;
    // A refused press also refreshes the panel and raises onChangeStatus again. SetState stops the
    // bar, and the next time report restarts it.
    OnChangeBonusStatus(true);
    return false;
}

void UITempBoosterItem::OnChangeBonusStatus(bool state)
{
    _tempBoosterProgress->SetState(state, BonusItem()->CurrentProgress());
    onChangeStatus(state);
}

void UITempBoosterItem::Bind(Fields& fields)
{
    fields.Required("tempBoosterProgress", _tempBoosterProgress);
    fields.Required("tempBoosterType", _tempBoosterType);
}

void UITempBoosterItem::OnCreate()
{
    auto* bonus = BonusItem();
    if (!bonus)
        return;
    bonus->onChangeStatus.Add(this, &UITempBoosterItem::OnChangeBonusStatus);
    // Time and pause reports go straight to the panel, without passing through this component.
    bonus->onChangeTimer.Add(_tempBoosterProgress.Get(), &TempBoosterProgressUI::OnChangeTimer);
    bonus->onPauseStatus.Add(_tempBoosterProgress.Get(), &TempBoosterProgressUI::OnPauseStatus);
}
} // namespace VELKO::Board
