/*
 * Runs the achievements button from the game's events. A suitable level start slides the button in
 * and clears _hidden; until then the reward badge, the animations and the level's score stay off.
 * Leaderboard_AddScore events add up points that LevelEnd shows as an addition to the total.
 * CheckHasReward is the one place that decides whether the badge is shown, and it runs after the
 * slide, on claims and after a completed achievement.
 */
#include "screens/top_bar/TopBarAchievementButtonUI.h"

#include "app/root/ApplicationController.h"
#include "foundation/effects/FinishingAnimator.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/tasks/CoroutineExecutor.h"
#include "foundation/tutorial/UITutorialFingerController.h"
#include "foundation/ui/ButtonFeedback.h"
#include "levels/managers/LevelsManager.h"
#include "rewards/tasks/AchievementsController.h"
#include "rewards/tasks/AchievementsScreenUI.h"
#include "services/backend/PlayFabController.h"

namespace VELKO::Screens
{

using Rewards::AchievementsController;
using Services::PlayFabController;

REGISTER_COMPONENT(TopBarAchievementButtonUI);

namespace
{

constexpr float SlideTime = 0.5f;
constexpr float BadgeTime = 0.5f;

bool AreAchievementsEnabled()
{
    return AchievementsController::HasInstance() && AchievementsController::Instance()->IsEnableAchievements();
}

int TotalScore()
{
    return PlayFabController::GetScores() + PlayFabController::TempScores();
}

} // namespace

void TopBarAchievementButtonUI::Bind(Fields& fields)
{
    fields.Required("achievementsButton", _achievementsButton);
    fields.Required("panel", _rectTransform);
    fields.Required("hidePosition", _hidePosition);
    fields.Optional("delay", _delay);
    fields.Required("achievementsTarget", _achievementsTargetTransform);
    fields.Required("animator", _animator);
    fields.Required("notification", _notificationCanvasGroup);
    fields.Required("notificationValueText", _notificationValueText);
    fields.Required("leaderboardScore", _leaderboardScoreCanvasGroup);
    fields.Required("leaderboardFullScoreText", _leaderboardFullScoreText);
    fields.Required("leaderboardAddScoreText", _leaderboardAddScoreText);
    fields.Required("tutorialFinger", _tutorialFinger);
}

void TopBarAchievementButtonUI::OnCreate()
{
    _achievementsButton->onClick.Add(this, &TopBarAchievementButtonUI::OnOpenAchievementsButtonClick);
    // Subscribes only if the controller exists by now; the AchievementClaim event below leads to
    // the same check.
    if (AchievementsController::HasInstance())
        AchievementsController::Instance()->onClaim.Add(this, [this](const auto&) { CheckHasReward(); });
    GameEventsManager::onHappenedAction.Add(this, &TopBarAchievementButtonUI::OnGameEventHandler);
    // Because of this, the methods below enable the animator before they play a state or set a
    // parameter.
    DisableOnFinish(_animator);
    _leaderboardScoreCanvasGroup->Owner()->SetActive(false);
    HideTutorialFinger();
    _rectTransform->SetAnchoredPosition(_hidePosition);
    _notificationCanvasGroup->SetAlpha(0);
}

void TopBarAchievementButtonUI::OnGameEventHandler(EGameAction action, const ActionData& data)
{
    switch (action)
    {
    case EGameAction::LevelStart:
        // Reset before OnLevelStart can return early, so points never carry over into another
        // level.
        _leaderboardScore = 0;
        OnLevelStart();
        break;
    case EGameAction::LevelEnd:
        if (!_hidden)
            ShowLeaderboardScore();
        break;
    case EGameAction::AchievementClaim:
        if (AreAchievementsEnabled())
            CheckHasReward();
        break;
    // Data that holds no int adds nothing.
    case EGameAction::Leaderboard_AddScore: _leaderboardScore += data.As<int>().value_or(0); break;
    case EGameAction::Popup_Enable:
    case EGameAction::Popup_Disable:
    case EGameAction::Word:
        if (_isShowTutorialFinger)
            HideTutorialFinger();
        break;
    default: break;
    }
}

void TopBarAchievementButtonUI::OnLevelStart()
{
    using Levels::ELocationType;
    const ELocationType type = App::ApplicationController::CurrentLevelsManager()->CurrentLocationType();
    // On other location types, or with achievements off, the button stays as it is, hidden or
    // shown.
    if (!AreAchievementsEnabled() || (type != ELocationType::Simple && type != ELocationType::FreeGame))
        return;
    // Has to be cleared before the slide ends, because CheckHasReward returns at once while it is
    // set. With the default delay that check comes 1 + 0.5 = 1.5 seconds after the start.
    _hidden = false;
    Tweens::AnchorPos(_rectTransform, Vec2(0), SlideTime).SetDelay(_delay).OnComplete([this] { CheckHasReward(); });
}

void TopBarAchievementButtonUI::ShowLeaderboardScore()
{
    constexpr float AppearAt = 0.5f;
    constexpr float TotalAt = 2.1f;
    constexpr float TypeTime = 0.4f;

    if (!PlayFabController::IsAvailable() || _leaderboardScore <= 0)
        return;
    // Capped at the total so the starting number can't go below zero: 30 points on a total of 100
    // show 70 and +30, on a total of 20 they show 0 and +20.
    const int added = std::min(_leaderboardScore, TotalScore());
    const int before = TotalScore() - added;

    // Copies the numbers, since it runs after this method has returned.
    const auto appear = [this, before, added]
    {
        _leaderboardFullScoreText->SetNumber(before);
        _leaderboardAddScoreText->SetText(fmt::format("+{}", added));
        _leaderboardAddScoreText->SetAlpha(1);
        _leaderboardAddScoreText->Owner()->SetActive(false);
        _leaderboardScoreCanvasGroup->SetAlpha(1);
        _leaderboardScoreCanvasGroup->Owner()->SetActive(true);
        _animator->SetEnabled(true);
        _animator->Play("Hide");
    };
    // The old total and the addition appear at 0.5 seconds; at 2.1 the total is read again and
    // typed over the old one.
    Sequence(this)
        .InsertCallback(AppearAt, appear)
        .InsertCallback(TotalAt,
                        [this] { Tweens::Type(_leaderboardFullScoreText, std::to_string(TotalScore()), TypeTime); })
        .OnComplete([this] { _leaderboardAddScoreText->Owner()->SetActive(false); });
}

void TopBarAchievementButtonUI::CheckHasReward()
{
    if (_hidden)
        return;
    // Relies on _hidden, which is cleared only once AreAchievementsEnabled has found the
    // controller.
    const bool hasReward = AchievementsController::Instance()->HasReward();
    _animator->SetEnabled(true);
    _animator->SetBool("completed", hasReward);
    if (hasReward)
        ShowNotification();
    else
        HideNotification();
}

void TopBarAchievementButtonUI::ShowNotification()
{
    _notificationValueText->SetNumber(AchievementsController::Instance()->CountRewards());
    // Also stops a shrink under way, whose end would make the badge transparent.
    _notificationTween.Kill();
    GameObject* badge = _notificationCanvasGroup->Owner();
    // A badge still shrinking keeps alpha 1, so it grows back from its current size; only a hidden
    // one starts from zero.
    if (_notificationCanvasGroup->Alpha() < 1)
        badge->SetLocalScale(0);
    _notificationCanvasGroup->SetAlpha(1);
    _notificationTween = Tweens::Scale(badge, 1, BadgeTime);
}

void TopBarAchievementButtonUI::HideNotification()
{
    // Alpha tells whether the badge is shown; it drops to 0 only when the shrinking is done.
    if (_notificationCanvasGroup->Alpha() <= 0)
        return;
    _notificationTween.Kill();
    _notificationTween = Tweens::Scale(_notificationCanvasGroup->Owner(), 0, BadgeTime)
                             .OnComplete([this] { _notificationCanvasGroup->SetAlpha(0); });
}

void TopBarAchievementButtonUI::PlayAchievementComplete()
{
    if (_hidden)
        return;
    _animator->SetEnabled(true);
    _animator->SetTrigger("complete");
    // The trigger goes first; the badge check follows through the executor with a delay of 0.
    CoroutineExecutor::Perform([this] { CheckHasReward(); }, 0, this);
}

void TopBarAchievementButtonUI::PlayLeaderboardAddScore()
{
    if (_hidden)
        return;
    _animator->SetEnabled(true);
    _animator->SetTrigger("leaderboard");
}

void TopBarAchievementButtonUI::ShowTutorialFinger()
{
    _isShowTutorialFinger = true;
    _tutorialFinger->Show(true, EFingerGesture::Click, 0);
}

void TopBarAchievementButtonUI::HideTutorialFinger()
{
    _isShowTutorialFinger = false;
    _tutorialFinger->HideFinger(true);
}

void TopBarAchievementButtonUI::OnOpenAchievementsButtonClick()
{
    using Rewards::EAchievementsPage;
    if (!AreAchievementsEnabled())
        return;
    ButtonFeedback::Light(EScreenId::Gameplay, EButtonId::Achievements);
    // Chosen before Show, as a Popup_Enable event would hide the finger and clear the flag.
    const auto page = _isShowTutorialFinger ? EAchievementsPage::LEADERBOARD_GLOBAL : EAchievementsPage::NONE;
    Rewards::AchievementsScreenUI::Instance()->Show(page, true, true, true, false);
}

} // namespace VELKO::Screens
