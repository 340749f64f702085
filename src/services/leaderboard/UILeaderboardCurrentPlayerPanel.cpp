/*
 * Keeps the panel with the player's own row lined up with the matching cell of the list. The
 * scroll view reports which cell shows the player and when the list moves, and both lead to
 * SyncPositions, which follows that cell within _limit. When no cell shows the player, the panel
 * goes to the edge on the side where it was.
 */
#include "services/leaderboard/UILeaderboardCurrentPlayerPanel.h"

#include "services/leaderboard/UILeaderboardCellItem.h"
#include "services/leaderboard/UILeaderboardScrollView.h"

namespace VELKO::Services
{
REGISTER_COMPONENT(UILeaderboardCurrentPlayerPanel);

void UILeaderboardCurrentPlayerPanel::Bind(Fields& fields)
{
    fields.Required("cellItem", _cellItem);
    fields.Optional("limitFactor", _limitFactor);
}

void UILeaderboardCurrentPlayerPanel::Initialize(UILeaderboardScrollView* scrollView)
{
    scrollView->onChangeMainCellItemRectTransform.Add(
        this, &UILeaderboardCurrentPlayerPanel::OnChangeMainCellItemRectTransform);
    scrollView->onPositionChanged.Add(this, &UILeaderboardCurrentPlayerPanel::OnPositionChanged);
    // For a viewport 800 high, a panel 100 high and a factor of 0.25, the limit is 400 - 25 = 375.
    // It must not be negative, since std::clamp needs its lower bound to be no greater than the
    // upper.
    _limit = std::max(0.f, scrollView->ViewportSize() / 2 - Owner()->Size().y * _limitFactor);
    Owner()->SetAnchoredPosition({0, -_limit});
}

void UILeaderboardCurrentPlayerPanel::UpdateContent(const LeaderboardItemData& row)
{
    _cellItem->UpdateContent(row);
}

void UILeaderboardCurrentPlayerPanel::SetVisible(bool visible)
{
    _cellItem->SetVisible(visible);
}

void UILeaderboardCurrentPlayerPanel::OnPositionChanged(float /*position*/)
{
    SyncPositions();
}

void UILeaderboardCurrentPlayerPanel::OnChangeMainCellItemRectTransform(GameObject* cell)
{
    _mainTargetRectTransform = cell;
    if (cell)
        return SyncPositions();
    const Vec2 position = Owner()->AnchoredPosition();
    Owner()->SetAnchoredPosition({position.x, position.y > 0 ? _limit : -_limit});
}

void UILeaderboardCurrentPlayerPanel::SyncPositions()
{
    if (!_mainTargetRectTransform)
        return;
    const Vec2 row = _mainTargetRectTransform->AnchoredPosition();
    Owner()->SetAnchoredPosition({row.x, std::clamp(row.y, -_limit, _limit)});
}
} // namespace VELKO::Services
