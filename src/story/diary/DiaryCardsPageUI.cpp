/*
 * Shows a scrolling list of cards and decides where it stands when the page appears. Each full
 * showing first steps the layout, then brings the focused card into view if that was asked for,
 * then runs the one-time scrolling demonstration. That last step comes after the focus and
 * overrides its position.
 */
#include "story/diary/DiaryCardsPageUI.h"

#include "app/tutorial/TutorialData.h"
#include "foundation/scroll/ScrollRectWithEvents.h"

namespace VELKO::Story
{
using namespace App;

namespace
{
constexpr float RevealTime = 1;
}

void DiaryCardsPageUI::Bind(Fields& fields)
{
    DiaryPageUI::Bind(fields);
    fields.Required("cardsGroup", _cardsPanelCanvasGroup);
    fields.Required("cardsRoot", _rootLevelCards);
    fields.Required("cardsScrollRect", _cardsScrollRect);
}

void DiaryCardsPageUI::SetActive(bool visible, bool enableCanvas, bool enableRaycaster)
{
    DiaryPageUI::SetActive(visible, enableCanvas, enableRaycaster);
    // Without a canvas there is nothing to scroll, and a pending focus request is kept for a later
    // showing.
    if (!visible || !enableCanvas)
        return;
    Layout::Step();
    SetCurrentLevel();
    CheckFirstOpen(enableRaycaster);
}

void DiaryCardsPageUI::SetCurrentLevel()
{
    // The exchange uses up the request, so later showings leave the player's scroll position
    // alone.
    const GameObject* card = std::exchange(_focusCurrentLevel, false) ? CurrentCard() : nullptr;
    if (!card)
        return;
    const float y = ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(*_cardsScrollRect, *card).y;
    // Negative offsets are cut to 0: a y of -40 becomes 0, while 120 stays.
    _rootLevelCards->SetAnchoredPosition({0, std::max(y, 0.0f)});
}

void DiaryCardsPageUI::CheckFirstOpen(bool enableRaycaster)
{
    if (TutorialData::IsDoneTutorialStep(ETutorialStep::FirstOpenDiaryLocationPage))
        return;
    _cardsScrollRect->SetVerticalNormalizedPosition(0);
    // Without the raycaster the list waits at 0 and the step stays undone, so a later showing can
    // still play the scroll.
    if (!enableRaycaster)
        return;
    // Touches are off while the tween drives the position from 0 to 1, and return when it
    // completes.
    SetRaycaster(false);
    TutorialData::FinishTutorialStep(ETutorialStep::FirstOpenDiaryLocationPage);
    Tweens::Number(this, 0, 1, RevealTime,
                   [this](float position) { _cardsScrollRect->SetVerticalNormalizedPosition(position); })
        .OnComplete([this] { SetRaycaster(true); });
}
} // namespace VELKO::Story
