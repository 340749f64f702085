#pragma once

#include "engine/Engine.h"
#include "engine/ui/RecyclingList.h"
#include "services/backend/LeaderboardItemData.h"

namespace VELKO::Services
{
VELKO_ENUM(Alignment, int, Upper, Middle, Lower);

/// What a list shares with its cells: whose row is the main one, and which cell shows it now.
class LeaderboardScrollContext : public Object
{
public:
    GameObject* MainCellItemRectTransform() const { return _mainCell; }
    void SetMainCellItemRectTransform(GameObject* cell);
    /// Replaces the listener.
    void OnChangeMainCellItemRectTransform(std::function<void(GameObject*)> callback)
    {
        _onChange = std::move(callback);
    }

    std::string MainPlayFabId;

private:
    Ref<GameObject> _mainCell;
    std::function<void(GameObject*)> _onChange;
};

/// The rows of a leaderboard; only those in view have a cell.
class UILeaderboardScrollView : public RecyclingList
{
public:
    using Rows = std::shared_ptr<const std::vector<LeaderboardItemData>>;

    /// Null empties the list.
    void UpdateData(Rows rows);
    void SetMainItemId(const std::string& id);
    void ScrollTo(int index, float duration, Ease easing, Alignment alignment = Alignment::Middle);
    void JumpTo(int index, Alignment alignment = Alignment::Middle);

    /// Carries the cell that shows the main row, or null.
    Event<GameObject*> onChangeMainCellItemRectTransform;
    Event<float> onPositionChanged;

private:
    static float GetAlignment(Alignment alignment);

    void Initialize();
    void ShowRow(GameObject* cell, int row) override;
    void HideCell(GameObject* cell) override;

    LeaderboardScrollContext _context;
    Rows _rows;
    bool _isInitialized = false;
};
} // namespace VELKO::Services
