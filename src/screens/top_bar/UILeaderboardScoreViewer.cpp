/*
 * Plays flights of score labels taken from a pool. Hint events come in through OnGameEventHandler,
 * and other code can call a Show overload; the overloads that take objects convert their positions
 * for the one that takes points. Each flight ends in the action made by Landing, which gives the
 * label back and logs the event on which the top bar plays its leaderboard animation.
 */
#include "screens/top_bar/UILeaderboardScoreViewer.h"

#include "foundation/events/GameEventsManager.h"
#include "rewards/tasks/AchievementsController.h"
#include "screens/top_bar/TopBarUIManager.h"
#include "services/backend/PlayFabController.h"

namespace VELKO::Screens
{

using Rewards::AchievementsController;
using Services::PlayFabController;

REGISTER_COMPONENT(UILeaderboardScoreViewer);

bool UILeaderboardScoreViewer::CanShow()
{
    return PlayFabController::IsAvailable() && AchievementsController::HasInstance() &&
           AchievementsController::Instance()->IsEnableAchievements();
}

void UILeaderboardScoreViewer::Bind(Fields& fields)
{
    fields.Required("canvas", _canvas);
    fields.Required("rootItems", _rootItems);
    fields.Required("baseScoreItem", _baseScoreItem);
}

void UILeaderboardScoreViewer::OnCreate()
{
    SceneSingleton::OnCreate();
    // A copy that did not become the instance stops here, so it does not handle the events a
    // second time.
    if (!IsInstance())
        return;
    _scoreItemsPoolManager = {_baseScoreItem, _rootItems};
    GameEventsManager::onHappenedAction.Add(this, &UILeaderboardScoreViewer::OnGameEventHandler);
    SetActive(false);
}

void UILeaderboardScoreViewer::SetActive(bool active)
{
    _rootItems->SetActive(active);
    _canvas->SetEnabled(active);
}

void UILeaderboardScoreViewer::Show(const GameObject* endTransform, ELayoutAlign startAnchor, ELayoutAlign endAnchor,
                                    int score, Action callback)
{
    // Without a target the request is dropped and the callback does not run. A target outside a
    // canvas skips only the flight: the callback still runs, so the caller can go on.
    if (!endTransform)
        return;
    if (!Canvas::RootOf(endTransform))
        return Invoke(callback);
    SetActive(true);
    Show(_rootItems->Position(), PositionOf(endTransform), Vec2(1), startAnchor, endAnchor, score, std::move(callback));
}

void UILeaderboardScoreViewer::Show(const GameObject* startTransform, const GameObject* endTransform,
                                    ELayoutAlign startAnchor, ELayoutAlign endAnchor, int score, Action callback)
{
    constexpr float LabelSize = 100;

    if (!startTransform || !endTransform)
        return;
    if (!Canvas::RootOf(startTransform) || !Canvas::RootOf(endTransform))
        return Invoke(callback);
    SetActive(true);
    // The scale at which a label of 100 units matches the start object: a width of 150 at scale 2
    // gives 3.
    const Vec2 startSize = startTransform->Size() * startTransform->LocalScale() / LabelSize;
    Show(PositionOf(startTransform), PositionOf(endTransform), startSize, startAnchor, endAnchor, score,
         std::move(callback));
}

void UILeaderboardScoreViewer::Show(Vec2 startPosition, Vec2 endPosition, Vec2 startSize, ELayoutAlign startAnchor,
                                    ELayoutAlign, int score, Action callback)
{
    UILeaderboardScoreItem* item = TakeItem();
    item->Fly(startPosition, endPosition, startSize, startAnchor, score, Landing(item, std::move(callback)));
}

void UILeaderboardScoreViewer::Show(int score, Action callback)
{
    UILeaderboardScoreItem* item = TakeItem();
    item->Fly(score, Landing(item, std::move(callback)));
}

Vec2 UILeaderboardScoreViewer::PositionOf(const GameObject* target) const
{
    // Screen coordinates are the link between the target's canvas and the one the labels fly on.
    return Canvas::ScreenToWorld(_rootItems, Canvas::ScreenPosition(target));
}

UILeaderboardScoreItem* UILeaderboardScoreViewer::TakeItem()
{
    // Needed for the overloads that come here directly, as the last landing switched the canvas
    // off.
    SetActive(true);
    return _scoreItemsPoolManager.GetObject();
}

Action UILeaderboardScoreViewer::Landing(UILeaderboardScoreItem* item, Action callback)
{
    return [this, item, callback]
    {
        // Given back before the check, so that UsedItems holds only the labels still in flight.
        // With two in the air, the first landing leaves one and the canvas stays on.
        _scoreItemsPoolManager.EnqueueCreatedObject(item);
        if (_scoreItemsPoolManager.UsedItems().empty())
            SetActive(false);
        GameEventsManager::LogActionHandler(EGameAction::Leaderboard_AddScoreAnimation);
        // Comes last, so a new flight started from the callback switches the canvas on again after
        // it was switched off above.
        Invoke(callback);
    };
}

void UILeaderboardScoreViewer::OnGameEventHandler(EGameAction action, const ActionData&)
{
    if (action != EGameAction::Hint_LetterNext && action != EGameAction::Hint_LettersOfWords &&
        action != EGameAction::AddCoinsByHintReward)
        return;
    const auto topBar = TopBarUIManager::Instance();
    int score = 0;
    // The score is filled in by the last call, which also decides whether this action earns a
    // flight.
    if (CanShow() && topBar && PlayFabController::TryGetLeaderboardScore(action, score))
        Show(topBar->AchievementsButton()->AchievementsTargetTransform(), ELayoutAlign::Center, ELayoutAlign::Right,
             score);
}

} // namespace VELKO::Screens
