/*
 * Shows a chest's progress as text and as a filled image, either at once or through a tween.
 */
#include "rewards/keys/KeysAndChestsProgressPoint.h"

namespace VELKO::Rewards
{
namespace
{
constexpr float FillTime = 0.5f;
}

void KeysAndChestsProgressPoint::SetProgress(int value, int maxValue, bool animated, Action callback)
{
    _text->SetText(fmt::format("{0}/{1}", value, maxValue));
    _image->SetEnabled(value > 0);
    // 3 of 5 fills 0.6; the lower bound of 1 avoids a division by zero.
    const float fill = value > 0 ? static_cast<float>(value) / static_cast<float>(std::max(maxValue, 1)) : 0;
    if (animated && value > 0)
    {
        Tweens::Fill(_image, fill, FillTime).OnComplete(std::move(callback));
        return;
    }
    // Without a tween the callback runs before SetProgress returns.
    _image->SetFillAmount(fill);
    Invoke(std::move(callback));
}

void KeysAndChestsProgressPoint::Bind(Fields& fields)
{
    fields.Required("text", _text);
    fields.Required("image", _image);
}
} // namespace VELKO::Rewards
