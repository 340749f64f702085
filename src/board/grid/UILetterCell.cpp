/*
 * Draws one cell of the board and keeps its state: closed, showing a ghost letter, or open, with
 * or without a sweet letter. Initialize closes the cell; OpenLetterCell opens it and picks one of
 * four ways to show the letter, which share _letterSequence, so each kills the one before. A ghost
 * letter has its own sequence but uses the same letter and tile images, so it has to be stopped
 * before an opening. An open sweet letter gets a button, and pressing it flies the letter to the
 * extra words bar and then collects it.
 */
#include "board/grid/UILetterCell.h"

#include "app/sound/SoundManager.h"
#include "app/sprites/SpriteDataConfigs.h"
#include "app/tutorial/TutorialData.h"
#include "board/extra_words/UIExtraWordsProgressController.h"
#include "board/hud/UIFlyingLettersController.h"
#include "board/items/BaseLetterCellItem.h"
#include "foundation/tasks/CoroutineExecutor.h"
#include "foundation/tutorial/UITutorialFingerController.h"
#include "puzzle/controller/SelectorLettersController.h"
#include "rewards/weekly_phrases/WeeklyPhrasesController.h"
#include "screens/top_bar/TopBarAchievementButtonUI.h"
#include "screens/top_bar/TopBarUIManager.h"
#include "screens/top_bar/UILeaderboardScoreViewer.h"
#include "services/analytics/AnalyticsController.h"
#include "services/backend/PlayFabController.h"
#include "story/narrative/NarrativeController.h"

