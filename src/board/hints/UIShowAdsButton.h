#pragma once

#include "board/hints/UIBaseGameHelpButton.h"
#include "engine/Engine.h"
#include "foundation/vocabulary/EAdsPlacement.h"
#include "foundation/vocabulary/EAdsType.h"
#include "foundation/vocabulary/EInventoryItem.h"

namespace VELKO::Board
{
/// Offers coins for a video. It takes the place of a counted button while the player holds none of that kind.
class UIShowAdsButton : public UIBaseGameHelpButton
{
public:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void Start() override { UpdateCoinsText(); }

private:
    void OnButtonClick() override;
    void CheckVisibility(const Levels::LevelItem* level) override;
    bool IsCanUse() const;
    void UpdateCoinsText();
    void OnChangeInventoryItemCount(EInventoryItem kind, int count);
    void OnAdsUpdateHandler(EAdsType type);

    Ref<Text> _coinsText;
    EAdsPlacement _adsPlacement = EAdsPlacement::rewarded_video_default;
    EInventoryItem _inventoryItem = EInventoryItem::NONE;
};
} // namespace VELKO::Board
