/*
 * Fills the upgrade popup's rows from the current location, sells an item when its buy button is
 * clicked, then closes. BindScreen builds the map from item to cell that the other methods rely
 * on, Start connects the cells' clicks, and OnBeforeShow fills the rows. A purchase goes through
 * LocationUpgradesManager, which charges the stars; the popup then updates the clicked cell,
 * raises onBuyUpgrade and closes. The special variant shows a single row and chooses it again on
 * each update.
 */
#include "levels/purchase/LocationUpgradesUI.h"

#include "app/localization/LocalizationManager.h"
#include "app/sound/SoundManager.h"
#include "app/sprites/SpriteDataConfigs.h"
#include "app/vibration/VibrationManager.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/screens/ScreenTweener.h"
#include "levels/purchase/LocationUpgradesManager.h"
#include "levels/screen/CurrentPlay.h"
#include "services/analytics/AnalyticsController.h"

namespace VELKO::Levels
{
using namespace App;
using Screens::EScreenState;
using Services::AnalyticsController;

REGISTER_COMPONENT(LocationUpgradesUI);
REGISTER_COMPONENT(LocationSpecialUpgradesUI);

void LocationUpgradesUI::Show(bool animated, bool force)
{
    IResourcesPopupScreen::Show(animated, force);
    if (!IsResourcesWrapper())
        return;
    // For a wrapper, purchases happen in the loaded popup, so its events are passed on to this
    // object's own listeners. Removing the old handlers first keeps a repeated Show from
    // forwarding one purchase twice.
    const Ref<LocationUpgradesUI> popup = Load();
    popup->onBuyUpgrade.RemoveAll(this);
    popup->onBuyUpgrade.Add(this, [this](EUpgradeItem item, EUpgradeState state) { onBuyUpgrade(item, state); });
    popup->onShownEvent.RemoveAll(this);
    popup->onShownEvent.Add(this, [this](bool shown) { onShownEvent(shown); });
}

void LocationUpgradesUI::SetTitleText(const std::string& key)
{
    _upgradeScreenTitle->SetText(LocalizationManager::GetLocalization(key, ELocalizationGroup::Locations));
}

// The item needs a bound row, because operator[] would insert an empty cell for an unknown one.
void LocationUpgradesUI::FillRow(const LocationItem* location, EUpgradeItem item)
{
    const LocationUpgradesItems* upgrades = location->UpgradesItem();
    const Sprite icon = SpriteDataConfigs::Instance()->GetUpgradeIcon(location->LocationIndex(), item);
    _upgradeCells[item]->SetState(icon, upgrades->GetStateForItem(item), upgrades->GetPriceForNextItem(item));
    _upgradeCells[item]->UpdateButtonState(CurrentPlay::Stars(), item == upgrades->GetItemWithMinPrice());
}

void LocationUpgradesUI::UpdateUpgradesProgress(const LocationItem* location)
{
    for (const EUpgradeItem item : LocationUpgradesItems::GetItemKeys())
        FillRow(location, item);
}

// A purchase can change the star balance and the cheapest item, which decide each row's button.
// The bought row's tier and price are set in OnCellBuyClicked.
void LocationUpgradesUI::UpdateAfterBuy(const LocationItem* location)
{
    for (const auto& [item, cell] : _upgradeCells)
        cell->UpdateButtonState(CurrentPlay::Stars(), item == location->UpgradesItem()->GetItemWithMinPrice());
}

void LocationUpgradesUI::ShowTutorFinger(bool active, EFingerGesture gesture, float delay)
{
    if (!_tutorialFingerUpgradeButton)
        return;
    // Looking up with find means that a cheapest item without a row leaves the finger where it was
    // instead of adding an empty cell.
    const auto cheapest = _upgradeCells.find(CurrentPlay::Location()->UpgradesItem()->GetItemWithMinPrice());
    if (cheapest != _upgradeCells.end())
        _tutorialFingerUpgradeButton->Owner()->SetPosition(cheapest->second->BuyButton()->Position());
    _tutorialFingerUpgradeButton->Show(active, gesture, delay);
}

void LocationUpgradesUI::HideTutorFinger(bool immediately)
{
    if (_tutorialFingerUpgradeButton)
        _tutorialFingerUpgradeButton->HideFinger(immediately);
}

void LocationUpgradesUI::OnCellBuyClicked(EUpgradeItem item, LocationUpgradeCell* cell)
{
    LocationItem* location = CurrentPlay::Location();
    // The closing state is tested first because BuyUpgrade itself spends the stars: a second click
    // while the popup closes must not reach it.
    if (ScreenState() == EScreenState::CLOSING || !LocationUpgradesManager::BuyUpgrade(location, item))
        return;

    VibrationManager::Play(EVibrationMode::Light);
    AnalyticsController::TrackButtonClick(EScreenId::LocationUpgrades, EButtonId::UpgradeItem);
    const EUpgradeState state = location->UpgradesItem()->GetStateForItem(item);
    // The reports count the broken state as the first.
    AnalyticsController::TrackLocationUpgrade(item, static_cast<EUpgradeState>(ToInt(state) + 1));
    cell->UpdateState(state, location->UpgradesItem()->GetPriceForNextItem(item));
    onBuyUpgrade(item, state);

    // OnCloseClick ignores every state but OPEN, so a purchase made while the popup is still
    // opening has it shown first; otherwise the close would be dropped.
    if (ScreenState() != EScreenState::OPEN)
        _screenTweener->Show(false, true);
    OnCloseClick();
}

void LocationUpgradesUI::OnBeforeShow()
{
    IResourcesPopupScreen::OnBeforeShow();
    SoundManager::PlaySound(ESound::popup_appear);
    GameEventsManager::LogActionHandler(EGameAction::Popup_Enable);
    AnalyticsController::TrackWindowShow(EScreenId::LocationUpgrades);
    SetTitleText(CurrentPlay::Location()->NameLocalizationKey());
    // This has to follow SetTitleText, because the special popup's override replaces the
    // location's name with a title for its chosen item.
    UpdateUpgradesProgress(CurrentPlay::Location());
}

void LocationUpgradesUI::OnAfterShow()
{
    IResourcesPopupScreen::OnAfterShow();
    onShownEvent(true);
}

void LocationUpgradesUI::OnBeforeHide()
{
    IResourcesPopupScreen::OnBeforeHide();
    if (_showEvent)
        SoundManager::PlaySound(ESound::popup_disappear);
}

void LocationUpgradesUI::OnAfterHide()
{
    if (_showEvent)
    {
        AnalyticsController::TrackWindowHide(EScreenId::LocationUpgrades, _showTime);
        GameEventsManager::LogActionHandler(EGameAction::Popup_Disable);
        onShownEvent(false);
    }
    IResourcesPopupScreen::OnAfterHide();
}

void LocationUpgradesUI::OnCloseClick()
{
    if (ScreenState() != EScreenState::OPEN)
        return;
    AnalyticsController::TrackButtonClick(EScreenId::LocationUpgrades, EButtonId::Close);
    SoundManager::PlaySound(ESound::button_close_click);
    IResourcesPopupScreen::OnCloseClick();
}

void LocationUpgradesUI::BindScreen(Fields& fields)
{
    fields.Required("upgradeScreenTitle", _upgradeScreenTitle);
    fields.Optional("tutorialFingerUpgradeButton", _tutorialFingerUpgradeButton);
    fields.ForEach("Row",
                   [this](Fields& row)
                   {
                       EUpgradeItem item = EUpgradeItem::None;
                       // The item is read before the cell because it is the key under which the
                       // cell is stored.
                       row.Required("item", item);
                       row.Required("cell", _upgradeCells[item]);
                   });
}

void LocationUpgradesUI::Start()
{
    IResourcesPopupScreen::Start();
    for (const auto& row : _upgradeCells)
        row.second->onBuyButtonClicked.Add(this, [this, item = row.first](LocationUpgradeCell* cell)
                                           { OnCellBuyClicked(item, cell); });
}

void LocationSpecialUpgradesUI::UpdateUpgradesProgress(const LocationItem* location)
{
    const LocationUpgradesItems* upgrades = location->UpgradesItem();
    const auto isUnfinished = [upgrades](EUpgradeItem item)
    {
        return upgrades->GetPriceForStateItem(item, EUpgradeState::First) > 0 &&
               upgrades->GetStateForItem(item) != EUpgradeState::Fourth;
    };
    const auto& items = LocationUpgradesItems::GetItemKeys();
    // Takes the first item in key order that has a price for its first tier and is not yet at the
    // fourth. With the first key at Fourth and the second at First, the second is shown. When
    // nothing is left, the row of item Fourth stays up, so the popup is not empty.
    const auto unfinished = std::ranges::find_if(items, isUnfinished);
    const EUpgradeItem chosen = unfinished != items.end() ? *unfinished : EUpgradeItem::Fourth;

    for (const auto& [item, cell] : _upgradeCells)
        cell->Owner()->SetActive(item == chosen);
    FillRow(location, chosen);
    SetTitleText(fmt::format("Location_Upgrade_{}_{}", location->LocationIndex(), ToInt(chosen)));
}
} // namespace VELKO::Levels
