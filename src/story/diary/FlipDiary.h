#pragma once

#include "engine/Engine.h"
#include "foundation/helpers/OrderedMap.h"
#include "story/diary/DiaryPage.h"

namespace VELKO
{
class ScrollRectWithEvents;
}

namespace VELKO::Story
{
class DiaryBookUI;
class DiaryPageUI;
class UIDictionaryScreenshotManager;

/// Turns the diary's pages, by itself or under the finger. The sheet that turns carries a snapshot of its page; a jump
/// over several pages adds blank sheets. Progress runs from 0, lying on the right, to 1, lying on the left.
class FlipDiary : public Component
{
public:
    static inline bool EnableLogs = false;

    /// No page is current afterwards.
    void Initialize();
    int CurrentPageId() const { return _currentPageId; }
    DiaryPageUI* CurrentPage() const { return Page(_currentPageId); }
    bool CanFlip() const { return !_flipTask && !_setPageTask && !_manualFlipping; }
    /// Ignored while the book is busy, and for the current page or one that is not there.
    void SetPage(int pageId, bool animated, bool withFakePages);
    void Close(Action callback, float speed);

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    DiaryPageUI* Page(int pageId) const;
    void ResetState();
    void StopFlipping();
    void MakeCurrent(int pageId);

    RenderTexturePtr GetTextureByPage(int pageId);
    void CreateScreenshot(int pageId);
    void CheckScreenshotForPage(int pageId);
    /// Photographs the current page, and `pageId` too when it comes before.
    void PrepareScreenshots(int pageId);
    void ClearFreeTextures(const std::vector<int>& activePages);
    void ClearScreenshots();

    Task SetPageTask(int pageId, bool animated, bool withFakePages);
    /// Lays out the sheets for a turn that starts from this progress.
    void StackSheets(float from, bool useTempPage, bool withFakePages);
    void FlipToSide(float finishValue, bool useTempPage, bool withFakePages, Action callback);
    Task SideFlipTask(float finishValue, bool useTempPage, bool withFakePages, float time, Action callback);
    TaskHandle FlipPageToSide(DiaryFlipPage* page, float finishValue, float time);
    Task PageFlipTask(Ref<DiaryFlipPage> page, float finishValue, float time);
    float ProgressOf(const DiaryFlipPage& page) const;
    void SetProgress(DiaryFlipPage& page, float progress) const;
    void LaySheetsDown();

    float FingerX(const PointerEvent& event) const;
    void OnHorizontalScrollOnBeginDrag(const PointerEvent& event);
    void OnHorizontalScrollOnDrag(const PointerEvent& event);
    void OnHorizontalScrollOnEndDrag(const PointerEvent& event);
    void DragBackward();
    void DragForward();
    void EndManualFlipping(float currentValue);
    Task LandManualFlip(int potentialPage, bool toFlip);

    std::vector<Ref<DiaryFlipPage>> _fakePages;
    Ref<DiaryPage> _rightPage;
    Ref<DiaryPage> _leftPage;
    Ref<DiaryFlipPage> _tempPage;
    AnimationCurve _curveRotation;
    AnimationCurve _curveShadowFront;
    AnimationCurve _curveShadowBack;
    Ref<ScrollRectWithEvents> _horizontalScrollRect;
    /// Canvas units of finger travel for a whole turn.
    float _dragLength = 1000;
    float _time = 1;
    float _pageDistance = 0.01f;
    int _maxScreenshots = 2;
    Ref<DiaryBookUI> _diaryBook;
    Ref<UIDictionaryScreenshotManager> _screenshoter;

    int _currentPageId = -1;
    TaskHandle _flipTask;
    TaskHandle _setPageTask;
    OrderedMap<int, RenderTexturePtr> _screenshots;
    std::deque<RenderTexturePtr> _freeTextures;

    bool _dragging = false;
    /// From the sheet's lifting until it has landed.
    bool _manualFlipping = false;
    /// Towards the next page, and towards the previous one.
    bool _manualFlippingRight = false;
    bool _manualFlippingLeft = false;
    float _dragStart = 0;
    /// From -1 to 1; positive when the finger has moved to the right.
    float _dragValue = 0;
};
} // namespace VELKO::Story
