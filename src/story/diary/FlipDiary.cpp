/*
 * Turns the diary's pages with a handful of sheets. The content is live UI, and while a leaf is in
 * the air _tempPage carries a snapshot of one page and _fakePages stand for those skipped.
 * SetPage() and the drag handlers both prepare snapshots, stack the sheets, move them along the
 * curves and lay them down before the new page goes live. _currentPageId, the snapshots and the
 * flags of the manual flip are shared by both ways. LateUpdate() keeps the drawing order right
 * meanwhile.
 */
#include "story/diary/FlipDiary.h"

#include "app/sound/SoundManager.h"
#include "foundation/helpers/CollectionExtensions.h"
#include "foundation/scroll/ScrollRectWithEvents.h"
#include "story/diary/DiaryBookUI.h"
#include "story/diary/DiaryPageUI.h"
#include "story/diary/DiaryUI.h"
#include "story/diary/UIDictionaryScreenshotManager.h"

namespace VELKO::Story
{
using App::ESound;
using App::SoundManager;

REGISTER_COMPONENT(FlipDiary);

namespace
{
// These are flips and also the ends of a sheet's progress, so 1 minus one side gives the other.
constexpr float OnTheRight = 0;
constexpr float OnTheLeft = 1;
/// Drag values from which a sheet lifts, and from which it goes over when let go.
constexpr float LiftValue = 0.01f;
// Both are shares of _dragLength: at a length of 500, a sheet lifts after 5 units and goes over
// from 50.
constexpr float FlipValue = 0.1f;
// How finely ProgressOf() searches the curve: about 120 steps from end to end.
constexpr float ProgressSearchStep = 1.0f / 120;

template <class... Args>
void LogDrag(fmt::format_string<Args...> format, Args&&... args)
{
    if (FlipDiary::EnableLogs)
        Log::Info(format, std::forward<Args>(args)...);
}

void ShowLive(DiaryPageUI* page)
{
    page->SetActive(true, true, true);
}

void ShowUntouchable(DiaryPageUI* page)
{
    page->SetActive(true, true, false);
}

// Takes null, since no page is current before the first one opens.
void Hide(DiaryPageUI* page)
{
    if (page)
        page->SetActive(false, false, false);
}
} // namespace

void FlipDiary::Bind(Fields& fields)
{
    fields.Required("fakePages", _fakePages);
    fields.Required("rightPage", _rightPage);
    fields.Required("leftPage", _leftPage);
    fields.Required("tempPage", _tempPage);
    fields.Required("curveRotation", _curveRotation);
    fields.Required("curveShadowFront", _curveShadowFront);
    fields.Required("curveShadowBack", _curveShadowBack);
    fields.Required("dragSurface", _horizontalScrollRect);
    fields.Optional("dragLength", _dragLength);
    fields.Optional("time", _time);
    fields.Optional("pageDistance", _pageDistance);
    fields.Optional("maxScreenshots", _maxScreenshots);
    fields.Required("diaryBook", _diaryBook);
    fields.Required("screenshoter", _screenshoter);
}

void FlipDiary::OnCreate()
{
    _horizontalScrollRect->onBeginDrag.Add(this, &FlipDiary::OnHorizontalScrollOnBeginDrag);
    _horizontalScrollRect->onDrag.Add(this, &FlipDiary::OnHorizontalScrollOnDrag);
    _horizontalScrollRect->onEndDrag.Add(this, &FlipDiary::OnHorizontalScrollOnEndDrag);
}

void FlipDiary::OnDisable()
{
    // A flip cut short here would never reach the lines that reset its state.
    StopFlipping();
    ClearScreenshots();
}

void FlipDiary::LateUpdate()
{
    // There is no depth buffer: sheets in the air are drawn last, the highest on top.
    std::vector<IDiaryPage*> sheets = _tempPage->Owner()->Parent()->GetComponentsInChildren<IDiaryPage>();
    // Lift decides first and height only between equals: a sheet at 0.4 is drawn over one at 0.2,
    // however they are stacked.
    const auto depth = [](const IDiaryPage* sheet) { return std::pair(sheet->Lift(), sheet->Y()); };
    if (std::ranges::is_sorted(sheets, {}, depth))
        return;
    // Moving each sheet to the end in rising order leaves the highest one last. Equal sheets keep
    // their places.
    std::ranges::stable_sort(sheets, {}, depth);
    for (const IDiaryPage* sheet : sheets)
        sheet->Owner()->SetAsLastSibling();
}

void FlipDiary::Initialize()
{
    // No page has this number, so the first SetPage() finds nothing to leave and takes no
    // snapshot.
    _currentPageId = -1;
    ResetState();
    _diaryBook->ResetPages();
    _diaryBook->SetHorizontalScroller(_horizontalScrollRect);
}

void FlipDiary::ResetState()
{
    std::vector<IDiaryPage*> sheets{_tempPage, _rightPage, _leftPage};
    sheets.insert(sheets.end(), _fakePages.begin(), _fakePages.end());
    for (IDiaryPage* sheet : sheets)
    {
        sheet->SetShadows(0, 0);
        sheet->SetStatus(false);
    }
    _tempPage->SetCurrentFlip(OnTheLeft);
}

void FlipDiary::StopFlipping()
{
    StopAllTasks();
    // Stopped tasks do not run their last lines, so LandManualFlip() cannot clear _manualFlipping
    // itself.
    _dragging = _manualFlipping = _manualFlippingRight = _manualFlippingLeft = false;
}

DiaryPageUI* FlipDiary::Page(int pageId) const
{
    return _diaryBook->GetPageByNumber(pageId);
}

void FlipDiary::MakeCurrent(int pageId)
{
    // The old page has to be hidden before the number changes, as CurrentPage() goes by that
    // number.
    Hide(CurrentPage());
    _currentPageId = pageId;
    ShowLive(CurrentPage());
}

RenderTexturePtr FlipDiary::GetTextureByPage(int pageId)
{
    // A new entry starts out null and is filled from the spare textures before another is created.
    // A spare one still holds its old picture, so it must be drawn anew before it is shown.
    RenderTexturePtr& texture = _screenshots[pageId];
    if (!texture && !_freeTextures.empty())
    {
        texture = std::move(_freeTextures.front());
        _freeTextures.pop_front();
    }
    if (!texture)
        texture = _screenshoter->CreateRenderTexture();
    return texture;
}

void FlipDiary::CreateScreenshot(int pageId)
{
    _screenshoter->CreateScreenshot(GetTextureByPage(pageId));
}

void FlipDiary::CheckScreenshotForPage(int pageId)
{
    // A snapshot already kept is used as it is; only the current page is taken afresh, in
    // PrepareScreenshots().
    if (_screenshots.contains(pageId))
        return;
    // The current page steps aside so that the other is alone in the picture, and goes live again
    // at the end. There must be a current page.
    CurrentPage()->SetActive(false, true, true);
    ShowUntouchable(Page(pageId));
    CreateScreenshot(pageId);
    Hide(Page(pageId));
    ShowLive(CurrentPage());
}

void FlipDiary::PrepareScreenshots(int pageId)
{
    // Going back, the moving sheet shows the page it brings; going forward, it shows the one it
    // takes away. So from 5 to 3 both are needed, and from 3 to 5 only 3.
    if (pageId < _currentPageId)
        CheckScreenshotForPage(pageId);
    CreateScreenshot(_currentPageId);
    ClearFreeTextures({pageId, _currentPageId});
}

void FlipDiary::ClearFreeTextures(const std::vector<int>& activePages)
{
    // The limit never falls below the number of active pages, so inside the loop there is always
    // an entry that is not active and the search cannot fail.
    while (Count(_screenshots) > std::max(_maxScreenshots, Count(activePages)))
    {
        // The entry is copied out, so the texture outlives its erasure and can be used again.
        const auto [pageId, texture] =
            *std::ranges::find_if(_screenshots, [&](const auto& entry) { return !Contains(activePages, entry.first); });
        _freeTextures.push_back(texture);
        _screenshots.erase(pageId);
    }
}

void FlipDiary::ClearScreenshots()
{
    _screenshots.clear();
    _freeTextures.clear();
    // The sheet holds a snapshot of its own, which would keep that texture alive.
    if (_tempPage)
        _tempPage->SetFrontTexture(nullptr);
}

void FlipDiary::SetPage(int pageId, bool animated, bool withFakePages)
{
    if (!CanFlip() || !Page(pageId) || pageId == _currentPageId)
        return;
    if (CurrentPage())
    {
        PrepareScreenshots(pageId);
        // A jump from 2 to 5 moves the fake sheets even if they were not asked for; from 2 to 3
        // the caller decides.
        withFakePages |= std::abs(_currentPageId - pageId) > 1;
    }
    _setPageTask = StartTask(SetPageTask(pageId, animated, withFakePages));
}

Task FlipDiary::SetPageTask(int pageId, bool animated, bool withFakePages)
{
    co_await NextFrame();
    if (!animated)
    {
        MakeCurrent(pageId);
    }
    else if (pageId < _currentPageId && _screenshots.contains(pageId))
    {
        // Going back, the current page stays live until the sheet with the target's picture has
        // landed on it.
        _tempPage->SetFrontTexture(_screenshots[pageId]);
        FlipToSide(OnTheRight, true, withFakePages, [this, pageId] { MakeCurrent(pageId); });
    }
    else
    {
        // Going forward, the snapshot of the old page lifts off the new one, which is already
        // drawn but untouchable until the flip ends. The picture is fetched by the old number, so
        // that must come before _currentPageId changes.
        DiaryPageUI* leaving = CurrentPage();
        if (leaving)
            _tempPage->SetFrontTexture(GetTextureByPage(_currentPageId));
        Hide(leaving);
        FlipToSide(OnTheLeft, leaving != nullptr, withFakePages, [this] { ShowLive(CurrentPage()); });
        _currentPageId = pageId;
        ShowUntouchable(CurrentPage());
    }
}

void FlipDiary::Close(Action callback, float speed)
{
    StopFlipping();
    ResetState();
    StackSheets(OnTheLeft, false, true);
    _leftPage->SetStatus(false);
    _fakePages.front()->SetStatus(true);
    SoundManager::PlaySound(ESound::book_pages_toleft);
    // Runs after SideFlipTask() has hidden the fake sheets and laid out the flat ones, and
    // reverses both: only the last fake sheet stays, as the top of the shut book.
    const auto closed = [this, callback]
    {
        _fakePages.back()->SetStatus(true);
        _rightPage->SetStatus(false);
        _leftPage->SetStatus(false);
        Invoke(callback);
    };
    // A higher speed shortens the flip: 1.3 turns 1.3 seconds into 1.
    _flipTask = StartTask(SideFlipTask(OnTheRight, false, true, _time / speed, closed));
}

void FlipDiary::StackSheets(float from, bool useTempPage, bool withFakePages)
{
    // Heights count up to 0. With five fake sheets the flat ones get -7 and -6, the fakes -5 to -1
    // and _tempPage 0, each times _pageDistance.
    int level = -Count(_fakePages) - 2;
    const auto stack = [&](IDiaryPage* sheet)
    {
        sheet->SetY(static_cast<float>(level++) * _pageDistance);
        sheet->SetShadows(0, 0);
    };

    const bool forward = from == OnTheRight;
    stack(forward ? _rightPage : _leftPage);
    stack(forward ? _leftPage : _rightPage);
    _rightPage->SetStatus(true);
    // The left side is bare only when going forward with no page to leave, as at the first
    // opening.
    _leftPage->SetStatus(!forward || useTempPage);
    for (int i = 0; withFakePages && i < Count(_fakePages); ++i)
    {
        stack(_fakePages[i]);
        _fakePages[i]->SetCurrentFlip(from);
        // Going back, a fake sheet stays hidden until its own flip starts.
        _fakePages[i]->SetStatus(forward);
    }
    stack(_tempPage);
    _tempPage->SetCurrentFlip(from);
}

void FlipDiary::FlipToSide(float finishValue, bool useTempPage, bool withFakePages, Action callback)
{
    StackSheets(1 - finishValue, useTempPage, withFakePages);
    _tempPage->SetStatus(false);
    const ESound manyPages = finishValue == OnTheLeft ? ESound::book_pages_toright : ESound::book_pages_toleft;
    SoundManager::PlaySound(withFakePages ? manyPages : ESound::book_onepage_turn);
    _flipTask = StartTask(SideFlipTask(finishValue, useTempPage, withFakePages, _time, std::move(callback)));
}

Task FlipDiary::SideFlipTask(float finishValue, bool useTempPage, bool withFakePages, float time, Action callback)
{
    // With four fake sheets and a time of 1, sheets start 0.2 apart. Going forward, _tempPage
    // starts at 0 and the last fake at 0.8, so it ends at about 1.8. The added 1 also keeps the
    // divisor above 0.
    const float interval = time / static_cast<float>(Count(_fakePages) + 1);
    std::vector<TaskHandle> flips;
    // The snapshot is the first sheet to lift going forward, and the last to land going back.
    if (useTempPage && finishValue == OnTheLeft)
        flips.push_back(FlipPageToSide(_tempPage, finishValue, time));
    for (int i = 0; withFakePages && i < Count(_fakePages); ++i)
    {
        co_await WaitForSeconds(interval);
        flips.push_back(FlipPageToSide(_fakePages[i], finishValue, time));
    }
    if (useTempPage && finishValue == OnTheRight)
    {
        co_await WaitForSeconds(interval);
        flips.push_back(FlipPageToSide(_tempPage, finishValue, time));
    }
    // The flips overlap, so all are awaited before any sheet is put away.
    for (const TaskHandle& flip : flips)
        co_await flip;

    for (const auto& sheet : _fakePages)
        sheet->SetStatus(false);
    LaySheetsDown();
    // Cleared before the callback, which thus finds the flip already over.
    _flipTask = {};
    Invoke(callback);
}

void FlipDiary::LaySheetsDown()
{
    SetProgress(*_tempPage, OnTheLeft);
    _tempPage->SetStatus(false);
    // One step above 0, and so above whatever height StackSheets() gave the others.
    _leftPage->SetY(_pageDistance);
    _leftPage->SetStatus(true);
    _rightPage->SetStatus(true);
}

TaskHandle FlipDiary::FlipPageToSide(DiaryFlipPage* page, float finishValue, float time)
{
    // A sheet let go by the finger carries on from where it is; any other starts from the far
    // side.
    if (!_manualFlipping)
        SetProgress(*page, 1 - finishValue);
    return StartTask(PageFlipTask(page, finishValue, time));
}

Task FlipDiary::PageFlipTask(Ref<DiaryFlipPage> page, float finishValue, float time)
{
    // The time is that of a whole turn, so a sheet let go at 0.4 reaches the left in 0.6 of it.
    float progress = ProgressOf(*page);
    const float direction = finishValue == OnTheLeft ? 1 : -1;
    page->SetStatus(true);
    do
    {
        // Multiplying by the direction lets one test serve both ways: the loop ends once progress
        // has passed 1 going left, or 0 going right.
        progress += direction * Time::DeltaTime() / time;
        SetProgress(*page, std::clamp(progress, OnTheRight, OnTheLeft));
        co_await NextFrame();
    } while (direction * progress <= direction * finishValue);
    // Sets the exact end, whatever the curve gives there.
    page->SetCurrentFlip(finishValue);
}

// Reads the rotation curve backwards, by taking the first step at which it reaches the sheet's
// flip. If none does, the flip itself serves as progress.
float FlipDiary::ProgressOf(const DiaryFlipPage& page) const
{
    // The step is not the frame's, which is 0 while time stands still.
    for (float progress = 0; progress <= 1; progress += ProgressSearchStep)
        if (_curveRotation.Evaluate(progress) >= page.CurrentFlip())
            return progress;
    return page.CurrentFlip();
}

void FlipDiary::SetProgress(DiaryFlipPage& page, float progress) const
{
    // Progress is the place along the turn, and the curve makes a flip of it. The shadows are read
    // at progress too, not at the flip.
    page.SetCurrentFlip(_curveRotation.Evaluate(progress));
    page.SetShadows(_curveShadowFront.Evaluate(progress), _curveShadowBack.Evaluate(progress));
}

float FlipDiary::FingerX(const PointerEvent& event) const
{
    // Measured in the drag surface's own space, which is also the unit of _dragLength.
    return Canvas::ScreenToLocal(_horizontalScrollRect->Owner(), event.position).x;
}

void FlipDiary::OnHorizontalScrollOnBeginDrag(const PointerEvent& event)
{
    // A drag refused here stays refused: the later events look only at _dragging.
    if (!CanFlip() || !CurrentPage() || !DiaryUI::Instance()->CanAction())
        return;
    _dragStart = FingerX(event);
    _dragValue = 0;
    _dragging = true;
}

void FlipDiary::OnHorizontalScrollOnDrag(const PointerEvent& event)
{
    if (!_dragging)
        return;
    // Negative is forward. From 300 to 180 with a length of 400 gives -0.3.
    _dragValue = std::clamp((FingerX(event) - _dragStart) / _dragLength, -1.0f, 1.0f);
    LogDrag("OnHorizontalScrollOnDrag -> _manualFlipping: {0} _manualFlippingRight: {1} _manualFlippingLeft: {2}",
            _manualFlipping, _manualFlippingRight, _manualFlippingLeft);
    // The side chosen first holds until the finger lifts, so moving back past the start lays the
    // sheet flat and does not pick up another.
    if (_manualFlippingRight)
        DragForward();
    else if (_manualFlippingLeft || _dragValue >= LiftValue)
        DragBackward();
    else if (_dragValue <= -LiftValue)
        DragForward();
}

void FlipDiary::OnHorizontalScrollOnEndDrag(const PointerEvent&)
{
    if (std::exchange(_dragging, false))
        EndManualFlipping(_dragValue);
    // Recentred even after a refused drag, as the surface serves only to feel the finger.
    _horizontalScrollRect->SetHorizontalNormalizedPosition(0.5f);
}

void FlipDiary::DragBackward()
{
    // Lifts the sheet with the earlier page's picture over the current page. Later events of the
    // drag need only the flag.
    if (CanFlip() && _currentPageId >= 1)
    {
        _manualFlipping = _manualFlippingLeft = true;
        PrepareScreenshots(_currentPageId - 1);
        _tempPage->SetFrontTexture(GetTextureByPage(_currentPageId - 1));
        StackSheets(OnTheLeft, true, false);
        _tempPage->SetStatus(true);
    }
    if (!_manualFlippingLeft)
        return;
    // Backward progress runs from 1 down: a drag of 0.3 puts the sheet at 0.7.
    const float progress = 1 - std::max(_dragValue, 0.0f);
    LogDrag("OnHorizontalScrollOnDrag -> _manualFlippingLeft: {0}", progress);
    SetProgress(*_tempPage, progress);
}

void FlipDiary::DragForward()
{
    if (CanFlip() && Page(_currentPageId + 1))
    {
        _manualFlipping = _manualFlippingRight = true;
        // The snapshot must be taken before the current page is hidden below. On the last page
        // there is no next one, and nothing lifts.
        PrepareScreenshots(_currentPageId + 1);
        _tempPage->SetFrontTexture(GetTextureByPage(_currentPageId));
        StackSheets(OnTheRight, true, false);
        CurrentPage()->SetActive(false, true, false);
        ShowUntouchable(Page(_currentPageId + 1));
        _tempPage->SetStatus(true);
    }
    if (!_manualFlippingRight)
        return;
    const float progress = std::max(-_dragValue, 0.0f);
    LogDrag("OnHorizontalScrollOnDrag -> _manualFlippingRight: {0}", progress);
    SetProgress(*_tempPage, progress);
}

void FlipDiary::EndManualFlipping(float currentValue)
{
    LogDrag("EndManualFlipping -> _manualFlipping: {0} _manualFlippingRight: {1} _manualFlippingLeft: {2} "
            "currentValue: {3}",
            _manualFlipping, _manualFlippingRight, _manualFlippingLeft, currentValue);
    // A value of -0.12 takes the sheet over, while -0.05 lets it fall back.
    if (_manualFlippingRight)
        StartTask(LandManualFlip(_currentPageId + 1, currentValue <= -FlipValue));
    else if (_manualFlippingLeft)
        StartTask(LandManualFlip(_currentPageId - 1, currentValue >= FlipValue));
    // _manualFlipping stays set until the sheet lands, since FlipPageToSide() reads it to keep the
    // sheet where the finger left it.
    _manualFlippingRight = _manualFlippingLeft = false;
}

Task FlipDiary::LandManualFlip(int potentialPage, bool toFlip)
{
    const bool toRight = potentialPage > _currentPageId;
    // Forward and let over, or backward and given up, ends on the left; the other two cases end on
    // the right.
    const float finishValue = toFlip == toRight ? OnTheLeft : OnTheRight;
    LogDrag("EndManualFlipping -> potentialPage: {0} toFlip: {1} toRight: {2}", potentialPage, toFlip, toRight);
    LogDrag("OnManualFlipPageToSide -> finishValue: {0}", finishValue);
    const TaskHandle flip = FlipPageToSide(_tempPage, finishValue, _time);
    co_await flip;
    LogDrag("FlipPageToSide -> finishValue: {0}", finishValue);
    LaySheetsDown();
    _manualFlipping = false;

    if (!toFlip)
    {
        LogDrag("OnManualFlipPageToSide Cancel -> CurrentPageId: {0} potentialPage: {1}", _currentPageId,
                potentialPage);
        // A forward drag had hidden the current page and shown the next, so giving up has to undo
        // both.
        ShowLive(CurrentPage());
        Hide(Page(potentialPage));
        co_return;
    }
    LogDrag("OnManualFlipPageToSide Complete -> CurrentPageId: {0} potentialPage: {1}", _currentPageId, potentialPage);
    MakeCurrent(potentialPage);
    // Dragging back to page 0 may shut the whole diary, if the book says so.
    if (potentialPage == 0 && _diaryBook->CloseIfFirstPage())
        DiaryUI::Instance()->Close();
}
} // namespace VELKO::Story
