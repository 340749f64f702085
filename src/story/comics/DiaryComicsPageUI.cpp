/*
 * Fills a diary page with the frames of one comic page and toggles their bubbles on taps. Frames
 * and bubbles come from two pools, and the bubbles in use are themselves the state that tells
 * whether a tap has to hide or show. _lastComicsBubble remembers whose bubbles are up, which
 * separates a second tap on the same frame from a tap on another. SetActive ties this to the
 * diary: a page that takes input clears the mark for new comics and may start the tutorial.
 */
#include "story/comics/DiaryComicsPageUI.h"

#include "app/tutorial/TutorialData.h"
#include "foundation/helpers/CollectionExtensions.h"
#include "story/comics/ComicsController.h"
#include "story/narrative/NarrativeController.h"

namespace VELKO::Story
{
using namespace App;

REGISTER_COMPONENT(DiaryComicsPageUI);

namespace
{
constexpr int KeyCorners = 4;
constexpr float FingerDelay = 1;

template <class T>
PoolManager<T> BindPool(Fields& fields, std::string_view itemField, std::string_view rootField)
{
    Prefab<T> item;
    Ref<GameObject> root;
    fields.Required(itemField, item);
    fields.Required(rootField, root);
    return {item, root};
}
} // namespace

void DiaryComicsPageUI::Bind(Fields& fields)
{
    DiaryPageUI::Bind(fields);
    fields.Required("backButton", _backButton);
    fields.Required("finger", _tutorialFinger);
    _frames = BindPool<DiaryComicsItemUI>(fields, "frame", "framesRoot");
    _bubbles = BindPool<DiaryComicsBubbleItemUI>(fields, "bubble", "bubblesRoot");
}

void DiaryComicsPageUI::OnCreate()
{
    DiaryPageUI::OnCreate();
    _backButton->onClick.Add(this, [this] { OnComicsItemClick(nullptr); });
}

void DiaryComicsPageUI::InitializeContent()
{
    InitializeComicsItems();
    // Content is rebuilt without waiting: the remembered frame is dropped and leftover bubbles go
    // back to the pool at once.
    _lastComicsBubble = nullptr;
    HideComicsBubbles(false);
}

void DiaryComicsPageUI::InitializeComicsItems()
{
    const auto configs = ComicsConfigs::Instance();
    const auto unlocked = ComicsController::Instance()->GetAvailableItemsForPage(_comicsPageId);
    // Releases the frames of the previous filling before new ones are taken.
    _frames.ClearUsedObjects();
    int lockedFrames = 0;
    for (const ComicsItem* item : configs->GetItemsByPage(_comicsPageId))
    {
        const bool active = Contains(unlocked, item);
        DiaryComicsItemUI* frame = _frames.GetObject();
        // The last flag means the end of the whole comic, not of this page: with 12 frames only
        // index 11 gets it.
        frame->Initialize(item, active, configs->GetIndexByComicsItem(item) + 1 == configs->Count());
        // Only locked frames advance the counter, so the keys take the corners 0, 1, 2, 3 and then
        // 0 again, however many unlocked frames lie between them.
        if (!active)
            frame->SetLockedKeyPosition(lockedFrames++ % KeyCorners);
        frame->SetClickCallback([this](const ComicsItem* clicked) { OnComicsItemClick(clicked); });
        frame->DisableBlinking();
    }
}

void DiaryComicsPageUI::OnComicsItemClick(const ComicsItem* frame)
{
    // Bubbles that are up are hidden first, and the tap is settled afterwards. With frame A open,
    // a tap on A equals the remembered frame and ends there. A tap on B differs, so the handler
    // runs again, finds no bubbles and shows those of B. A null tap also runs again but only
    // clears the remembered frame.
    if (AreBubblesShown())
    {
        return HideComicsBubbles(true,
                                 [this, frame]
                                 {
                                     if (frame != std::exchange(_lastComicsBubble, nullptr))
                                         OnComicsItemClick(frame);
                                 });
    }
    _lastComicsBubble = frame;
    if (!frame)
        return;
    ShowComicsBubbles(*frame);
    // Reached only by a tap on a frame, so a tap on the back button does not finish the tutorial
    // step.
    if (TutorialData::IsDoneTutorialStep(ETutorialStep::Comics_Page_Action))
        return;
    TutorialData::FinishTutorialStep(ETutorialStep::Comics_Page_Action);
    _tutorialFinger->HideFinger(false);
}

void DiaryComicsPageUI::ShowComicsBubbles(const ComicsItem& frame)
{
    for (const ComicsBubbleItem& item : ComicsConfigs::Instance()->GetBubblesByItem(frame.PageId, frame.ItemId))
    {
        DiaryComicsBubbleItemUI* bubble = _bubbles.GetObject();
        bubble->Initialize(item);
        bubble->ShowBubbleText(true);
    }
}

void DiaryComicsPageUI::HideComicsBubbles(bool animated, const Action& callback)
{
    // Walks a copy, because the callback returns bubbles to the pool and without animation does so
    // during this loop.
    for (DiaryComicsBubbleItemUI* bubble : std::vector(_bubbles.UsedItems()))
    {
        bubble->HideBubbleText(animated,
                               [this, bubble, callback]
                               {
                                   _bubbles.EnqueueCreatedObject(bubble);
                                   // With three bubbles the first two still find others in use,
                                   // and only the third runs the callback. With no bubbles it
                                   // never runs, so a caller that relies on it must check
                                   // AreBubblesShown first.
                                   if (!AreBubblesShown())
                                       Invoke(callback);
                               });
    }
}

void DiaryComicsPageUI::SetActive(bool visible, bool enableCanvas, bool enableRaycaster)
{
    DiaryPageUI::SetActive(visible, enableCanvas, enableRaycaster);
    if (enableRaycaster)
    {
        ComicsController::Instance()->SetHasNewComics(false);
        CheckTutorial();
    }
    else if (AreBubblesShown())
    {
        HideComicsBubbles(true);
        // This hiding passes no callback to clear the remembered frame, so it is cleared here.
        _lastComicsBubble = nullptr;
    }
    else
    {
        _tutorialFinger->HideFinger(true);
    }
}

void DiaryComicsPageUI::CheckTutorial()
{
    const auto& frames = _frames.UsedItems();
    const auto target = std::ranges::find_if(frames, [](const auto& frame) { return frame->IsActive(); });
    // Without an unlocked frame there is nothing to point at; neither step is marked, so the
    // tutorial can still start on a later visit.
    if (target == frames.end() || TutorialData::IsDoneTutorialStep(ETutorialStep::Comics_Page_Action))
        return;

    const auto showFinger = [this, frame = *target]
    {
        _tutorialFinger->Owner()->SetAnchoredPosition(frame->Owner()->AnchoredPosition());
        _tutorialFinger->Owner()->SetAsLastSibling();
        _tutorialFinger->Show(true, EFingerGesture::Click, FingerDelay);
    };
    // The narrative step is finished before its text is shown, so a player who leaves without
    // tapping a frame gets only the finger next time.
    if (TutorialData::IsDoneTutorialStep(ETutorialStep::Comics_Page_Narrative))
        return showFinger();
    TutorialData::FinishTutorialStep(ETutorialStep::Comics_Page_Narrative);
    NarrativeController::ShowTutorialTutorialComicsPage(Guarded(this, showFinger));
}
} // namespace VELKO::Story
