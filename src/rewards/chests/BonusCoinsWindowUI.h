#pragma once

#include "foundation/helpers/NameValueCollection.h"
#include "foundation/screens/IResourcesScreen.h"
#include "rewards/granting/RewardModel.h"

namespace VELKO::Rewards
{
class ChestController;

/// Grants the chest that a bonus link names, once per reward id. Links open it in UIChestOpenScreen; this popup is a
/// plainer way to hand over the chest chosen by SetRewardItem.
class BonusCoinsWindowUI : public Screens::IResourcesPopupScreen<BonusCoinsWindowUI>
{
public:
    static void OnReceiveDynamicLink(const NameValueCollection& collection);
    static void OnReceiveReward(const std::string& value, const std::string& text);
    /// For developers: these grant their chest again.
    static void ForceShow();
    static void ForceShowUa();

    /// The default chest.
    static RewardPtr GetRewardItem();
    static void SetRewardItem(const std::string& value);

    void Start() override;

protected:
    void BindScreen(Fields& fields) override;
    void OnBeforeShow() override;
    void OnAfterShow() override;
    void OnAfterHide() override;
    void OnCloseClick() override;

private:
    static void ForceReward(const std::string& value, const std::string& text);
    void OnGetButtonClick();

    static inline RewardPtr _currentReward;
    Ref<Button> _getButton;
    Ref<Text> _descriptionText;
    Ref<ChestController> _chestController;
};
} // namespace VELKO::Rewards
