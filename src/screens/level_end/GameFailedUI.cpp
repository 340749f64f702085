/*
 * Shows the result of a lost event level and keeps its buttons in step with the player's lives.
 * Opening runs in two steps: OnBeforeShow() subscribes to the life count and puts the buttons
 * away, then OnAfterShow() fades the screen in and grows two of them. One is chosen by the lives
 * left, the other by whether the story can be played. While the screen is up, a change of the
 * count redoes the first choice and the texts, and the end of the countdown redoes the texts.
 */
#include "screens/level_end/GameFailedUI.h"

#include "app/localization/LocalizationManager.h"
#include "app/root/ApplicationController.h"
#include "app/scenes/CrossSceneController.h"
#include "app/scenes/ScenesController.h"
#include "foundation/effects/FinishingAnimator.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/timers/BaseUITimerText.h"
#include "foundation/ui/ButtonFeedback.h"
#include "levels/managers/LevelsManager.h"
#include "modes/events/SpecialParisModeController.h"
#include "modes/lives/SpecialModeLivesController.h"
#include "monetization/shop/UIShopScreen.h"
#include "screens/menu/MenuUIManager.h"

namespace VELKO::Screens
{

using namespace App;
using Modes::SpecialModeLivesController;

REGISTER_COMPONENT(GameFailedUI);

namespace
{

constexpr float RevealTime = 0.5f;

// Leaves the button active but at zero size and deaf to clicks, which is the state Grow() starts
// from.
void Collapse(Button* button)
{
    button->SetEnabled(false);
    button->Owner()->SetLocalScale(0);
    button->Owner()->SetActive(true);
}

/// The button takes clicks once it has its full size.
Sequence Grow(Ref<Button> button)
{
    return Sequence(button)
        .Append(Tweens::Scale(button->Owner(), 1, RevealTime).SetEase(Ease::OutBack))
        .OnComplete([button] { button->SetEnabled(true); });
}

} // namespace

void GameFailedUI::BindScreen(Fields& fields)
{
    // The cheer text and the timer may be absent, so the code that uses them tests for null; the
    // required widgets are used without a test.
    fields.Required("canvasGroup", _canvasGroup);
    fields.Required("screenAnimator", _screenAnimator);
    fields.Required("backRawImage", _backRawImage);
    fields.Required("fadeImage", _fadeImage);
    fields.Optional("fadeValue", _fadeValue);
    fields.Required("restartButton", _restartButton);
    fields.Required("getLiveButton", _getLiveButton);
    fields.Required("storyModeButton", _storyModeButton);
    fields.Required("goMenuButton", _goMenuButton);
    fields.Required("livesCountText", _livesCountText);
    fields.Required("descriptionText", _descriptionText);
    fields.Optional("cheerText", _cheerText);
    fields.Optional("nextLifeTimer", _nextLifeTimer);
}

void GameFailedUI::Start()
{
    _restartButton->onClick.Add(this, &GameFailedUI::OnRestartButtonClick);
    _getLiveButton->onClick.Add(this, &GameFailedUI::OnGetLivesButtonClick);
    _storyModeButton->onClick.Add(this, &GameFailedUI::OnGoToStoryModeButtonClick);
    _goMenuButton->onClick.Add(this, &GameFailedUI::OnGoToSMenuButtonClick);
    DisableOnFinish(_screenAnimator);
}

void GameFailedUI::Show(TexturePtr renderTexture, const std::string& descriptionText)
{
    // A wrapper passes the call on to the object that Load() returns, and the lines below run only
    // there.
    if (IsResourcesWrapper())
        return Load()->Show(std::move(renderTexture), descriptionText);
    Show();
    _backRawImage->SetTexture(std::move(renderTexture));
    _descriptionText->SetText(descriptionText);
    // An empty description switches its object off instead of leaving a blank line.
    _descriptionText->Owner()->SetActive(!descriptionText.empty());
}

bool GameFailedUI::CanStoryModeButton()
{
    // With no available level there is no location to check, and the story button is offered; the
    // null test must come first because the check reads the level.
    const Levels::LevelItem* level = ApplicationController::SimpleLevelsManager()->GetFirstAvailableLevelItem();
    return !level || Modes::SpecialParisModeController::CheckLocationUnlocked(level->LevelLocation());
}

void GameFailedUI::OnBeforeShow()
{
    IResourcesScreen::OnBeforeShow();
    SpecialModeLivesController::onChangeLivesCount.Add(this, &GameFailedUI::OnChangeLivesCount);
    // Which of these two returns is decided in OnAfterShow(), once the lives have been brought up
    // to date.
    HideButtons(false);

    const bool offersStory = CanStoryModeButton();
    // One of the two exits is left active and the other is switched off. OnAfterShow() reads that
    // active state to know which one to grow.
    Collapse(offersStory ? _storyModeButton : _goMenuButton);
    (offersStory ? _goMenuButton : _storyModeButton)->Owner()->SetActive(false);

    SetScreenState(EScreenState::OPENING);
    _backRawImage->SetEnabled(true);
    GameEventsManager::LogActionHandler(EGameAction::Popup_Enable);
}

void GameFailedUI::OnAfterShow()
{
    SetScreenState(EScreenState::OPEN);
    // A life may have come while the level was lost.
    SpecialModeLivesController::UpdateLiveTime();
    CheckLivesCount(SpecialModeLivesController::Lives());
    ShowLivesState();

    _screenAnimator->SetEnabled(true);
    // A fade left from an earlier showing would go on changing the alphas that are reset below.
    _screenSequence.Kill();
    _fadeImage->SetAlpha(0);
    _canvasGroup->SetAlpha(0);
    const auto showButtons = [this]
    {
        ShowCurrentButton(true);
        Grow(_storyModeButton->Owner()->ActiveSelf() ? _storyModeButton : _goMenuButton);
    };
    // Both fades run together for 0.5 s, and the buttons start to grow only after them.
    _screenSequence = Sequence(this)
                          .Append(Tweens::Fade(_canvasGroup, 1, RevealTime))
                          .Join(Tweens::Fade(_fadeImage, _fadeValue, RevealTime))
                          .OnComplete(showButtons);
}

void GameFailedUI::OnAfterHide()
{
    if (_showEvent)
        GameEventsManager::LogActionHandler(EGameAction::Popup_Disable);
    IResourcesScreen::OnAfterHide();
    SpecialModeLivesController::onChangeLivesCount.Remove(this, &GameFailedUI::OnChangeLivesCount);
    SetScreenState(EScreenState::CLOSE);

    _screenSequence.Kill();
    _currentButtonSequence.Kill();
    _backRawImage->SetTexture(nullptr);
    _backRawImage->SetEnabled(false);
    if (_nextLifeTimer)
        _nextLifeTimer->StopTimer();
}

void GameFailedUI::OnChangeLivesCount(int livesCount)
{
    // A count of 1 is taken as the first life back: the old button shrinks for 0.5 s and then the
    // restart button grows. With any other count, say 3 or 0, the fitting button is put in place
    // at once.
    CheckLivesCount(livesCount);
    ShowLivesState();
    const bool isFirstLifeBack = livesCount == 1;
    if (isFirstLifeBack)
        HideButtons(true, [this] { ShowCurrentButton(true); });
    else
        ShowCurrentButton(false);
}

void GameFailedUI::CheckLivesCount(int /*livesCount*/)
{
    // The heart stands for the life that this loss took, whatever is left.
    _livesCountText->SetText("-1");
}

void GameFailedUI::ShowLivesState()
{
    // With no life and the next one due in ten minutes, waits is true and the countdown runs. If
    // no timer is bound, waits is false and the text says only that the lives are out, as nothing
    // could count down.
    const bool hasLife = SpecialModeLivesController::Lives() > 0;
    const DateTime nextLife = SpecialModeLivesController::NextLiveTime();
    // Without a life on its way (no refill at all, say) the line must not promise one.
    const bool waits = !hasLife && _nextLifeTimer && nextLife > Clock::UtcNow();
    if (_cheerText)
        _cheerText->SetText(LocalizationManager::GetLocalization(hasLife ? "LevelFailedCheer"
                                                                 : waits ? "LevelFailedNoLives"
                                                                         : "LevelFailedOutOfLives"));
    if (!_nextLifeTimer)
        return;
    // Stopped before every new choice, because this method can run again while a countdown is
    // still going.
    _nextLifeTimer->StopTimer();
    _nextLifeTimer->Owner()->SetActive(waits);
    if (waits)
        _nextLifeTimer->StartTimer(nextLife, true,
                                   Guarded(this,
                                           [this]
                                           {
                                               // The count's change swaps the buttons; the texts follow in any case.
                                               SpecialModeLivesController::UpdateLiveTime();
                                               // If there is still no life and a later one is due,
                                               // this starts the next countdown.
                                               ShowLivesState();
                                           }));
}

void GameFailedUI::HideButtons(bool animated, Action callback)
{
    // A button still growing would work against the shrinking, and its completion would turn the
    // clicks on again.
    _currentButtonSequence.Kill();
    if (animated)
        _currentButtonSequence = Sequence(this).OnComplete(callback);
    for (const auto& button : {_restartButton, _getLiveButton})
    {
        button->SetEnabled(false);
        // Both are inserted at time 0, so they shrink side by side and the callback comes after
        // 0.5 s, not 1 s. They stay active at zero size; ShowCurrentButton() then switches one
        // off.
        if (animated)
            _currentButtonSequence.Insert(0, Tweens::Scale(button->Owner(), 0, RevealTime));
        else
            button->Owner()->SetActive(false);
    }
    if (!animated)
        Invoke(callback);
}

void GameFailedUI::ShowCurrentButton(bool animated)
{
    // Reads the current count itself, so a delayed call after HideButtons() still picks by the
    // lives at that moment.
    const bool hasLife = SpecialModeLivesController::Lives() > 0;
    (hasLife ? _getLiveButton : _restartButton)->Owner()->SetActive(false);

    const auto& button = hasLife ? _restartButton : _getLiveButton;
    _currentButtonSequence.Kill();
    Collapse(button);
    _currentButtonSequence = Grow(button);
    // Without animation the same sequence is run to its end, so that Grow() alone defines the
    // final size and turns the clicks on.
    if (!animated)
        _currentButtonSequence.Complete();
}

void GameFailedUI::OnRestartButtonClick()
{
    ButtonFeedback::Light();
    // Set before the game screen is opened, so that the opening already finds it true.
    CrossSceneController::IsRestart = true;
    ApplicationController::Instance()->OpenGameScreen(ApplicationController::CurrentLevelsManager()->CurrentLevel());
}

void GameFailedUI::OnGetLivesButtonClick()
{
    ButtonFeedback::Light();
    // This screen is not hidden here. Lives gained in the shop reach it through
    // OnChangeLivesCount(), which brings in the restart button.
    Shop::UIShopScreen::Instance()->Show(Shop::EShopPage::SpecialLives, true, false);
}

void GameFailedUI::OnGoToStoryModeButtonClick()
{
    ButtonFeedback::Light();
    MenuUIManager::PlaySimpleLevel();
}

void GameFailedUI::OnGoToSMenuButtonClick()
{
    ButtonFeedback::Light();
    ScenesController::LoadMenu();
}

} // namespace VELKO::Screens
