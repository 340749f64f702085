#pragma once

#include "engine/Engine.h"
#include "services/backend/LeaderboardItemData.h"

namespace VELKO::Services
{
class UILeaderboardCellItem;
class UILeaderboardScrollView;

/// The player's own row over a list: it rides on that row while it is in view, and else waits at the nearer edge.
/// Its parent must have the list's rectangle.
class UILeaderboardCurrentPlayerPanel : public Component
{
public:
    void Initialize(UILeaderboardScrollView* scrollView);
    void UpdateContent(const LeaderboardItemData& row);
    void SetVisible(bool visible);

    void Bind(Fields& fields) override;

private:
    void OnPositionChanged(float position);
    void OnChangeMainCellItemRectTransform(GameObject* cell);
    void SyncPositions();

    Ref<UILeaderboardCellItem> _cellItem;
    /// How far inside the list's edge the panel's centre stops, in panel heights.
    float _limitFactor = 0.25f;

    Ref<GameObject> _mainTargetRectTransform;
    /// The greatest distance from the list's centre, up or down.
    float _limit = 0;
};
} // namespace VELKO::Services