namespace VELKO::Board
{
using namespace App;
using Rewards::WeeklyPhrasesController;

REGISTER_COMPONENT(UILetterCell);

namespace
{
constexpr float Frame = 1 / 60.f;

constexpr float FlashInTime = 0.25f;
constexpr float FlashOutTime = 0.15f;
constexpr float LetterFadeTime = 0.1f;
constexpr float PopScale = 1.6f;
constexpr float PopTime = 0.3f;
constexpr float ReboundScale = 1.3f;
constexpr float ReboundTime = 0.1f;
constexpr float SettleTime = 11 * Frame;
constexpr float StarsOnTime = 17 * Frame;
// Equal to PopTime + ReboundTime + SettleTime, since 0.3 + 0.1 + 11/60 is 35/60 of a second. The
// stars go out just as the letter comes to rest, so these times have to change together.
constexpr float StarsOffTime = 35 * Frame;
constexpr float TileStartScale = 0.5f;
constexpr float SweetFlashInTime = 4 * Frame;
constexpr float SweetFlashOutTime = 20 * Frame;

constexpr float GhostFadeTime = 0.5f;
constexpr float SelectionFadeTime = 0.5f;
// Has to be odd. The passes run to 0, back to 1 and so on, so the ninth ends at 0, while an even
// number would leave the overlay lit.
constexpr int BlinkLoops = 9;
constexpr float TutorFingerDelay = 1;
constexpr float SweetFlightTime = 0.75f;
// The landing sound is due 0.65 seconds into the flight, a tenth of a second before the letter
// arrives.
constexpr float SweetLandingSoundDelay = SweetFlightTime - 0.1f;

// Accepts null, so that the parts bound as optional need no test at each use.
void SetActive(GameObject* optionalPart, bool active)
{
    if (optionalPart)
        optionalPart->SetActive(active);
}

// The result can be null. It is asked for only when the cell is sweet, and it is fetched anew each
// time because its flags change as the letter is opened and collected.
auto MarkedCell()
{
    return WeeklyPhrasesController::Instance()->WeeklyPhraseLetterCell();
}

// Runs when the letter has arrived, or at once if it cannot fly. The letter counts for the phrase
// even without a progress bar; only the score display needs the bar, as the place to start from.
void CollectSweetLetter(char16_t letter)
{
    const auto progressBar = UIExtraWordsProgressController::Instance();
    if (progressBar)
        progressBar->OnLetterCameInto();
    if (const auto phrases = WeeklyPhrasesController::Instance())
        phrases->AddCompleteLetter(letter, true, true);

    int score = 0;
    // The tests run in this order because score is filled by TryGetLeaderboardScore and means
    // something only after that call has succeeded. A score of 0 or less is not shown.
    if (!progressBar || !Screens::UILeaderboardScoreViewer::CanShow() ||
        !Services::PlayFabController::TryGetLeaderboardScore(EGameAction::WeeklyPhrase_LetterCollect, score) ||
        score <= 0)
        return;
    const GameObject* target =
        Screens::TopBarUIManager::Instance()->AchievementsButton()->AchievementsTargetTransform();
    Screens::UILeaderboardScoreViewer::Instance()->Show(progressBar->Owner(), target, ELayoutAlign::Center,
                                                        ELayoutAlign::Right, score);
}
} // namespace

void UILetterCell::Bind(Fields& fields)
{
    fields.Required("backgroundImage", _backgroundImage);
    fields.Required("openTileImage", _openTileImage);
    fields.Required("letterImage", _letterImage);
    fields.Required("lightImage", _lightImage);
    fields.Required("blinkCanvasGroup", _blinkCanvasGroup);
    fields.Required("specialItemsPanel", _specialItemsPanel);
    fields.Optional("cellButton", _cellButton);
    fields.Optional("selectCellEffect", _selectCellEffect);
    fields.Optional("selectLetterCellEffect", _selectLetterCellEffect);
    fields.Optional("selectCellCanvasGroup", _selectCellCanvasGroup);
    fields.Optional("bufParticles", _bufParticles);
    fields.Optional("starsParticles", _starsParticles);
    fields.Optional("sweetLetterButton", _sweetLetterButton);
}

void UILetterCell::OnCreate()
{
    if (_cellButton)
        _cellButton->onClick.Add(this, &UILetterCell::OnSelectLetterCellButtonClick);
    if (_sweetLetterButton)
        _sweetLetterButton->onClick.Add(this, &UILetterCell::OnSweetLetterButtonClick);
}

// Leaves the cell closed and without a background, and such a cell cannot be picked with a
// booster. If a ghost letter is showing, ResetEffects ends it and its waiting callback is run.
void UILetterCell::Initialize()
{
    _letterSequence.Kill();
    _currentLetter.reset();
    _letterImage->SetEnabled(false);
    _backgroundImage->SetEnabled(false);
    _openTileImage->SetEnabled(false);
    ResetEffects();
    DisableSpecialItem();
    _isOpened = false;
    _isSweet = false;
    _isSweetLetterTaken = false;
    if (_sweetLetterButton)
        _sweetLetterButton->Owner()->SetActive(false);
}

void UILetterCell::Initialize(const Levels::LevelItem*, bool sweetLetter)
{
    Initialize();
    // Set after the plain Initialize, which clears it.
    _isSweet = sweetLetter;
    _backgroundImage->SetEnabled(true);
}

// For the direct parent the local position is already the answer; for any other target the way
// leads through the world position.
Vec2 UILetterCell::GetLocalPosition(const GameObject* target) const
{
    return target == Owner()->Parent() ? Owner()->LocalPosition() : target->InverseTransformPoint(Owner()->Position());
}

void UILetterCell::OpenLetterCell(char16_t letter, bool appear, bool openEffect, CellCallback callback)
{
    // Comes first, because stopping a ghost switches off the letter and tile images that the
    // opening is about to show.
    StopHintLetterCell();
    const bool wasOpened = std::exchange(_isOpened, true);
    SetLetterCell(letter, 1);

    // Read before CheckSweetLetterOpen below marks the weekly letter as open. That way the extra
    // animation plays at its first opening, and later calls find Open set and take an ordinary
    // one.
    const auto marked = _isSweet ? MarkedCell() : nullptr;
    if (!appear)
        PlayOpenStateAnimation();
    else if (marked && !marked->Open && !marked->Skipped)
        PlayOpenExtraAnimation();
    else if (openEffect)
        PlayOpenAnimation();
    else
        PlayAlreadyExistAnimation();
    // The tile pops up only when a closed cell opens visibly; on a replay it just stays in place.
    ShowOpenTile(appear && !wasOpened);

    // The callback of a special item is taken out before it is called, so replaying the animation
    // of an open cell does not trigger it again.
    Invoke(std::exchange(_openCellCallback, nullptr), this);
    if (callback)
        CoroutineExecutor::Perform([this, callback] { callback(this); }, 0, this);
    DeactivateBoosterSelector();
    CheckSweetLetterOpen();
}

// Also used for the ghost letter, with an opacity of 0, so a set _currentLetter does not mean that
// the cell is open; only _isOpened tells that. The scale is put back to 1 because an interrupted
// pop may have left the letter larger.
void UILetterCell::SetLetterCell(char16_t letter, float opacity)
{
    _currentLetter = letter;
    _letterImage->Owner()->SetLocalScale(1);
    _letterImage->SetSprite(SpriteDataConfigs::Instance()->GetLetterSprite(letter, HasSweetLetterToCollect()));
    _letterImage->SetAlpha(opacity);
    _letterImage->SetEnabled(true);
}

void UILetterCell::ShowOpenTile(bool animated)
{
    _openTileImage->SetEnabled(true);
    // A ghost fades this same tile, so its opacity has to be restored.
    _openTileImage->SetAlpha(1);
    if (!animated)
        return;
    _openTileImage->Owner()->SetLocalScale(TileStartScale);
    Tweens::Scale(_openTileImage->Owner(), 1, PopTime).SetEase(Ease::OutBack);
}

// Leaves the letter invisible. Whoever calls this for an open cell has to bring it back, by
// setting its alpha to 1 or by fading it in.
void UILetterCell::ResetEffects()
{
    SetActive(_bufParticles, false);
    SetActive(_starsParticles, false);
    _lightImage->SetEnabled(false);
    _letterImage->SetAlpha(0);
    _letterImage->Owner()->SetLocalScale(1);
    StopHintLetterCell();
}

// Makes a fresh sequence for the caller to fill. ResetEffects clears what an interrupted animation
// left switched on, and OnComplete switches the effects off after one that runs to its end.
void UILetterCell::BeginAnimation()
{
    _letterSequence.Kill();
    ResetEffects();
    _lightImage->SetEnabled(true);
    _lightImage->SetAlpha(0);
    _letterSequence = Sequence(this).OnComplete(
        [this]
        {
            _lightImage->SetEnabled(false);
            SetActive(_starsParticles, false);
            SetActive(_bufParticles, false);
        });
}

void UILetterCell::PlayOpenStateAnimation()
{
    _letterSequence.Kill();
    ResetEffects();
    _letterImage->SetAlpha(1);
}

// The light is full at 0.25 seconds and gone at 0.4. Meanwhile the letter grows to 1.6 by 0.3,
// falls to 1.3 by 0.4 and settles at 1 at about 0.58.
void UILetterCell::PlayAlreadyExistAnimation()
{
    BeginAnimation();
    GameObject* letter = _letterImage->Owner();
    _letterSequence.Insert(0, Tweens::Fade(_lightImage, 1, FlashInTime))
        .Insert(FlashInTime, Tweens::Fade(_lightImage, 0, FlashOutTime))
        .Insert(0, Tweens::Fade(_letterImage, 1, LetterFadeTime))
        .Insert(0, Tweens::Scale(letter, PopScale, PopTime))
        .Insert(PopTime, Tweens::Scale(letter, ReboundScale, ReboundTime))
        .Insert(PopTime + ReboundTime, Tweens::Scale(letter, 1, SettleTime));
}

void UILetterCell::PlayOpenAnimation()
{
    PlayAlreadyExistAnimation();
    // Added to the sequence that the call above has just built, so the stars follow the same clock
    // as the letter.
    _letterSequence.InsertCallback(StarsOnTime, [this] { SetActive(_starsParticles, true); })
        .InsertCallback(StarsOffTime, [this] { SetActive(_starsParticles, false); });
}

void UILetterCell::PlayOpenExtraAnimation()
{
    BeginAnimation();
    // Switched on after BeginAnimation, which turns the particles off. They go out when the two
    // fades end, 24 frames or 0.4 seconds later.
    SetActive(_bufParticles, true);
    _letterImage->SetAlpha(1);
    _letterSequence.Append(Tweens::Fade(_lightImage, 1, SweetFlashInTime))
        .Append(Tweens::Fade(_lightImage, 0, SweetFlashOutTime));
}

// A ghost that is still showing is ended first, and its callback runs before the new one is
// stored. On an open cell nothing is shown and the new callback is dropped. The given time counts
// between the fades, so a time of 1 makes two seconds.
void UILetterCell::HintLetterCell(char16_t letter, float opacity, float time, Action callback)
{
    StopHintLetterCell();
    if (_isOpened)
        return;
    _finishHintCallback = std::move(callback);
    SetLetterCell(letter, 0);
    // A dark letter needs the light tile under it to be read.
    _openTileImage->SetEnabled(true);
    _openTileImage->SetAlpha(0);
    _hintActive = true;
    _hintSequence = Sequence(this)
                        .Append(Tweens::Fade(_letterImage, opacity, GhostFadeTime))
                        .Join(Tweens::Fade(_openTileImage, opacity, GhostFadeTime))
                        .AppendInterval(time)
                        .Append(Tweens::Fade(_letterImage, 0, GhostFadeTime))
                        .Join(Tweens::Fade(_openTileImage, 0, GhostFadeTime))
                        .OnComplete([this] { StopHintLetterCell(); });
}

void UILetterCell::StopHintLetterCell()
{
    // The flag makes this harmless to call when no ghost is showing. Without it, ResetEffects
    // would switch off the letter and tile of an open cell at each animation.
    if (!std::exchange(_hintActive, false))
        return;
    _hintSequence.Kill();
    _letterImage->SetEnabled(false);
    _openTileImage->SetEnabled(false);
    // The field is emptied before the call, so a callback that starts another ghost does not lose
    // that ghost's own callback.
    Invoke(std::exchange(_finishHintCallback, nullptr));
}

// Adds to the caller's sequence and starts none itself. With a delay of 0.1 and a time of 0.2 the
// overlay appears from 0.1 to 0.3, then fades in nine passes of 0.2 each and is gone at 2.1.
void UILetterCell::BlinkLetterCell(Sequence sequence, float delay, float time)
{
    GameObject* overlay = _blinkCanvasGroup->Owner();
    overlay->SetLocalScale(0);
    overlay->SetActive(true);
    _blinkCanvasGroup->SetAlpha(0);
    sequence.Insert(delay, Tweens::Scale(overlay, 1, time))
        .Insert(delay, Tweens::Fade(_blinkCanvasGroup, 1, time))
        .Insert(delay + time, Tweens::Fade(_blinkCanvasGroup, 0, time).SetLoops(BlinkLoops, LoopType::Yoyo));
}

void UILetterCell::SetSpecialItem(BaseLetterCellItem* item, CellCallback callback)
{
    item->SetParent(_specialItemsPanel, true);
    _openCellCallback = std::move(callback);
}

void UILetterCell::ActivateBoosterSelector(EInventoryItem item, SelectCallback callback)
{
    if (!_cellButton)
        return;
    // Only a closed cell with a visible background can be picked. The others go through the same
    // steps, which switches off a selector left from before.
    const bool canBePicked = Owner()->ActiveSelf() && !_isOpened && _backgroundImage->IsEnabled();
    _cellButton->Owner()->SetActive(canBePicked);
    _cellButton->SetInteractable(canBePicked);
    _clickCallback = std::move(callback);
    _clickInventoryItem = item;
    SetActive(_selectCellEffect, canBePicked);
    SetActive(_selectLetterCellEffect, canBePicked && item == EInventoryItem::LETTER_SELECT);
    // A fade left by DeactivateBoosterSelector ends by switching the button off, so it has to be
    // killed before the button is offered again.
    Tweens::Kill(_selectCellCanvasGroup);
    Tweens::Fade(_selectCellCanvasGroup, canBePicked ? 1 : 0, SelectionFadeTime);
}

// The callback is dropped even if the button is not showing. The button stops taking presses at
// once, but its object stays until the fade of half a second is over, or goes immediately when
// there is no canvas group to fade.
void UILetterCell::DeactivateBoosterSelector()
{
    _clickCallback = nullptr;
    if (!_cellButton || !_cellButton->Owner()->ActiveSelf())
        return;
    _cellButton->SetInteractable(false);
    SetActive(_selectCellEffect, false);
    SetActive(_selectLetterCellEffect, false);
    if (!_selectCellCanvasGroup)
        return _cellButton->Owner()->SetActive(false);
    Tweens::Kill(_selectCellCanvasGroup);
    Tweens::Fade(_selectCellCanvasGroup, 0, SelectionFadeTime)
        .OnComplete([this] { _cellButton->Owner()->SetActive(false); });
}

// A press while the game is paused, or after the letter has opened, does nothing and leaves the
// selector as it is.
void UILetterCell::OnSelectLetterCellButtonClick()
{
    const auto controller = Words::SelectorLettersController::Instance();
    if (!controller || controller->IsPaused() || _isOpened)
        return;
    if (_clickCallback)
    {
        Services::AnalyticsController::TrackButtonClick(EScreenId::Gameplay, EButtonId::Letter);
        Invoke(_clickCallback, this, _clickInventoryItem);
    }
    DeactivateBoosterSelector();
}

// The cell's own flag answers from the moment of the press, while the letter may still be flying
// and not yet be marked as collected.
bool UILetterCell::HasSweetLetterToCollect() const
{
    const auto marked = _isSweet && !_isSweetLetterTaken ? MarkedCell() : nullptr;
    return marked && !marked->Skipped && !marked->Collect;
}

// Runs at each opening, also when a saved board is restored, so a letter that was opened but not
// collected gets its button back.
void UILetterCell::CheckSweetLetterOpen()
{
    if (!_isSweet || !WeeklyPhrasesController::Instance()->IsActive() || !MarkedCell())
        return;
    if (!MarkedCell()->Open)
        WeeklyPhrasesController::Instance()->SetWeeklyPhraseLetterCellAsOpen(true);
    if (_sweetLetterButton && HasSweetLetterToCollect())
        _sweetLetterButton->Owner()->SetActive(true);
}

// The story is shown with the first finger only, and its step is finished before it starts. The
// step for clicking the letter is a separate one, finished through the callback.
void UILetterCell::SetTutorFinger(UITutorialFingerController* finger, FingerCallback callback)
{
    _tutorialFingerController = finger;
    _clickSweetCallback = std::move(callback);
    finger->Owner()->Stretch();
    finger->Show(true, EFingerGesture::Click, TutorFingerDelay);
    if (TutorialData::IsDoneTutorialStep(ETutorialStep::WeeklyPhrases_First_Letter))
        return;
    TutorialData::FinishTutorialStep(ETutorialStep::WeeklyPhrases_First_Letter);
    Story::NarrativeController::ShowTutorialWeeklyPhraseFirstLetter();
}

void UILetterCell::HideTutorFinger(bool animated)
{
    if (_tutorialFingerController)
        _tutorialFingerController->HideFinger(!animated);
    _clickSweetCallback = nullptr;
}

void UILetterCell::OnSweetLetterButtonClick()
{
    // Hidden before anything else, so that a second press cannot collect the letter twice.
    _sweetLetterButton->Owner()->SetActive(false);
    // Has to come before HideTutorFinger, which drops the callback.
    Invoke(_clickSweetCallback, _tutorialFingerController.Get(), true);
    HideTutorFinger(true);
    if (!_currentLetter)
        return;

    _isSweetLetterTaken = true;
    GameEventsManager::LogActionHandler(EGameAction::WeeklyPhrase_LetterCollect);
    // A copy, because the cell may have been reset or given another letter by the time the flight
    // ends.
    const char16_t letter = *_currentLetter;
    const auto showPlainLetter = [this, letter]
    { _letterImage->SetSprite(SpriteDataConfigs::Instance()->GetLetterSprite(letter, false)); };
    // The flight needs both: one controller moves the letter and the other is its target. If
    // either is absent, the letter turns plain and is collected at once.
    if (UIFlyingLettersController::Instance() && UIExtraWordsProgressController::Instance())
        return FlyLetterToExtra(showPlainLetter, [letter] { CollectSweetLetter(letter); });
    showPlainLetter();
    CollectSweetLetter(letter);
}

void UILetterCell::FlyLetterToExtra(Action flyCallback, Action finishCallback)
{
    SoundManager::PlaySound(ESound::word_extra);
    const auto onStart = [flyCallback]
    {
        SoundManager::PlaySound(ESound::word_extra_letter, SoundManager::FromTable, SweetLandingSoundDelay);
        Invoke(flyCallback);
    };
    const Vec2 target = UIExtraWordsProgressController::Instance()->Owner()->Position();
    // The sprite is read here, before onStart runs, so the sweet letter flies away while the cell
    // is left with the plain one.
    UIFlyingLettersController::Instance()->PlayFly(_letterImage->Owner(), _letterImage->GetSprite(),
                                                   EFlyingLetterType::SWEET, target, SweetFlightTime, true, onStart,
                                                   std::move(finishCallback));
}
} // namespace VELKO::Board
