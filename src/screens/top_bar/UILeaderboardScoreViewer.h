#pragma once

#include "engine/Engine.h"
#include "foundation/events/ActionData.h"
#include "foundation/singletons/SceneSingleton.h"
#include "foundation/tasks/PoolManager.h"
#include "foundation/vocabulary/EGameAction.h"
#include "screens/top_bar/UILeaderboardScoreItem.h"

namespace VELKO::Screens
{

/// Flies earned leaderboard points to the achievements button. The objects passed in may be on any canvas.
/// A flight ends on its target, whatever the end anchor.
class UILeaderboardScoreViewer : public SceneSingleton<UILeaderboardScoreViewer>
{
public:
    static bool CanShow();

    /// From the middle of the screen.
    void Show(const GameObject* endTransform, ELayoutAlign startAnchor, ELayoutAlign endAnchor, int score,
              Action callback = nullptr);
    void Show(const GameObject* startTransform, const GameObject* endTransform, ELayoutAlign startAnchor,
              ELayoutAlign endAnchor, int score, Action callback = nullptr);
    void Show(Vec2 startPosition, Vec2 endPosition, Vec2 startSize, ELayoutAlign startAnchor, ELayoutAlign endAnchor,
              int score, Action callback = nullptr);
    /// Pops up in place.
    void Show(int score, Action callback = nullptr);
    void SetActive(bool active);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    Vec2 PositionOf(const GameObject* target) const;
    UILeaderboardScoreItem* TakeItem();
    Action Landing(UILeaderboardScoreItem* item, Action callback);
    void OnGameEventHandler(EGameAction action, const ActionData& data);

    Ref<Canvas> _canvas;
    Ref<GameObject> _rootItems;
    Prefab<UILeaderboardScoreItem> _baseScoreItem;
    PoolManager<UILeaderboardScoreItem> _scoreItemsPoolManager;
};

} // namespace VELKO::Screens
