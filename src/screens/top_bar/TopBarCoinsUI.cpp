/*
 * Shows the player's coins, reports clicks through onClick and plays a label for added coins. The
 * base class handles the counting; CountTo is overridden to show losses at once and to start the
 * optional animation on a gain.
 */
#include "screens/top_bar/TopBarCoinsUI.h"

#include "app/root/ApplicationController.h"
#include "foundation/effects/FinishingAnimator.h"

namespace VELKO::Screens
{

REGISTER_COMPONENT(TopBarCoinsUI);

void TopBarCoinsUI::Bind(Fields& fields)
{
    ITopBarValueUI::Bind(fields);
    fields.Required("openShopButton", _openShopButton);
    fields.Required("addCoinsText", _addCoinsText);
    fields.Optional("animator", _animator);
}

void TopBarCoinsUI::OnCreate()
{
    _openShopButton->onClick.Add(this, [this] { onClick(); });
    if (!_animator)
        return;
    DisableOnFinish(_animator);
    _animator->SetEnabled(false);
}

int TopBarCoinsUI::PlayerValueCount() const
{
    return App::ApplicationController::PlayerDataManager()->CoinsCount();
}

void TopBarCoinsUI::CountTo(int value, float delay)
{
    // With 120 shown, a value of 100 appears at once, without the delay.
    if (value < _currentValueCount)
        return ShowValue(value);

    ITopBarValueUI::CountTo(value, delay);
    // An enabled animator is taken as still playing and is not started over.
    if (_animator && !_animator->IsEnabled())
    {
        _animator->SetEnabled(true);
        _animator->Play("Play", 0);
    }
}

void TopBarCoinsUI::PlayAddCoinsCount(int count, float delay, bool x2Coins)
{
    constexpr Vec2 StartPosition{0, -180};
    constexpr float GrowShare = 0.2f;
    constexpr float RiseShare = 0.8f;

    _addCoinsSequence.Kill();
    // The count already includes the doubling: 50 reads "25 X2", or "+50" without it.
    _addCoinsText->SetText(x2Coins ? fmt::format("{} X2", count / 2) : fmt::format("+{}", count));
    _addCoinsText->SetAlpha(1);
    GameObject* label = _addCoinsText->Owner();
    label->SetAnchoredPosition(StartPosition);
    label->SetLocalScale(0);
    label->SetActive(true);

    // Takes twice the delay in all: with 1 second, 0.2 to grow, 1 to wait and 0.8 to rise and
    // fade.
    _addCoinsSequence = Sequence(this)
                            .Append(Tweens::Scale(label, 1, delay * GrowShare))
                            .AppendInterval(delay)
                            .Append(Tweens::AnchorPosY(label, 0, delay * RiseShare))
                            .Join(Tweens::Fade(_addCoinsText, 0, delay * RiseShare))
                            .OnComplete([label] { label->SetActive(false); });
}

void TopBarCoinsUI::PlayAddCoinsTest()
{
    constexpr int TestCoins = 25;
    PlayAddCoinsCount(TestCoins, 1, false);
}

} // namespace VELKO::Screens
