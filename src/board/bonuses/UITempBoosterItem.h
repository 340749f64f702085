#pragma once

#include "board/bonuses/ITemporaryBonusItem.h"
#include "engine/Engine.h"

namespace VELKO::Board
{
class TempBoosterProgressUI;

/// Ties a help button to one timed bonus and to the panel that counts it down.
class UITempBoosterItem : public Component
{
public:
    ITemporaryBonusItem* BonusItem() const;
    /// True when the bonus is off, so that the button may be used.
    bool CheckInteractive();

    Event<bool> onChangeStatus;

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void OnChangeBonusStatus(bool state);

    Ref<TempBoosterProgressUI> _tempBoosterProgress;
    ETemporaryBonusType _tempBoosterType = ETemporaryBonusType::NONE;
};
} // namespace VELKO::Board
