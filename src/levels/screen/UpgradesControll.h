#pragma once

#include "engine/Engine.h"

namespace VELKO::Levels
{
/// The ring that shows how far the location is renovated, and the badge that counts affordable upgrades.
class UpgradesControll : public Component
{
public:
    void SetProgress(float progress, bool animated);
    void SetUpgradesCount(int count);

    void Bind(Fields& fields) override;

private:
    Ref<Image> _progressRadialImage;
    float _progressFillTime = 0.5f;
    Ref<CanvasGroup> _notificationCanvasGroup;
    Ref<Text> _countText;
};
} // namespace VELKO::Levels
