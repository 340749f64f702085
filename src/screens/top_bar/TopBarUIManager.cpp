/*
 * Slides the bar in and out, keeps the coin and score counters subscribed to the player data while
 * it is up, and times the shop bubble. A Show with a level that reaches the wrapper is passed on
 * to the loaded screen. The bubble is driven by idle time, game events and the run-of-words panel,
 * and has two flags: _isActiveShopChestsBubble drops as soon as a hide begins, while
 * _isShopChestsBubbleOnScreen holds until the fade is over. Its steps share one sequence, so each
 * new show or hide first kills the one before.
 */
#include "screens/top_bar/TopBarUIManager.h"

#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/ApplicationController.h"
#include "app/scenes/CrossSceneController.h"
#include "board/bonuses/UITopBarTempBoosterEasyMode.h"
#include "board/hints/GameFreeHintController.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/scaling/CamerasController.h"
#include "foundation/ui/ButtonFeedback.h"
#include "levels/model/LevelItem.h"
#include "levels/model/LocationItem.h"
#include "modes/rules/BaseSpecialGameModeController.h"
#include "monetization/shop/UIShopScreen.h"
#include "screens/settings/UISettingsScreen.h"

namespace VELKO::Screens
{

using namespace App;

REGISTER_COMPONENT(TopBarUIManager);

namespace
{

// Added to the shown position: a bar that sits at {0, 0} hides at {0, 300}.
constexpr Vec2 HideOffset{0, 300};
constexpr float BubbleFadeTime = 0.5f;

/// The run of words holds the right of the band above the grid, where the shop's tip would come.
bool RunOfWordsShows()
{
    const auto panel = Board::UITopBarTempBoosterEasyMode::Instance();
    // A panel that is closing no longer counts, so the band is free from the start of its exit.
    return panel && (panel->ScreenState() == EScreenState::OPEN || panel->ScreenState() == EScreenState::OPENING);
}

/// An event's rule lays its panel across the band, and the tip has no room beside it.
bool IsBandTaken()
{
    return RunOfWordsShows() || Modes::IsAnyRulePanelShown();
}

} // namespace

void TopBarUIManager::BindScreen(Fields& fields)
{
    fields.Required("backImage", _backImage);
    fields.Required("topBarCanvas", _topBarCanvas);
    fields.Required("settingsButton", _settingsButton);
    fields.Required("diaryButton", _diaryButton);
    fields.Required("scoreUi", _scoreUi);
    fields.Required("coinsUi", _coinsUi);
    fields.Required("achievementButton", _achievementButton);
    fields.Required("panel", _panelRectTransform);
    fields.Required("shopChests", _shopChestsCanvasGroup);
    fields.Optional("topbarPosition", _topbarPosition);
    fields.Optional("hideTime", _hideTime);
}

void TopBarUIManager::OnCreate()
{
    IResourcesScreen::OnCreate();
    // Derived from the bound position, so _topbarPosition has to be final before this line runs.
    _topbarHidePosition = _topbarPosition + HideOffset;
    if (!CrossSceneController::ShowImmediateLocation)
        Show();
}

void TopBarUIManager::Start()
{
    _settingsButton->onClick.Add(this, &TopBarUIManager::OpenSettingsOnClick);
    _coinsUi->onClick.Add(this, &TopBarUIManager::OnShopButtonClick);
    GameEventsManager::onHappenedAction.Add(this, &TopBarUIManager::OnGameEventHandler);
    // Forced, because the active flag is still false at the start and an unforced hide would
    // return before it clears the alpha and deactivates the object.
    HideShopChestsBubble(false, true);

    _shopChestsBubbleCoins = RemoteConfigValues::shop_chests_bubble_coins();
    _shopChestsBubbleDelay = static_cast<float>(RemoteConfigValues::shop_chests_bubble_delay());
    _shopChestsBubbleDuration = static_cast<float>(RemoteConfigValues::shop_chests_bubble_duration());
    // Zero or less in any of the three remote values turns the idle bubble off, since
    // OnSleepHandler is then never subscribed.
    if (_shopChestsBubbleCoins > 0 && _shopChestsBubbleDelay > 0 && _shopChestsBubbleDuration > 0)
        if (const auto idleTimer = Board::GameFreeHintController::Instance())
            idleTimer->onSleep.Add(this, &TopBarUIManager::OnSleepHandler);
    if (const auto runOfWords = Board::UITopBarTempBoosterEasyMode::Instance())
        runOfWords->onChangeScreenState.Add(this, &TopBarUIManager::OnRunOfWordsPanel);
}

void TopBarUIManager::Show(const Levels::LevelItem* level, bool showSettings, bool moveShow, bool showWood)
{
    if (IsResourcesWrapper())
        return Load()->Show(level, showSettings, moveShow, showWood);

    // A slide left from an animated Hide must die first: on completion its callback would close
    // the bar that is being shown.
    _slideTween.Kill();
    _backImage->SetEnabled(showWood);
    const auto type = level ? level->LevelLocation()->LocationType() : Levels::ELocationType::None;
    _coinsUi->Show(type);
    _scoreUi->Show(type);
    _settingsButton->Owner()->SetActive(showSettings);
    Show();

    // With moveShow the panel jumps to the hidden position and slides from there for _hideTime,
    // 0.2 s by default. Without it the panel is put straight in place, which also undoes a
    // half-finished slide out.
    _panelRectTransform->SetAnchoredPosition(moveShow ? _topbarHidePosition : _topbarPosition);
    if (moveShow)
        _slideTween = Tweens::AnchorPos(_panelRectTransform, _topbarPosition, _hideTime).SetSnapping();
}

void TopBarUIManager::Hide(bool animated, bool force)
{
    // The hide that sets the first state must get through.
    if (IsResourcesWrapper() || ScreenState() == EScreenState::NONE)
        return IResourcesScreen::Hide(animated, force);

    HideShopChestsBubble(animated, false);
    if (!animated)
        return IResourcesScreen::Hide(false, false);
    _slideTween.Kill();
    // The base Hide waits for the end of the slide, because closing at once would disable the
    // canvas and the slide would not be seen.
    _slideTween = Tweens::AnchorPos(_panelRectTransform, _topbarHidePosition, _hideTime)
                      .SetSnapping()
                      .OnComplete([this] { IResourcesScreen::Hide(false, false); });
}

void TopBarUIManager::OnBeforeShow()
{
    IResourcesScreen::OnBeforeShow();
    SubscribeEvents();
    // OPENING lasts until OnAfterShow sets OPEN.
    SetScreenState(EScreenState::OPENING);
    _topBarCanvas->SetEnabled(true);
}

void TopBarUIManager::OnAfterHide()
{
    IResourcesScreen::OnAfterHide();
    UnsubscribeEvents();
    SetScreenState(EScreenState::CLOSE);
    _topBarCanvas->SetEnabled(false);
}

void TopBarUIManager::SubscribeEvents()
{
    PlayerDataManager* player = ApplicationController::PlayerDataManager();
    // The counters themselves are the subscribers, so UnsubscribeEvents has to name the same
    // objects and the same method.
    player->onChangeCoins.Add(_coinsUi.Get(), &ITopBarValueUI::OnChangeValue);
    player->onChangeScore.Add(_scoreUi.Get(), &ITopBarValueUI::OnChangeValue);
}

void TopBarUIManager::UnsubscribeEvents()
{
    PlayerDataManager* player = ApplicationController::PlayerDataManager();
    player->onChangeCoins.Remove(_coinsUi, &ITopBarValueUI::OnChangeValue);
    player->onChangeScore.Remove(_scoreUi, &ITopBarValueUI::OnChangeValue);
}

RenderTexturePtr TopBarUIManager::RenderToRenderTexture(RenderTexturePtr texture)
{
    if (IsResourcesWrapper())
        return Load()->RenderToRenderTexture(std::move(texture));
    if (!texture)
        texture = RenderTexture::Temporary();

    // No camera sees an overlay, so the bar moves in front of one for this picture.
    const Ref<Camera> camera = CamerasController::GetCamera(ECameraType::UI);
    // With no UI camera the texture goes back without the bar drawn on it.
    if (!camera)
        return texture;
    _topBarCanvas->SetCamera(camera);
    _topBarCanvas->SetRenderMode(ERenderMode::Camera);
    camera->Render(texture);
    // Put back before returning, or the bar on the screen would stay tied to the UI camera.
    _topBarCanvas->SetRenderMode(ERenderMode::Overlay);
    return texture;
}

void TopBarUIManager::OnGameEventHandler(EGameAction action, const ActionData&)
{
    // Stands before the check of the panel, so a popup or narrative ends the bubble even while the
    // bar is inactive. The button animations below need an active panel.
    if (action == EGameAction::Popup_Enable || action == EGameAction::Narrative_Enable)
        HideShopChestsBubble(true, false);
    if (!_panelRectTransform->ActiveInHierarchy())
        return;

    if (action == EGameAction::Diary_GetItem)
        _diaryButton->PlayBookIn();
    else if (action == EGameAction::DailyComplete || action == EGameAction::AchievementComplete)
        _achievementButton->PlayAchievementComplete();
    else if (action == EGameAction::Leaderboard_AddScoreAnimation)
        _achievementButton->PlayLeaderboardAddScore();
}

// Catches the report that carries the idle time past the delay. With a delay of 10, reports of 9
// and then 11 pass the checks, while 11 and then 12 stop at wasDueBefore. A report lower than the
// last one means that the idle time started over, and it is only stored.
void TopBarUIManager::OnSleepHandler(float time)
{
    // Stored before the checks, so a report above the delay that finds the band taken or too few
    // coins still counts: the next higher one returns early, and the bubble waits for a new idle
    // spell.
    const float previous = std::exchange(_lastSleepTime, time);
    const bool wasDueBefore = previous < time && previous > _shopChestsBubbleDelay;
    if (wasDueBefore || time < previous || time < _shopChestsBubbleDelay || IsBandTaken())
        return;
    if (ApplicationController::PlayerDataManager()->CoinsCount() >= _shopChestsBubbleCoins)
        ShowAndHideShopChestsBubble(_shopChestsBubbleDuration, true);
}

// IsBandTaken keeps a new bubble away while this panel is up; this handler covers the other order,
// where the bubble was there first.
void TopBarUIManager::OnRunOfWordsPanel(EScreenState state)
{
    if (state == EScreenState::OPENING || state == EScreenState::OPEN)
        HideShopChestsBubble(true, false);
}

bool TopBarUIManager::IsShopChestsBubbleShown()
{
    const auto bar = Instance();
    // Reads the on-screen flag, not the active one, so the answer stays true while the bubble
    // fades out.
    return bar && !bar->IsResourcesWrapper() && bar->_isShopChestsBubbleOnScreen;
}

void TopBarUIManager::SetShopChestsBubbleActive(bool active)
{
    _shopChestsCanvasGroup->Owner()->SetActive(active);
    // The event goes out only on a change. Showing the bubble again in the middle of its fade
    // raises nothing, as the flag is still true.
    if (std::exchange(_isShopChestsBubbleOnScreen, active) != active)
        onShowShopChestsBubble(active);
}

void TopBarUIManager::ShowShopChestsBubble(bool animated, bool force)
{
    if (_isActiveShopChestsBubble && !force)
        return;
    _isActiveShopChestsBubble = true;
    _shopCoinsBubbleSequence.Kill();
    SetShopChestsBubbleActive(true);
    // Made even when there is no fade, because ShowAndHideShopChestsBubble appends its wait to
    // this sequence.
    _shopCoinsBubbleSequence = Sequence(this);
    if (animated)
        _shopCoinsBubbleSequence.Append(Tweens::Fade(_shopChestsCanvasGroup, 1, BubbleFadeTime));
    else
        _shopChestsCanvasGroup->SetAlpha(1);
}

void TopBarUIManager::HideShopChestsBubble(bool animated, bool force)
{
    if (!_isActiveShopChestsBubble && !force)
        return;
    // Cleared before the fade, so another unforced hide during it returns early and does not start
    // the fade again.
    _isActiveShopChestsBubble = false;
    _shopCoinsBubbleSequence.Kill();
    if (animated)
    {
        // The fade ends in a second call, which has to be forced: the active flag is already
        // false, and without force the object would stay active at zero alpha.
        _shopCoinsBubbleSequence = Sequence(this)
                                       .Append(Tweens::Fade(_shopChestsCanvasGroup, 0, BubbleFadeTime))
                                       .OnComplete([this] { HideShopChestsBubble(false, true); });
        return;
    }
    _shopChestsCanvasGroup->SetAlpha(0);
    SetShopChestsBubbleActive(false);
}

void TopBarUIManager::ShowAndHideShopChestsBubble(float duration, bool animated)
{
    // Forced, so a bubble that is already up starts its time anew.
    ShowShopChestsBubble(animated, true);
    _shopCoinsBubbleSequence.AppendInterval(duration);
    if (animated)
        _shopCoinsBubbleSequence.Append(Tweens::Fade(_shopChestsCanvasGroup, 0, BubbleFadeTime));
    _shopCoinsBubbleSequence.OnComplete([this] { HideShopChestsBubble(false, true); });
}

void TopBarUIManager::OpenSettingsOnClick()
{
    ButtonFeedback::Light(EScreenId::Gameplay, EButtonId::Settings);
    UISettingsScreen::Instance()->Show();
}

void TopBarUIManager::OnShopButtonClick()
{
    using Shop::EShopPage;
    // A tap while the bubble is active leads to the chests. During the fade of
    // HideShopChestsBubble the flag is already down, and the default page opens.
    const EShopPage page = _isActiveShopChestsBubble ? EShopPage::Chests : EShopPage::Default;
    ButtonFeedback::Light(EScreenId::Gameplay, EButtonId::Shop);
    Shop::UIShopScreen::Instance()->Show(page, true, false);
}

} // namespace VELKO::Screens
