#pragma once

#include "engine/Engine.h"
#include "levels/model/LevelEnums.h"

namespace VELKO::Levels
{
/// One row of the upgrades popup: an item, its tier and the button that buys the next one.
class LocationUpgradeCell : public Component
{
public:
    /// A price of 0 marks a finished item.
    void SetState(const Sprite& icon, EUpgradeState state, int price);
    void UpdateState(EUpgradeState state, int price);
    void UpdateButtonState(int stars, bool isMinPrice);
    GameObject* BuyButton() const { return _buyButton->Owner(); }

    Event<LocationUpgradeCell*> onBuyButtonClicked;

    void Bind(Fields& fields) override;
    void OnEnable() override { StartAnimations(); }
    void Start() override;

private:
    void StartAnimations();
    /// A tap on a price the stars don't cover: the price shakes its head and a line tells where stars come from.
    void OnShortOfStarsClick();

    /// What shows while the price is affordable, and what while it is not.
    std::vector<Ref<GameObject>> _activeParts;
    std::vector<Ref<GameObject>> _inactiveParts;
    Ref<Image> _upgradeIcon;
    Ref<GameObject> _completeTextPanel;
    Ref<Animator> _progressAnimator;
    Ref<Animator> _buttonAnimator;
    /// One mark for each tier, from the broken one on.
    std::vector<Ref<Image>> _stars;
    Sprite _fullStar;
    Sprite _emptyStar;
    Ref<Slider> _filledProgress;
    Ref<GameObject> _currentStar;
    Ref<Button> _buyButton;
    /// The price as it shows while the stars don't cover it; it takes the taps that the buy button refuses then.
    Ref<Button> _shortButton;
    Ref<Text> _goodPriceText;
    Ref<Text> _badPriceText;

    int _price = 0;
    bool _isItemWithMinPrice = false;
    Vec2 _shortRestPosition;
};
} // namespace VELKO::Levels
