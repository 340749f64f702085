/*
 * Draws the weekly phrase as rows of letter cells and puts a reward chest in its place once the
 * reward is taken. Initialize gets the lines from WeeklyPhrasesController and fills pooled rows,
 * which take their cells from one pool shared between them; CheckState then sets the texts, the
 * timer and the chest. A click on the reward button marks the reward as taken, plays the chest
 * popup and returns to CheckState when the popup is done. The phrase's state lives in the
 * controller, so CheckState can be run again after a change.
 */
#include "rewards/weekly_phrases/UIWeeklyPhrases.h"

#include "app/sprites/SpriteDataConfigs.h"
#include "foundation/timers/BaseUITimerText.h"
#include "foundation/ui/CanvasGroupAdvancedMethods.h"
#include "rewards/balance/BalanceConfigs.h"
#include "rewards/chests/ChestController.h"
#include "rewards/chests/UIChestOpenScreen.h"
#include "rewards/granting/RewardModel.h"
#include "rewards/weekly_phrases/WeeklyPhrasesController.h"
#include "screens/extra_words/UIExtraWordsScreen.h"
#include "services/analytics/AnalyticsController.h"

namespace VELKO::Rewards
{
REGISTER_COMPONENT(UIWeeklyPhraseLetterCell);
REGISTER_COMPONENT(UIWeeklyPhraseWordRow);
REGISTER_COMPONENT(UIWeeklyPhrases);

namespace
{
/// Null without a phrase, and with a log line when its reward is missing.
std::shared_ptr<RewardModel> PhraseReward()
{
    const auto phrase = WeeklyPhrasesController::Instance()->WeeklyPhraseItem();
    const auto row = phrase ? BalanceConfigs::Instance()->GetReward(phrase->RewardId, false, true) : nullptr;
    if (phrase && !row)
        Log::Error("UIWeeklyPhrases -> there is no reward '{}'", phrase->RewardId);
    return row;
}
} // namespace

void UIWeeklyPhraseLetterCell::Initialize(char16_t letter)
{
    const bool isMissing = letter == WeeklyPhrasesController::MissingLetter;
    const Sprite sprite =
        isMissing || letter == u' ' ? Sprite() : App::SpriteDataConfigs::Instance()->GetLetterSprite(letter, true);
    // A blank, or a letter without a sprite, turns into a gap here. A missing letter has no sprite
    // either but goes on, so that its empty box is drawn.
    if (!isMissing && !sprite)
        return Initialize();
    // A pooled cell may have been a gap before, which left its alpha at 0.
    _canvasGroup->SetAlpha(1);
    _letterImage->SetSprite(sprite);
    _letterImage->SetEnabled(!isMissing);
    // Punctuation keeps its sprite but gets no box, since it is not there to be collected.
    _backImage->SetEnabled(!WeeklyPhraseItem::IsServiceLetter(letter));
}

void UIWeeklyPhraseLetterCell::Bind(Fields& fields)
{
    fields.Required("canvasGroup", _canvasGroup);
    fields.Required("letterImage", _letterImage);
    fields.Required("backImage", _backImage);
}

void UIWeeklyPhraseWordRow::Initialize(std::u16string_view line, PoolManager<UIWeeklyPhraseLetterCell>& cellsPool)
{
    int index = 0;
    for (const char16_t letter : line)
    {
        const Ref cell = cellsPool.GetObject(_horizontalLayoutGroup->Owner(), true);
        // A reused cell may still hold an old place among its siblings, so the index restores the
        // reading order.
        cell->Owner()->SetSiblingIndex(index++);
        cell->Initialize(letter);
    }
}

void UIWeeklyPhraseWordRow::Bind(Fields& fields)
{
    fields.Required("layout", _horizontalLayoutGroup);
}

void UIWeeklyPhrases::Initialize()
{
    Initialize(WeeklyPhrasesController::Instance()->GetCurrentPhraseLines());
    CheckState(true);
}

void UIWeeklyPhrases::Initialize(const std::vector<std::u16string>& lines)
{
    // Both pools take their objects back before the first row is built, because rows draw on the
    // shared cells pool while they are filled. Otherwise a second call would add the new phrase to
    // the old one.
    _rowsPool.ClearUsedObjects(false);
    _cellsPool.ClearUsedObjects(false);
    int index = 0;
    for (const auto& line : lines)
    {
        const Ref row = _rowsPool.GetObject(true);
        row->Owner()->SetSiblingIndex(index++);
        row->Initialize(line, _cellsPool);
    }
    // Objects that the new phrase did not take up again are switched off last, so that nothing of
    // a longer phrase stays on show.
    _rowsPool.DisableCreatedObjects();
    _cellsPool.DisableCreatedObjects();
}

void UIWeeklyPhrases::CheckState(bool init)
{
    SetTimerTexts();
    SetChestRewards(init);
}

void UIWeeklyPhrases::OnRewardButtonClick()
{
    constexpr float FadeTime = 0.5f;
    const auto phrases = WeeklyPhrasesController::Instance();
    // The reward is looked up before anything changes: without one the click has no effect and the
    // phrase is not marked as taken.
    const auto row = phrases->CanGetReward() ? PhraseReward() : nullptr;
    if (!row)
        return;
    CanvasGroupAdvancedMethods::Hide(_phraseCanvasGroup, FadeTime, false);
    // Stored before the popup opens, so the reward counts as taken even if the popup is not played
    // to its end. The callback's CheckState reads this flag.
    phrases->SetCompleteReward();
    _chestController->Owner()->SetActive(true);
    _chestController->Initialize(EChestState::HIDE, row, false);
    _chestController->Show(false, nullptr, nullptr);
    OpenChest(row, [this] { CheckState(false); });
}

void UIWeeklyPhrases::SetGridState(bool state)
{
    _verticalLayoutGroup->SetEnabled(state);
    for (const auto& row : _rowsPool.UsedItems())
        row->SetGridState(state);
}

void UIWeeklyPhrases::Bind(Fields& fields)
{
    Prefab<UIWeeklyPhraseWordRow> row;
    Prefab<UIWeeklyPhraseLetterCell> cell;
    fields.Required("layout", _verticalLayoutGroup);
    fields.Required("phraseGroup", _phraseCanvasGroup);
    fields.Required("row", row);
    fields.Required("cell", cell);
    fields.Required("timerGroup", _timerCanvasGroup);
    fields.Required("timerText", _timerText);
    fields.Required("finishText", _finishText);
    fields.Required("nextText", _nextText);
    fields.Required("chest", _chestController);
    _rowsPool = {row, _verticalLayoutGroup ? _verticalLayoutGroup->Owner() : nullptr};
    // The cells have no common parent, because a row passes its own layout object to GetObject.
    _cellsPool = {cell, nullptr};
}

void UIWeeklyPhrases::OpenChest(const std::shared_ptr<RewardModel>& row, Action callback)
{
    const auto popup = UIChestOpenScreen::Instance()->Load();
    popup->Show(row, ERewardsReason::GAME_WEEKLY_PHRASE_COMPLETE, true, false);
    popup->OnChestOpen(Guarded(this,
                               [this, row]
                               {
                                   _chestController->Initialize(EChestState::OPEN, row, true);
                                   Services::AnalyticsController::TrackChestOpening(
                                       EScreenId::WeeklyPhrases, row->UID(), EAnalyticsFlags::AppMetrica);
                               }));
    popup->OnOpenFinish(Guarded(this, std::move(callback)));
}

void UIWeeklyPhrases::SetChestRewards(bool init)
{
    const bool isTaken = WeeklyPhrasesController::WeeklyPhrasesCompletedRewarded();
    // Stops the fade that OnRewardButtonClick may have started, which would go on changing the
    // group after its state is set below.
    Tweens::Kill(_phraseCanvasGroup);
    CanvasGroupAdvancedMethods::SetState(_phraseCanvasGroup, !isTaken, false);
    _chestController->Owner()->SetActive(isTaken);
    if (isTaken)
        _chestController->Initialize(EChestState::OPEN, PhraseReward(), true);

    auto* screen = Owner()->GetComponentInParent<Screens::UIExtraWordsScreen>();
    if (init || !screen || !screen->Owner()->ActiveInHierarchy())
        return;
    if (isTaken)
        screen->HideRewardButton(false);
    else if (WeeklyPhrasesController::Instance()->CanGetReward())
        screen->ShowRewardButton(true);
}

void UIWeeklyPhrases::SetTimerTexts()
{
    const bool isTaken = WeeklyPhrasesController::WeeklyPhrasesCompletedRewarded();
    _finishText->SetActive(!isTaken);
    _nextText->SetActive(isTaken);
    // The timer group is shown while no reward can be claimed, with the finish text before the
    // reward is taken and the next text after it.
    CanvasGroupAdvancedMethods::SetState(_timerCanvasGroup, !WeeklyPhrasesController::Instance()->CanGetReward(),
                                         false);
    // The countdown runs between the taking of the reward and the end of the week. At its end
    // CheckState sets everything anew, and the time check then stops the timer instead of starting
    // it again.
    if (isTaken && !WeeklyPhrasesController::IsTimeIsUp())
        _timerText->StartTimer(WeeklyPhrasesController::WeeklyPhrasesFinishTime(), false,
                               [this] { CheckState(false); });
    else
        _timerText->StopTimer();
}
} // namespace VELKO::Rewards
