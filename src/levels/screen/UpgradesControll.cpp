/*
 * Drives a radial progress ring and a badge with a number.
 */
#include "levels/screen/UpgradesControll.h"

#include "foundation/ui/CanvasGroupAdvancedMethods.h"

namespace VELKO::Levels
{
REGISTER_COMPONENT(UpgradesControll);

void UpgradesControll::SetProgress(float progress, bool animated)
{
    // A fill still running would otherwise go on and overwrite the value set here.
    Tweens::Kill(_progressRadialImage);
    // The ring animates only forwards: from 0.4 to 0.6 it fills, from 0.6 to 0.4 it jumps.
    if (animated && progress >= _progressRadialImage->FillAmount())
        Tweens::Fill(_progressRadialImage, progress, _progressFillTime);
    else
        _progressRadialImage->SetFillAmount(progress);
}

void UpgradesControll::SetUpgradesCount(int count)
{
    // At 0 the badge is hidden, so its old text can stay.
    CanvasGroupAdvancedMethods::SetState(_notificationCanvasGroup, count > 0, false);
    if (count > 0)
        _countText->SetNumber(count);
}

void UpgradesControll::Bind(Fields& fields)
{
    fields.Required("progressRadialImage", _progressRadialImage);
    fields.Optional("progressFillTime", _progressFillTime);
    fields.Required("notificationCanvasGroup", _notificationCanvasGroup);
    fields.Required("countText", _countText);
}
} // namespace VELKO::Levels
