/*
 * Runs the helper character's timed hint, with its state split between saved preferences and two
 * tasks. A grant enters through AddCasperHint, which hands it to the scene's manager or only
 * stores it. Banked seconds wait in WaitForTap until ForceActivateCasper turns them into a
 * CasperHintEnable event, whose handler starts RunHint. When the time is up, RunHint sends
 * CasperHintDisable, which leads to StopHint. StopHint leaves the saved times alone, so
 * OnLevelStart can resume a run that a level's end cut off.
 */
#include "board/hints/CasperHintManager.h"

#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/tutorial/TutorialData.h"
#include "board/hints/HintLevels.h"
#include "foundation/state/GameStateController.h"
#include "foundation/timers/StoredTime.h"
#include "foundation/ui/ButtonFeedback.h"
#include "foundation/ui/CanvasGroupAdvancedMethods.h"
#include "puzzle/controller/SelectorLettersController.h"
#include "story/narrative/NarrativeController.h"

namespace VELKO::Board
{
using namespace App;
using Screens::EScreenState;

REGISTER_COMPONENT(CasperHintManager);

namespace
{
/// How long banked time waits for a tap, in seconds.
constexpr int DelayBeforeActivateTime = 30;
constexpr float FadeTime = 0.5f;
constexpr float MoveTime = 0.5f;
// Stands for no saved time. Being the earliest date, it also fails a test such as SavedDieTime() >
// now without a check of its own.
constexpr DateTime Never = DateTime::MinValue();

void SetSavedGetTime(DateTime time)
{
    PlayerPrefsManager::SetDateTime(EPlayerPrefsKey::casper_get_time, time, EPrefsScope::Global);
}

void SetSavedHasTime(int seconds)
{
    PlayerPrefsManager::SetInt(EPlayerPrefsKey::casper_has_time, seconds, EPrefsScope::Global);
}

/// Also keeps how long the hint then had to run, which is the most it can have left.
void SetSavedDieTime(DateTime time)
{
    // Rounded up, so that the end itself is never beyond it.
    const double seconds =
        std::clamp(std::ceil((time - Clock::Now()).TotalSeconds()), 0.0, double(std::numeric_limits<int>::max()));
    // An end in the past, Never included, is stored as 0. The upper bound of the clamp keeps the
    // cast to int within range.
    PlayerPrefsManager::SetInt(EPlayerPrefsKey::casper_run_time, static_cast<int>(seconds), EPrefsScope::Global, false);
    PlayerPrefsManager::SetDateTime(EPlayerPrefsKey::casper_die_time, time, EPrefsScope::Global);
}

// Empties the bank and returns what it held. The start of the wait is cleared with it, so that the
// next grant gets a full wait of its own.
int TakeBankedSeconds()
{
    const int seconds = CasperHintManager::SavedHasTime();
    SetSavedGetTime(Never);
    SetSavedHasTime(0);
    return seconds;
}

bool HasTapWaitExpired()
{
    const DateTime now = Clock::Now();
    return StoredTime::EndFrom(CasperHintManager::SavedGetTime(), TimeSpan::FromSeconds(DelayBeforeActivateTime), now,
                               "casper_get_time") <= now;
}
} // namespace

DateTime CasperHintManager::SavedGetTime()
{
    return PlayerPrefsManager::GetDateTime(EPlayerPrefsKey::casper_get_time, Never, EPrefsScope::Global);
}

int CasperHintManager::SavedHasTime()
{
    return PlayerPrefsManager::GetInt(EPlayerPrefsKey::casper_has_time, 0, EPrefsScope::Global);
}

DateTime CasperHintManager::SavedDieTime()
{
    const DateTime end = PlayerPrefsManager::GetDateTime(EPlayerPrefsKey::casper_die_time, Never, EPrefsScope::Global);
    // An end stored before its length was kept is taken as it stands.
    if (!PlayerPrefsManager::HasKey(EPlayerPrefsKey::casper_run_time, EPrefsScope::Global))
        return end;
    const int seconds = PlayerPrefsManager::GetInt(EPlayerPrefsKey::casper_run_time, 0, EPrefsScope::Global);
    // The bound handed over is now plus the saved length: with 60 saved, an end more than a minute
    // away is beyond it.
    return StoredTime::End(end, Clock::Now().AddSeconds(seconds), "casper_die_time", SetSavedDieTime);
}

// Works without a manager in the scene. A manager switched off by LevelEnd, or a level that is not
// regular, also sends the grant to storage.
void CasperHintManager::AddCasperHint(int seconds)
{
    LastCasperRewardTime = Clock::Now();
    const auto manager = Instance();
    if (manager && manager->IsEnabled() && HintLevels::IsRegular(HintLevels::Current()))
        manager->AddCasperTime(seconds);
    else
        StoreForLater(seconds);

    if (TutorialData::TakeTutorialStep(ETutorialStep::Casper_First))
        Story::NarrativeController::ShowTutorialFirstCasper();
}

// Saves a grant without starting a task. If a run is still going by the clock, its end moves by
// the grant and the bank together: 40 seconds left, 20 banked and 60 granted make 120.
void CasperHintManager::StoreForLater(int seconds)
{
    if (SavedDieTime() > Clock::Now())
        return SetSavedDieTime(SavedDieTime().AddSeconds(seconds + TakeBankedSeconds()));
    // Only a grant into an empty bank starts the wait. Later ones share it, so they do not push
    // the activation back.
    if (SavedHasTime() == 0)
        SetSavedGetTime(Clock::Now());
    SetSavedHasTime(SavedHasTime() + seconds);
    SetSavedDieTime(Never);
}

void CasperHintManager::AddCasperTime(int seconds)
{
    if (IsActive())
    {
        // RunHint sleeps between its checks, so _dieTime may have just passed while the task still
        // runs. Counting from now then keeps the grant whole.
        _dieTime = std::max(_dieTime, Clock::Now()).AddSeconds(seconds);
        return SetSavedDieTime(_dieTime);
    }
    SetSavedHasTime(SavedHasTime() + seconds);
    // A wait in progress needs no restart, as the whole bank is taken when it ends.
    if (_waitTask)
        return;
    if (SavedGetTime() == Never)
        SetSavedGetTime(Clock::Now());
    _waitTask = StartTask(WaitForTap());
}

void CasperHintManager::OnGameEventHandler(EGameAction action, const ActionData& data)
{
    if (action == EGameAction::LevelStart)
        OnLevelStart();
    else if (action == EGameAction::CasperHintEnable)
        OnHintEnable(data.As<int>().value_or(0));
    else if (action == EGameAction::CasperHintDisable)
        StopHint();
    else if (action == EGameAction::LevelEnd)
    {
        StopHint();
        SetEnabled(false);
    }
}

void CasperHintManager::OnLevelStart()
{
    // Empties both task handles, so the saved times alone decide what happens next, and
    // OnHintEnable is free to start a new run.
    StopHint();
    SetEnabled(HintLevels::IsRegular(HintLevels::Current()));
    if (!IsEnabled())
        return;

    const DateTime now = Clock::Now();
    // Banked time joins a run that is still going, or starts one if its wait ran out in the
    // meantime. With 20 seconds left and 60 banked the end is 80 seconds from now; with none left
    // it is 60.
    if (SavedHasTime() > 0 && (SavedDieTime() > now || HasTapWaitExpired()))
        SetSavedDieTime(std::max(SavedDieTime(), now).AddSeconds(TakeBankedSeconds()));
    if (SavedDieTime() > now)
        GameEventsManager::LogActionHandler(EGameAction::CasperHintEnable,
                                            static_cast<int>((SavedDieTime() - now).TotalSeconds()));
    else if (SavedHasTime() > 0)
        _waitTask = StartTask(WaitForTap());
}

// During a run or a wait the seconds count as a further grant; otherwise they are the length of a
// new run.
void CasperHintManager::OnHintEnable(int seconds)
{
    if (IsActive() || _waitTask)
        AddCasperTime(seconds);
    else
        _hintTask = StartTask(RunHint(seconds));
}

// The button goes off in both cases, so WaitForTap has to switch it on after this call.
void CasperHintManager::SetPresent(bool present)
{
    _mainCanvas->SetEnabled(present);
    _caspeItem->SetActive(present);
    _activateButton->Owner()->SetActive(false);
}

Task CasperHintManager::WaitForTap()
{
    SetPresent(true);
    _activateButton->Owner()->SetActive(true);
    CanvasGroupAdvancedMethods::Hide(_timerCanvasGroup, false);
    // Measured from the saved start and not from the start of this task: a wait resumed after 10
    // seconds has 20 to go.
    while (!HasTapWaitExpired())
        co_await WaitForSeconds(1);
    ForceActivateCasper();
}

void CasperHintManager::OnActivateButtonClick()
{
    if (IsActive())
        return;
    ButtonFeedback::Medium();
    ForceActivateCasper();
}

void CasperHintManager::ForceActivateCasper()
{
    if (IsActive())
        return;
    // Must come before the event, because OnHintEnable banks the seconds again while _waitTask is
    // set.
    std::exchange(_waitTask, {}).Stop();
    // A grant may come before the level's start has resumed the time that is still running.
    const int running = static_cast<int>(std::max(0.0, (SavedDieTime() - Clock::Now()).TotalSeconds()));
    GameEventsManager::LogActionHandler(EGameAction::CasperHintEnable, running + TakeBankedSeconds());
}

// Counts down to _dieTime, which is read afresh on each pass so that AddCasperTime can extend the
// run while it goes on.
Task CasperHintManager::RunHint(int seconds)
{
    constexpr float step = 0.25f;

    _delayTime = RemoteConfigValues::casper_hint_idle_delay();
    _dieTime = Clock::Now().AddSeconds(seconds);
    // The first letter comes after one full delay, not at once.
    _hintTime = Clock::Now().AddSeconds(_delayTime);
    SetSavedDieTime(_dieTime);
    SetPresent(true);
    CanvasGroupAdvancedMethods::Show(_timerCanvasGroup, FadeTime, false);
    _timerText->Owner()->SetActive(true);

    while (_dieTime > Clock::Now())
    {
        if (_hintTime <= Clock::Now())
        {
            ShowGhostLetter();
            _hintTime = Clock::Now().AddSeconds(_delayTime);
        }
        _timerText->SetText(fmt::format("{:.0f}", (_dieTime - Clock::Now()).TotalSeconds()));
        co_await WaitForSeconds(step);
    }
    _timerText->Owner()->SetActive(false);
    PlayerPrefsManager::DeleteKey(EPlayerPrefsKey::casper_die_time, EPrefsScope::Global);
    // StopHint, reached through this event, hides the character and empties _hintTask.
    GameEventsManager::LogActionHandler(EGameAction::CasperHintDisable);
}

void CasperHintManager::ShowGhostLetter()
{
    const auto level = Words::SelectorLettersController::Instance();
    if (!level || !GameStateController::Instance()->InGame)
        return;
    // The character fades out in the first callback and back in with the second.
    level->HintRandomClosedLetter(
        Guarded(this, [this](UILetterCell*) { CanvasGroupAdvancedMethods::Hide(_mainCanvasGroup, FadeTime, false); }),
        Guarded(this, [this] { CanvasGroupAdvancedMethods::Show(_mainCanvasGroup, FadeTime, false); }));
}

// Ends what is on screen but not the saved time, which goes on by the clock.
void CasperHintManager::StopHint()
{
    SetPresent(false);
    std::exchange(_hintTask, {}).Stop();
    std::exchange(_waitTask, {}).Stop();
}

void CasperHintManager::OnChangeEasyProgressState(EScreenState state)
{
    const bool isMoving = state == EScreenState::OPENING || state == EScreenState::CLOSING;
    // OPENING and OPEN share the bottom position, all other states the default one. OPENING starts
    // the slide, and OPEN then finds the target unchanged and lets it finish.
    MoveTo(isMoving, state != EScreenState::OPEN && state != EScreenState::OPENING);
}

void CasperHintManager::MoveTo(bool animated, bool defaultPosition)
{
    if (std::exchange(_lastPositionIsDefault, defaultPosition) == defaultPosition)
        return;
    const Vec2 position = defaultPosition ? _defaultPosition : _bottomPosition;
    // A slide still in progress would go on writing its own position over the new one.
    Tweens::Kill(_mainRectTransform);
    if (animated)
        Tweens::AnchorPos(_mainRectTransform, position, MoveTime);
    else
        _mainRectTransform->SetAnchoredPosition(position);
}

void CasperHintManager::Bind(Fields& fields)
{
    fields.Required("mainCanvas", _mainCanvas);
    fields.Required("mainRect", _mainRectTransform);
    fields.Required("mainCanvasGroup", _mainCanvasGroup);
    fields.Required("character", _caspeItem);
    fields.Required("timerText", _timerText);
    fields.Required("timerCanvasGroup", _timerCanvasGroup);
    fields.Required("activateButton", _activateButton);
    fields.Optional("defaultPosition", _defaultPosition);
    fields.Optional("bottomPosition", _bottomPosition);
}

void CasperHintManager::Start()
{
    // A grant may have begun the wait before Start; hiding the character then would take away the
    // button to tap.
    if (!_waitTask)
        SetPresent(false);
    _activateButton->onClick.Add(this, &CasperHintManager::OnActivateButtonClick);
    if (HintLevels::IsRegular(HintLevels::Current()))
        GameEventsManager::onHappenedSceneAction.Add(this, &CasperHintManager::OnGameEventHandler);
}
} // namespace VELKO::Board
