/*
 * Shows an item's progress, price and buy button, and reports a tap on that button through an
 * event that carries the cell itself. UpdateState stores the price that UpdateButtonState compares
 * with the stars, so it has to come first. The animations start from the button's state, both
 * after such an update and whenever the cell is enabled.
 */
#include "levels/purchase/LocationUpgradeCell.h"

#include "app/localization/LocalizationManager.h"
#include "app/sound/SoundManager.h"
#include "app/vibration/VibrationManager.h"
#include "screens/messages/UIMessagesScreen.h"

namespace VELKO::Levels
{
using namespace App;

REGISTER_COMPONENT(LocationUpgradeCell);

namespace
{
constexpr std::string_view ShortOfStarsTerm = "LocationShortOfStars";
constexpr float ShakeSeconds = 0.45f;
constexpr float ShakeReach = 24;
constexpr float ShakeSwings = 4;
} // namespace

void LocationUpgradeCell::SetState(const Sprite& icon, EUpgradeState state, int price)
{
    _upgradeIcon->SetSprite(icon);
    UpdateState(state, price);
}

void LocationUpgradeCell::UpdateState(EUpgradeState state, int price)
{
    // At least two marks are needed, as the last index is the divisor below. With four marks, tier
    // 2 fills the bar to 2/3, lights the first two marks and puts the pointer on the third. Tiers
    // outside the marks are clamped to the nearest end.
    const int lastMark = static_cast<int>(_stars.size()) - 1;
    const int tier = std::clamp(ToInt(state), 0, lastMark);
    _filledProgress->SetValue(static_cast<float>(tier) / static_cast<float>(lastMark));
    for (int i = 0; i <= lastMark; ++i)
        _stars[i]->SetSprite(tier > i ? _fullStar : _emptyStar);
    _currentStar->SetAnchoredPosition(_stars[tier]->Owner()->AnchoredPosition());

    _buyButton->Owner()->SetActive(price != 0);
    _completeTextPanel->SetActive(price == 0);
    // Both texts get the price, because affordability later decides which parts show.
    _goodPriceText->SetNumber(price);
    _badPriceText->SetNumber(price);
    _price = price;
}

void LocationUpgradeCell::UpdateButtonState(int stars, bool isMinPrice)
{
    _isItemWithMinPrice = isMinPrice;
    const bool affordable = stars >= _price;
    _buyButton->SetInteractable(affordable);
    for (const auto& part : _activeParts)
        part->SetActive(affordable);
    for (const auto& part : _inactiveParts)
        part->SetActive(!affordable);
    // A hidden cell is left alone here; OnEnable starts its animations when it appears.
    if (Owner()->ActiveInHierarchy())
        StartAnimations();
}

void LocationUpgradeCell::StartAnimations()
{
    const bool beckons = _isItemWithMinPrice && _buyButton->Interactable();
    // An earlier run may have ended with the "finish" event, which switches the animator off.
    _progressAnimator->SetEnabled(true);
    _progressAnimator->SetBool("canUpgrade", beckons);
    // The value is exactly 0 only at the first mark, so the comparison tells whether no tier has
    // been bought yet.
    if (_buyButton->Interactable())
        _progressAnimator->SetBool("firstUpgrade", _filledProgress->Value() == 0);
    else
        _progressAnimator->Play("Empty");

    if (!_buyButton->Owner()->ActiveSelf())
        return;
    _buttonAnimator->SetEnabled(true);
    _buttonAnimator->Play(beckons ? "Idle" : "Empty");
}

void LocationUpgradeCell::OnShortOfStarsClick()
{
    SoundManager::PlaySound(ESound::button_click);
    VibrationManager::Play(EVibrationMode::Light);
    GameObject* price = _shortButton->Owner();
    // A quick second tap ends the shake under way. The new one swings around the stored rest
    // position, as the current one may be off centre.
    Tweens::Kill(price);
    const Vec2 rest = _shortRestPosition;
    Tweens::Number(price, 0, 1, ShakeSeconds,
                   [price, rest](float progress)
                   {
                       // Four full sine swings that fade out linearly. At progress 1/16 the sine
                       // is 1 and the offset 24 * 15/16 = 22.5; at progress 1 it is 0, so the
                       // price ends at rest.
                       const float swing = std::sin(progress * ShakeSwings * 2 * Pi) * (1 - progress);
                       price->SetAnchoredPosition(rest + Vec2(ShakeReach * swing, 0));
                   })
        .SetEase(Ease::Linear);
    Screens::UIMessagesScreen::Instance()->ShowMessage(LocalizationManager::GetLocalization(ShortOfStarsTerm));
}

void LocationUpgradeCell::Bind(Fields& fields)
{
    fields.Required("activeParts", _activeParts);
    fields.Required("inactiveParts", _inactiveParts);
    fields.Required("upgradeIcon", _upgradeIcon);
    fields.Required("completeTextPanel", _completeTextPanel);
    fields.Required("progressAnimator", _progressAnimator);
    fields.Required("buttonAnimator", _buttonAnimator);
    fields.Required("stars", _stars);
    fields.Required("fullStar", _fullStar);
    fields.Required("emptyStar", _emptyStar);
    fields.Required("filledProgress", _filledProgress);
    fields.Required("currentStar", _currentStar);
    fields.Required("buyButton", _buyButton);
    fields.Required("shortButton", _shortButton);
    fields.Required("goodPriceText", _goodPriceText);
    fields.Required("badPriceText", _badPriceText);
}

void LocationUpgradeCell::Start()
{
    _buyButton->onClick.Add(this, [this] { onBuyButtonClicked(this); });
    // Taken before the click handler is added, so no shake can have moved the price yet.
    _shortRestPosition = _shortButton->Owner()->AnchoredPosition();
    _shortButton->onClick.Add(this, &LocationUpgradeCell::OnShortOfStarsClick);
    // Each animator switches itself off at its "finish" event and stays off until StartAnimations
    // enables it again.
    for (Animator* animator : {_progressAnimator.Get(), _buttonAnimator.Get()})
    {
        const auto stopAtFinish = [animator](const std::string& text)
        {
            if (text == "finish")
                animator->SetEnabled(false);
        };
        animator->onEvent.Add(this, stopAtFinish);
    }
}
} // namespace VELKO::Levels
