#pragma once

#include "foundation/events/GameEventsManager.h"
#include "levels/objects/UpgradeCellRaycaster.h"

namespace VELKO::Levels
{
/// The speech bubble with a remark on the object that was tapped.
class LocationUpgradeObjectNarrative : public SceneSingleton<LocationUpgradeObjectNarrative>
{
public:
    static constexpr std::string_view LocalizationTextFormat = "UpgradeText_{0}_{1}_{2}";

    /// `pivot` is the screen point that the tail points at.
    void Show(UpgradeItemCell* cell, EUpgradeState state, Vec2 pivot, ERemarkPosition position);
    /// False when no bubble was shown.
    bool Hide(bool force);

    void Bind(Fields& fields) override;

private:
    void SetPosition(Vec2 pivot, ERemarkPosition position);
    void ReleaseItem();
    void OnGameEventHandler(EGameAction action, const ActionData& data);

    Ref<Canvas> _canvas;
    Ref<GameObject> _rectTransform;
    Ref<GameObject> _panelTransform;
    Ref<GameObject> _imageTransform;
    Ref<Text> _text;
    float _speedText = 0.5f;

    Sequence _sequence;
    Ref<UpgradeItemCell> _lastUpgradeItem;
};
} // namespace VELKO::Levels
