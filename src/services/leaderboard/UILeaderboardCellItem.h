#pragma once

#include "engine/Engine.h"
#include "services/backend/LeaderboardItemData.h"

namespace VELKO::Rewards
{
class ChestController;
}

namespace VELKO::Services
{
class LeaderboardScrollContext;

/// The marker for the places up to a limit, such as a medal.
class PositionItem
{
public:
    /// The place counted from 1.
    static std::string GetPositionText(int position);

    /// False for a place beyond the limit.
    bool SetPosition(int position);
    void SetActive(bool active) { _marker->SetActive(active); }
    void Bind(Fields& fields);

private:
    Ref<GameObject> _marker;
    Ref<Text> _text;
    /// From 0; negative for no limit.
    int _maxPlace = -1;
};

/// Shows one row of a leaderboard, and holds that player's picture while it does.
class UILeaderboardCellItem : public Component
{
public:
    void SetContext(LeaderboardScrollContext* context);
    void UpdateContent(const LeaderboardItemData& row);
    void SetData(const std::string& id, int position, const std::string& userName, const std::string& avatarUrl,
                 int score);
    /// Hiding releases the content.
    void SetVisible(bool visible);

    void Bind(Fields& fields) override;
    void OnDestroy() override { BreakData(true); }

private:
    void BreakData(bool destroyTexture);
    void SetAvatar(const std::string& url);
    void ReleaseAvatar(bool destroyTexture);
    void ShowAvatar(const TexturePtr& texture);
    void UpdateChest(int position, int score);

    Ref<RawImage> _avatarImage;
    Ref<Image> _defaultAvatarImage;
    Ref<Text> _nameText;
    Ref<Text> _scoreText;
    Ref<Rewards::ChestController> _chestController;
    std::vector<PositionItem> _positionItems;

    Ref<LeaderboardScrollContext> _context;
    std::string _itemId;
    /// The URL of the picture that is held or on its way.
    std::string _avatarId;
};
} // namespace VELKO::Services
