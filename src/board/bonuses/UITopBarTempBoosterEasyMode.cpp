/*
 * Slides a panel into the top bar that first counts a run of words toward the bonus and then
 * drains with the bonus's time. Runs come from the letters controller, status and time from the
 * bonus. Both phases share one slider, so a running time bar blocks counts, and a time report ends
 * the count's tween. The screen state keeps Show and Hide from repeating themselves unless they
 * are forced.
 */
#include "board/bonuses/UITopBarTempBoosterEasyMode.h"

#include "app/root/ApplicationController.h"
#include "app/tutorial/TutorialData.h"
#include "board/bonuses/TemporaryBonusesController.h"
#include "board/hints/HintLevels.h"
#include "foundation/helpers/CollectionExtensions.h"
#include "foundation/ui/CanvasGroupAdvancedMethods.h"
#include "puzzle/controller/SelectorLettersController.h"
#include "story/narrative/NarrativeController.h"

namespace VELKO::Board
{
using namespace App;
using Screens::EScreenState;
using Words::SelectorLettersController;

REGISTER_COMPONENT(UITopBarTempBoosterEasyMode);

namespace
{
constexpr float ShowTime = 0.5f;
constexpr float HideTime = 1;
constexpr float CountTime = 0.25f;
/// The counter leaves out the first word of a run, so a shorter run has nothing to count.
constexpr int ShortestCountedRun = 2;
} // namespace

void UITopBarTempBoosterEasyMode::Show(bool animated, bool force, Action callback)
{
    const auto level = SelectorLettersController::Instance();
    if (!_bonusItem || !level || level->IsAllCompleted() || (IsShown() && !force))
        return;
    SetScreenState(EScreenState::OPENING);
    // A closing sequence left running would deactivate the panel while it is being opened.
    _panelSequence.Kill();
    _progressSequence.Kill();

    const bool isOn = _bonusItem->IsEnable();
    _progressValueSlider->SetValue(isOn ? _bonusItem->CurrentProgress() : 0);
    ShowTimeLabel(isOn);
    if (!isOn)
    {
        // The first word is left out of the total as well: a bonus that needs 5 words starts at
        // "0/4".
        _countText->SetText(fmt::format("0/{}", _bonusItem->WordsCountForActivate() - 1));
        CheckTutorial();
    }

    CanvasGroupAdvancedMethods::Show(_canvasGroup, false);
    _rectTransform->SetActive(true);
    _panelSequence = Sequence(this)
                         .Append(Tweens::AnchorPos(_rectTransform, _showPos, ShowTime))
                         .AppendCallback([this] { SetScreenState(EScreenState::OPEN); })
                         .AppendCallback(std::move(callback));
    if (!animated)
        _panelSequence.Complete();
}

void UITopBarTempBoosterEasyMode::Hide(bool animated, bool force, Action callback)
{
    // Comes before the early return, because UpdateCount ignores runs for as long as the bar is
    // running.
    _timeBar.Stop();
    if (!IsShown() && !force)
        return;
    SetScreenState(EScreenState::CLOSING);
    _panelSequence.Kill();
    _progressSequence.Kill();

    const auto close = [this]
    {
        CanvasGroupAdvancedMethods::Hide(_canvasGroup, false);
        _rectTransform->SetActive(false);
        SetScreenState(EScreenState::CLOSE);
    };
    _panelSequence = Sequence(this)
                         .Append(Tweens::AnchorPos(_rectTransform, _hidePos, HideTime))
                         .AppendCallback(close)
                         .AppendCallback(std::move(callback));
    // An inactive panel has no visible slide to wait for, so it is closed at once.
    if (!animated || !_rectTransform->ActiveSelf())
        _panelSequence.Complete();
}

void UITopBarTempBoosterEasyMode::UpdateCount(int currentCount, int needCount, bool animated)
{
    // While the bonus's time drains, the slider belongs to the bar.
    if (_timeBar.IsRunning())
        return;
    _progressSequence.Kill();
    // Kept in a member so that the callback of a Show uses the latest run, not the one that opened
    // the panel.
    _currentCount = currentCount;
    // A run of 0 or 1 also lands here, so a broken run takes the panel away.
    if (currentCount < ShortestCountedRun || needCount < ShortestCountedRun)
        return Hide(animated);
    // The count is filled in after the panel has slid in, by calling this method again.
    if (!IsShown())
        return Show(animated, false, [this, needCount, animated] { UpdateCount(_currentCount, needCount, animated); });

    // A run of 3 with 5 needed gives 2 / 4 = 0.5 and the text "2/4". The check above keeps the
    // divisor at 1 or more.
    const float progress = static_cast<float>(currentCount - 1) / static_cast<float>(needCount - 1);
    _countText->SetText(fmt::format("{}/{}", currentCount - 1, needCount - 1));
    if (animated)
        _progressSequence = Sequence(this).Append(Tweens::Value(_progressValueSlider, progress, CountTime));
    else
        _progressValueSlider->SetValue(progress);
}

void UITopBarTempBoosterEasyMode::SetScreenState(EScreenState state)
{
    _screenState = state;
    onChangeScreenState(state);
}

bool UITopBarTempBoosterEasyMode::IsShown() const
{
    // OPENING counts as shown, so a second Show does not restart the slide.
    return _screenState == EScreenState::OPEN || _screenState == EScreenState::OPENING;
}

void UITopBarTempBoosterEasyMode::ShowTimeLabel(bool isTime)
{
    _modeText->Owner()->SetActive(isTime);
    _countText->Owner()->SetActive(!isTime);
}

void UITopBarTempBoosterEasyMode::CheckTutorial() const
{
    // Asking also marks the step as done, so the explanation appears once.
    if (TutorialData::TakeTutorialStep(ETutorialStep::Level_Words_Combo_For_Easy))
        Story::NarrativeController::ShowTutorialTutorialWordsComboForEasy(_bonusItem->BonusTimeLength(), nullptr);
}

void UITopBarTempBoosterEasyMode::OnChangeStatus(bool active)
{
    if (active)
        Show();
    else
        Hide();
}

void UITopBarTempBoosterEasyMode::OnChangeTimer(float seconds, int total)
{
    // The first report starts the bar; later ones are ignored while it drains by itself.
    if (_timeBar.IsRunning())
        return;
    _progressSequence.Kill();
    // When the bonus starts with the counter already on screen, Show does nothing, and it is this
    // call that swaps the count for the mode label.
    ShowTimeLabel(true);
    _timeBar.Start(this, _progressValueSlider, _progressAnimationCurve, seconds, total);
}

void UITopBarTempBoosterEasyMode::OnStreakWordsUpdate(int run)
{
    // Only where the run can switch the bonus on: elsewhere it would count past its end and explain a mode that
    // never comes.
    if (!_bonusItem || _bonusItem->IsEnable() || !_bonusItem->CanActivateBonus(HintLevels::Current()))
        return;
    const int need = _bonusItem->WordsCountForActivate();
    const int wordsLeft = Count(SelectorLettersController::Instance()->GetNonCompletedWordsStatus());
    // A closed panel opens only if enough words are left to finish the run: with 5 needed and a
    // run of 2, at least 3. A panel that is not closed is updated in any case, so it can also
    // follow the run's end.
    if (wordsLeft >= need - run || _screenState != EScreenState::CLOSE)
        UpdateCount(run, need, true);
}

void UITopBarTempBoosterEasyMode::Bind(Fields& fields)
{
    fields.Optional("bonusType", _bonusType);
    fields.Required("panel", _rectTransform);
    fields.Required("canvasGroup", _canvasGroup);
    fields.Required("hidePos", _hidePos);
    fields.Required("showPos", _showPos);
    fields.Required("modeText", _modeText);
    fields.Required("countText", _countText);
    fields.Optional("progressAnimationCurve", _progressAnimationCurve);
    fields.Required("progressValueSlider", _progressValueSlider);
}

void UITopBarTempBoosterEasyMode::OnCreate()
{
    SceneSingleton::OnCreate();
    if (!IsInstance())
        return;
    // Forced, so that the panel starts hidden whatever its state.
    Hide(false, true);
    const auto level = SelectorLettersController::Instance();
    // Without a level the panel stays hidden and _bonusItem is not set, which Show and
    // OnStreakWordsUpdate check for.
    if (!ApplicationController::CurrentLevelsManager() || !level)
        return;

    _bonusItem = TemporaryBonusesController::Instance()->GetBonus(_bonusType);
    _bonusItem->onChangeStatus.Add(this, &UITopBarTempBoosterEasyMode::OnChangeStatus);
    _bonusItem->onChangeTimer.Add(this, &UITopBarTempBoosterEasyMode::OnChangeTimer);
    _bonusItem->onPauseStatus.Add(this, &UITopBarTempBoosterEasyMode::OnPauseStatus);
    level->onStreakWordsUpdate.Add(this, &UITopBarTempBoosterEasyMode::OnStreakWordsUpdate);
    // Hides the panel even if the bonus is still on.
    level->onLevelEnd.Add(this, [this](Levels::LevelItem*, bool) { Hide(true, true); });
    // A bonus carried over from an earlier level raised its status event before this object
    // subscribed, so the panel has to ask for it here.
    level->onInitialized.Add(this,
                             [this]
                             {
                                 if (_bonusItem && _bonusItem->IsEnable())
                                     Show();
                             });
}
} // namespace VELKO::Board
