/*
 * Feeds a shared vector of rows to a recycling list and hands each shown cell a common context.
 * The context holds the id of the main row and reports which cell shows it, and the view passes
 * that on as its own event. UpdateData attaches these listeners on its first call, so nothing is
 * relayed before data has arrived.
 */
#include "services/leaderboard/UILeaderboardScrollView.h"

#include "services/leaderboard/UILeaderboardCellItem.h"

namespace VELKO::Services
{
REGISTER_COMPONENT(UILeaderboardScrollView);

void LeaderboardScrollContext::SetMainCellItemRectTransform(GameObject* cell)
{
    _mainCell = cell;
    Invoke(_onChange, cell);
}

void UILeaderboardScrollView::Initialize()
{
    _context.OnChangeMainCellItemRectTransform([this](GameObject* cell) { onChangeMainCellItemRectTransform(cell); });
    onSelectionChanged.Add(this, [this](int) { Refresh(); });
    onValueChanged.Add(this, [this](float position) { onPositionChanged(position); });
}

void UILeaderboardScrollView::UpdateData(Rows rows)
{
    if (!std::exchange(_isInitialized, true))
        Initialize();
    _rows = std::move(rows);
    SetRowCount(_rows ? static_cast<int>(_rows->size()) : 0);
    if (RowCount() == 0)
        ListScroller::JumpTo(0);
}

void UILeaderboardScrollView::SetMainItemId(const std::string& id)
{
    _context.MainPlayFabId = id;
    // The known cell belonged to the former id, so listeners get null before the refresh; the new
    // id is already in place when they are called.
    _context.SetMainCellItemRectTransform(nullptr);
    Refresh();
}

void UILeaderboardScrollView::ScrollTo(int index, float duration, Ease easing, Alignment alignment)
{
    Refresh();
    ListScroller::ScrollTo(PositionOfRow(index, GetAlignment(alignment)), duration, easing);
}

void UILeaderboardScrollView::JumpTo(int index, Alignment alignment)
{
    Refresh();
    ListScroller::JumpTo(PositionOfRow(index, GetAlignment(alignment)));
}

float UILeaderboardScrollView::GetAlignment(Alignment alignment)
{
    switch (alignment)
    {
    case Alignment::Upper: return 0;
    case Alignment::Lower: return 1;
    default: return 0.5f;
    }
}

void UILeaderboardScrollView::ShowRow(GameObject* cell, int row)
{
    const Ref item = cell->GetComponent<UILeaderboardCellItem>();
    item->SetContext(&_context);
    // A null _rows goes with a row count of 0, and at throws for a row outside the vector.
    item->UpdateContent(_rows->at(row));
}

void UILeaderboardScrollView::HideCell(GameObject* cell)
{
    cell->GetComponent<UILeaderboardCellItem>()->SetVisible(false);
}
} // namespace VELKO::Services
