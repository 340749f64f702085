#pragma once

#include "app/tutorial/ETutorialStep.h"
#include "board/hints/UIBaseGameHelpButton.h"
#include "engine/Engine.h"
#include "foundation/vocabulary/EInventoryItem.h"

namespace VELKO::Board
{
/// A help button that stands for one kind of item. A player who can't pay is offered a video or the shop.
class UIHintButton : public UIBaseGameHelpButton
{
public:
    /// With the button, its kind and whether the level's completion is checked right after the hint.
    using ClickAction = std::function<void(UIHintButton*, EInventoryItem, bool)>;

    void SetClickAction(ClickAction callback) { _onClickCallback = std::move(callback); }
    EInventoryItem InventoryItem() const { return _inventoryItem; }
    bool HasCount() const;
    bool CanBuyByCoins() const;
    virtual int GetCoinsPrice() const;
    virtual void PlayPressEffect(bool withCoins);

    void ResetStatus(const Levels::LevelItem* level) override;
    void Bind(Fields& fields) override;

protected:
    /// True the first time only; the caller then explains its hint.
    static bool BeginTutorial(App::ETutorialStep step);

    virtual bool CanShowRewardForCoins() const { return false; }
    virtual void UpdateData(const Levels::LevelItem* level) = 0;
    virtual void OnPlayAdsClick();
    void OnOpenShopClick();
    void OnButtonClick() override;
    void OnGameActionHandler(EGameAction action, const ActionData& data) override;

    EInventoryItem _inventoryItem = EInventoryItem::LETTER_NEXT;

private:
    void OnUnavailableButtonClick();

    bool _checkCompleteAfterUseIt = false;
    ClickAction _onClickCallback;
};
} // namespace VELKO::Board
