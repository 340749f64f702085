/*
 * Runs the phrase's page inside the extra-words screen and slides a strip with the remaining time
 * in and out. SetActive works out whether the strip is needed and keeps the answer in
 * _timerActive, which OnOpen reads to move it, so activation has to come before opening. Clicks on
 * the screen's reward button are passed on to UIWeeklyPhrases.
 */
#include "rewards/weekly_phrases/UIWeeklyPhrasesPage.h"

#include "app/tutorial/TutorialData.h"
#include "foundation/timers/BaseUITimerText.h"
#include "rewards/weekly_phrases/UIWeeklyPhrases.h"
#include "rewards/weekly_phrases/WeeklyPhrasesController.h"
#include "screens/extra_words/UIExtraWordsScreen.h"
#include "story/narrative/NarrativeController.h"

namespace VELKO::Rewards
{
using namespace App;

REGISTER_COMPONENT(UIWeeklyPhrasesPage);

void UIWeeklyPhrasesPage::SetActive(bool active)
{
    ScrollPaginatorPage::SetActive(active);
    // Puts the strip at its hidden place at once, so that OnOpen can slide it in from there.
    MoveTimer(false, false);
    if (active)
        CheckTimerState();
}

void UIWeeklyPhrasesPage::SetVisible(bool visible)
{
    ScrollPaginatorPage::SetVisible(visible);
    if (!visible && !_timerActive)
        MoveTimer(false, false);
}

void UIWeeklyPhrasesPage::OnOpen()
{
    ScrollPaginatorPage::OnOpen();
    if (!TutorialData::IsDoneTutorialStep(ETutorialStep::WeeklyPhrases_First_Screen_Show))
    {
        TutorialData::FinishTutorialStep(ETutorialStep::WeeklyPhrases_First_Screen_Show);
        Story::NarrativeController::ShowTutorialTutorialWeeklyPhraseFirstPhrase();
    }
    MoveTimer(_timerActive, true);
    _uiWeeklyPhrases->CheckState(false);
}

void UIWeeklyPhrasesPage::OnClose()
{
    ScrollPaginatorPage::OnClose();
    MoveTimer(false, true);
    // The reward button belongs to the screen, so it would stay visible beside another page.
    if (_extraWordScreen->IsActiveRewardButton())
        _extraWordScreen->HideRewardButton(true);
}

void UIWeeklyPhrasesPage::Bind(Fields& fields)
{
    ScrollPaginatorPage::Bind(fields);
    fields.Required("timerStrip", _timerRectTransform);
    fields.Required("timerHidePosition", _timerHidePosition);
    fields.Required("timerShowPosition", _timerShowPosition);
    fields.Required("timerText", _timerText);
    fields.Required("daysText", _leftDaysText);
    fields.Required("phrases", _uiWeeklyPhrases);
    _extraWordScreen = Owner()->GetComponentInParent<Screens::UIExtraWordsScreen>();
}

void UIWeeklyPhrasesPage::Start()
{
    _extraWordScreen->OnGetRewardClick.Add(this, &UIWeeklyPhrasesPage::OnGetRewardClick);
}

void UIWeeklyPhrasesPage::MoveTimer(bool show, bool animated)
{
    constexpr float SlideTime = 0.3f;
    const Vec2 position = show ? _timerShowPosition : _timerHidePosition;
    // An earlier slide has to end first, or it would keep pulling the strip towards its old
    // target.
    Tweens::Kill(_timerRectTransform);
    if (animated)
        Tweens::AnchorPos(_timerRectTransform, position, SlideTime);
    else
        _timerRectTransform->SetAnchoredPosition(position);
}

void UIWeeklyPhrasesPage::CheckTimerState()
{
    const DateTime finish = WeeklyPhrasesController::WeeklyPhrasesFinishTime();
    _timerActive = !WeeklyPhrasesController::Instance()->CanGetReward() && !WeeklyPhrasesController::IsTimeIsUp();
    // With 2 days left the days text shows 2 and the timer is stopped; with 0 the text is hidden
    // and the countdown runs, calling this method again at its end.
    const int days = _timerActive ? (finish - Clock::Now()).Days() : 0;
    _leftDaysText->Owner()->SetActive(days > 0);
    _leftDaysText->SetParameter("COUNT", days);
    if (_timerActive && days == 0)
        _timerText->StartTimer(finish, false, [this] { CheckTimerState(); });
    else
        _timerText->StopTimer();
}

void UIWeeklyPhrasesPage::OnGetRewardClick()
{
    // The click event comes from the screen, so a page that is not open ignores it.
    if (IsActive() && IsOpen())
        _uiWeeklyPhrases->OnRewardButtonClick();
}
} // namespace VELKO::Rewards
