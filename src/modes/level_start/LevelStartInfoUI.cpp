/*
 * Plays the intro that hides loading. Both Show overloads fill the screen, then start one
 * coroutine that waits on two flags: _allowSkip, which the caller controls, and _skipTapped, which
 * a tap or a timer sets. When both are true it runs the invoke callback and hands over to a timed
 * closing sequence, which runs the finish callback, hides the screen and reports the level start.
 * A tap also raises the speed of the animator, the level strip and the closing sequence together,
 * so that their timings still match.
 */
#include "modes/level_start/LevelStartInfoUI.h"

#include "app/localization/LocalizationManager.h"
#include "app/root/ApplicationController.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/tasks/CoroutineExecutor.h"
#include "foundation/ui/ButtonFeedback.h"
#include "foundation/ui/CanvasGroupAdvancedMethods.h"
#include "levels/managers/LevelsManager.h"
#include "levels/model/LocationItem.h"
#include "modes/level_start/LevelStartLevelPointsUI.h"
#include "puzzle/rules/HardGameModeController.h"
#include "services/analytics/AnalyticsController.h"

namespace VELKO::Modes
{
using namespace App;
using namespace Levels;
using Screens::EScreenState;
using Services::AnalyticsController;

REGISTER_COMPONENT(LevelStartInfoUI);

namespace
{
constexpr float StartButtonGrowTime = 0.5f;
constexpr float AutoContinueDelay = 1;
constexpr float PollTime = 0.25f;

// The closing part, at normal speed.
constexpr float StripHideAt = 1;
constexpr float StripHideTime = 0.75f;
constexpr float FinishAt = 1.85f;
constexpr float EndAt = 2.5f;
} // namespace

void LevelStartInfoUI::Show(LevelItem* level, bool isRestart, bool allowSkip, Action invokeCallback,
                            Action finishCallback)
{
    // A wrapper passes the call on to the loaded screen. The callbacks are moved into that call,
    // so this branch has to return.
    if (IsResourcesWrapper())
        return Load()->Show(level, isRestart, allowSkip, std::move(invokeCallback), std::move(finishCallback));
    // The screen is shown before it is filled, because OnBeforeShow hides the info panels and
    // would clear what SetLevelInfo has set up.
    Show(true, false);
    SetLevelInfo(*level);
    // The start button appears on the first try of a special level. A restart goes on by itself
    // after the delay.
    StartIntro(!isRestart && level->IsInSpecialLocation(), allowSkip, std::move(invokeCallback),
               std::move(finishCallback));
}

void LevelStartInfoUI::Show(LocationItem* location, bool allowSkip, Action invokeCallback, Action finishCallback)
{
    if (IsResourcesWrapper())
        return Load()->Show(location, allowSkip, std::move(invokeCallback), std::move(finishCallback));
    Show(true, false);
    SetLocationInfo(*location);
    StartIntro(false, allowSkip, std::move(invokeCallback), std::move(finishCallback));
}

bool LevelStartInfoUI::IsShowing()
{
    const auto intro = Instance();
    return intro && intro->ScreenState() != EScreenState::CLOSE;
}

void LevelStartInfoUI::SetAllowSkip()
{
    // The running coroutine notices the flag at its next poll, at most about 0.25 s later.
    // StartIntro overwrites the flag, so a call made before Show has no effect on that intro.
    Load()->_allowSkip = true;
}

void LevelStartInfoUI::Start()
{
    _skipButton->onClick.Add(this, &LevelStartInfoUI::OnSkipClick);
    _startButton->onClick.Add(this, &LevelStartInfoUI::OnStartButtonClick);
}

void LevelStartInfoUI::BindScreen(Fields& fields)
{
    fields.Required("canvas", _canvas);
    fields.Required("backImage", _backImage);
    fields.Required("bottomGroup", _bottomCanvasGroup);
    fields.Required("numberPanel", _levelNumberPanel);
    fields.Required("numberText", _levelNumberText);
    fields.Required("nameText", _levelNameText);
    fields.Required("animator", _animator);
    fields.Required("skipButton", _skipButton);
    fields.Required("startButton", _startButton);
    fields.Required("startButtonAnimator", _startButtonAnimator);
    fields.Optional("skipAnimationSpeed", _skipAnimationSpeed);
    fields.Required("levelPoints", _levelPoints);
    fields.Optional("particles", _particles);
    fields.ForEach("Rule",
                   [this](Fields& rule)
                   {
                       // The style is read first because it is the key under which the panel is
                       // stored. If two rules name the same style, the later one replaces the
                       // earlier.
                       ELevelType style{};
                       rule.Required("tableStyle", style);
                       rule.Required("panel", _levelInfos[style]);
                   });
}

bool LevelStartInfoUI::IsWaitingForStart()
{
    const Ref<LevelStartInfoUI> intro = Instance();
    // The active state of the button's object serves as the record of which kind of intro this is.
    // A tap does not clear it, so the answer stays true through the closing part.
    return intro && !intro->IsResourcesWrapper() && intro->ScreenState() != EScreenState::CLOSE &&
           intro->_startButton->Owner()->ActiveSelf();
}

void LevelStartInfoUI::OnBeforeShow()
{
    IResourcesScreen::OnBeforeShow();
    // The canvas stays off until OnAfterShow has reset the animation, so the last frame of the
    // previous intro is not drawn.
    _canvas->SetEnabled(false);
    HideLevelInfos();
    _animator->SetEnabled(false);
    // Taps are ignored from here until IntroRoutine sets _readyForTap.
    _readyForTap = _skipTapped = false;
    CanvasGroupAdvancedMethods::Hide(_bottomCanvasGroup, false);
    GameEventsManager::LogActionHandler(EGameAction::Popup_Enable);
    SetScreenState(EScreenState::OPENING);
}

void LevelStartInfoUI::OnAfterShow()
{
    ResetAnimation();
    _canvas->SetEnabled(true);
    _animator->SetEnabled(true);
    _animator->SetTrigger("Reset");
    SetScreenState(EScreenState::OPEN);
}

void LevelStartInfoUI::OnBeforeHide()
{
    SetScreenState(EScreenState::CLOSING);
}

void LevelStartInfoUI::OnAfterHide()
{
    if (_showEvent)
        GameEventsManager::LogActionHandler(EGameAction::Popup_Disable);
    IResourcesScreen::OnAfterHide();
    ResetAnimation();
    // Hiding the strip also stops its wheel, whose tween has no end of its own.
    HideLevelInfos();
    _canvas->SetEnabled(false);
    _animator->SetEnabled(false);
    SetScreenState(EScreenState::CLOSE);
}

void LevelStartInfoUI::SetLocationInfo(const LocationItem& location)
{
    SetBackdrop(location.LocationIndex());
    _levelNameText->SetText(
        LocalizationManager::GetLocalization(location.NameLocalizationKey(), ELocalizationGroup::Locations));
    _levelNumberPanel->SetActive(false);
}

void LevelStartInfoUI::SetLevelInfo(LevelItem& level)
{
    SetBackdrop(level.LocationIndex);
    _levelNameText->SetText(level.LevelName);
    SetLevelNumber(level);

    // A style without a rule panel falls back to the level strip. If the chosen panel rejects the
    // level, nothing is shown in its place, as OnBeforeShow has already hidden them all.
    const auto rule = _levelInfos.find(level.TableStyle);
    const Ref<BaseLevelStartInfoUI> panel =
        rule != _levelInfos.end() ? rule->second : Ref<BaseLevelStartInfoUI>(_levelPoints);
    if (!panel->CheckActive(level))
        return;
    // SetLevel has to come before Show. For the strip it also creates the points, which is what
    // makes IsEnable true when IntroRoutine asks.
    panel->SetLevel(level);
    panel->Show();
}

void LevelStartInfoUI::SetLevelNumber(const LevelItem& level)
{
    std::string number;
    // Level 12 of simple location 3 reads "3-12", and level 12 of a special location reads "12".
    // Other location types leave the text empty, which hides the panel.
    if (level.LocationType() == ELocationType::Simple)
        number = fmt::format("{}-{}", level.LocationIndex, level.LevelIndex);
    else if (level.IsInSpecialLocation())
        number = std::to_string(level.LevelIndex);
    // The emptiness test comes first because the next line moves the string away.
    _levelNumberPanel->SetActive(!number.empty());
    _levelNumberText->SetText(std::move(number));
}

void LevelStartInfoUI::SetBackdrop(int locationIndex)
{
    // When no sprite is found for the index, the image keeps the one it had.
    if (const Sprite backdrop = Sprite::Find(fmt::format("backdrops/level_{}", locationIndex)))
        _backImage->SetSprite(backdrop);
}

void LevelStartInfoUI::HideLevelInfos()
{
    _levelPoints->Hide();
    for (const auto& [style, panel] : _levelInfos)
        panel->Hide();
}

void LevelStartInfoUI::ResetAnimation()
{
    // A skipped intro leaves the animator at the skip speed, and a trigger that was set but not
    // used could fire in the next intro. Both are undone here.
    _animator->SetSpeed(1);
    for (const char* trigger : {"Show", "Continue", "Reset"})
        _animator->ResetTrigger(trigger);
    _backImage->SetAlpha(1);
}

void LevelStartInfoUI::SetParticlesActive(bool active)
{
    for (const auto& particles : _particles)
        particles->SetActive(active);
}

void LevelStartInfoUI::StartIntro(bool withStartButton, bool allowSkip, Action invokeCallback, Action finishCallback)
{
    WasSkipped = false;
    // One of the two buttons is usable per intro: with a start button the skip button is disabled,
    // and without one the start button's object is inactive.
    _startButton->Owner()->SetActive(withStartButton);
    _startButtonAnimator->SetEnabled(false);
    _skipButton->SetEnabled(!withStartButton);
    // This is set before the coroutine starts, since its loop reads the flag.
    _allowSkip = allowSkip;
    CoroutineExecutor::LocalExecute(IntroRoutine(withStartButton, std::move(invokeCallback), std::move(finishCallback)),
                                    this);
}

Task LevelStartInfoUI::IntroRoutine(bool withStartButton, Action invokeCallback, Action finishCallback)
{
    _animationsTimeScale = 1;
    // A closing sequence left from an earlier intro would hide this one when it ended.
    _sequence.Kill();
    _animator->SetTrigger("Show");
    _canvas->SetTakesInput(true);
    _readyForTap = true;
    SetParticlesActive(true);
    if (withStartButton)
    {
        // The button starts at zero size and disabled; OnShowComplete grows it and then enables
        // it.
        _startButton->SetEnabled(false);
        _startButton->Owner()->SetLocalScale(0);
    }

    if (_levelPoints->IsEnable())
    {
        // The speed is reset before Show, which copies it into the sequence it builds.
        _levelPoints->SetTimeScale(1);
        _levelPoints->Show([this, withStartButton] { OnShowComplete(withStartButton); });
    }
    else
        OnShowComplete(withStartButton);

    // An early tap is remembered, not lost. With a tap at 1 s and permission at 4 s, the loop ends
    // at the first poll after 4 s.
    while (!_allowSkip || !_skipTapped)
        co_await WaitForSeconds(PollTime);
    Invoke(std::move(invokeCallback));
    PlayClosing(std::move(finishCallback));
}

void LevelStartInfoUI::OnShowComplete(bool withStartButton)
{
    if (!withStartButton)
    {
        // The flag is set directly instead of through OnSkipClick, so WasSkipped stays false and
        // the speed stays normal.
        CoroutineExecutor::Perform([this] { _skipTapped = true; }, AutoContinueDelay, this);
        return;
    }
    Tweens::Scale(_startButton->Owner(), 1, StartButtonGrowTime)
        .OnComplete(
            [this]
            {
                _startButton->SetEnabled(true);
                _startButtonAnimator->SetEnabled(true);
            });
}

void LevelStartInfoUI::PlayClosing(Action finishCallback)
{
    const auto hideStrip = [this]
    {
        if (_levelPoints->IsEnable())
            _levelPoints->Hide(StripHideTime);
    };
    const auto finish = [this, finishCallback]
    {
        Invoke(finishCallback);
        SetParticlesActive(false);
    };
    _animator->SetTrigger("Continue");
    // The speed comes from the field because the tap may have come before this sequence existed.
    // At a speed of 3 the finish callback runs after about 0.62 s and the end comes after about
    // 0.83 s.
    _sequence = Sequence(this).SetTimeScale(_animationsTimeScale);
    _sequence.InsertCallback(StripHideAt, hideStrip)
        .InsertCallback(FinishAt, finish)
        .InsertCallback(EndAt, [this] { _canvas->SetTakesInput(false); })
        .OnComplete([this] { OnClosed(); });
}

void LevelStartInfoUI::OnClosed()
{
    Hide(true, false);
    // WasSkipped is read at the very end, so a tap during the closing part is counted too. The
    // next StartIntro clears it.
    AnalyticsController::TrackLevelStart(ApplicationController::CurrentLevelsManager()->CurrentLevel(),
                                         Words::HardGameModeController::IsEnable(), WasSkipped);
}

void LevelStartInfoUI::OnSkipClick()
{
    // The exchange lets one tap through per intro; later taps return here.
    if (!std::exchange(_readyForTap, false))
        return;
    WasSkipped = _skipTapped = true;
    // The field serves a closing sequence that is still to be built, and the call on _sequence
    // serves one that is already running.
    _animationsTimeScale = _skipAnimationSpeed;
    _animator->SetSpeed(_skipAnimationSpeed);
    _sequence.SetTimeScale(_skipAnimationSpeed);
    if (_levelPoints->IsEnable())
        _levelPoints->SetTimeScale(_skipAnimationSpeed);
    AnalyticsController::TrackButtonClick(EScreenId::LevelStart, EButtonId::Skip, EAnalyticsFlags::AppMetrica);
}

void LevelStartInfoUI::OnStartButtonClick()
{
    ButtonFeedback::Light();
    // The start button shares the skip path, so it also sets WasSkipped and speeds up the closing
    // part.
    OnSkipClick();
}
} // namespace VELKO::Modes
