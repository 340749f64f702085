#pragma once

#include "foundation/screens/IResourcesScreen.h"
#include "foundation/tutorial/UITutorialFingerController.h"
#include "levels/purchase/LocationUpgradeCell.h"

namespace VELKO::Levels
{
class LocationItem;

/// The popup that sells the current location's upgrades, one row for each item: <Row item cell/>.
class LocationUpgradesUI : public Screens::IResourcesPopupScreen<LocationUpgradesUI>
{
public:
    void Show(bool animated = true, bool force = false) override;
    virtual void UpdateUpgradesProgress(const LocationItem* location);
    virtual void UpdateAfterBuy(const LocationItem* location);
    /// It points at the cheapest upgrade.
    void ShowTutorFinger(bool active, EFingerGesture gesture, float delay);
    void HideTutorFinger(bool immediately);

    Event<EUpgradeItem, EUpgradeState> onBuyUpgrade;
    Event<bool> onShownEvent;

    void Start() override;

protected:
    void BindScreen(Fields& fields) override;
    void OnBeforeShow() override;
    void OnAfterShow() override;
    void OnBeforeHide() override;
    void OnAfterHide() override;
    void OnCloseClick() override;

    void SetTitleText(const std::string& key);
    void FillRow(const LocationItem* location, EUpgradeItem item);

    std::map<EUpgradeItem, Ref<LocationUpgradeCell>> _upgradeCells;

private:
    void OnCellBuyClicked(EUpgradeItem item, LocationUpgradeCell* cell);

    Ref<Text> _upgradeScreenTitle;
    Ref<UITutorialFingerController> _tutorialFingerUpgradeButton;
};

/// The Paris event's popup, which offers the items one after another.
class LocationSpecialUpgradesUI : public LocationUpgradesUI
{
public:
    void UpdateUpgradesProgress(const LocationItem* location) override;
    void UpdateAfterBuy(const LocationItem* location) override { UpdateUpgradesProgress(location); }
};
} // namespace VELKO::Levels
