#pragma once

#include "engine/Engine.h"
#include "foundation/scroll/ScrollConflictManager.h"
#include "foundation/vocabulary/EButtonId.h"
#include "story/diary/EDiaryPageType.h"

namespace VELKO::Story
{
class DiaryBookUI;

/// What is written on one page of the diary. The content is built when the page is first shown in a newly built book.
class DiaryPageUI : public Component
{
public:
    EDiaryPageType PageType() const { return _pageType; }
    int PageId() const { return _pageId; }
    /// Whether the page belongs in the book now.
    virtual bool CheckState() const { return true; }
    void Initialize(DiaryBookUI* book, int pageId, int minPage, int maxPage);
    /// Lets sideways drags on the page's own list turn the pages.
    void SetHorizontalScroller(ScrollRect* scrollRect);
    /// Only with `enableRaycaster` is the page live; without, it is drawn under a turning leaf or for a snapshot.
    virtual void SetActive(bool visible, bool enableCanvas, bool enableRaycaster);

    Event<bool, bool, bool> onSetActive;

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;

protected:
    virtual void InitializeContent() {}
    void SetRaycaster(bool on);
    void TurnBy(int pages);

private:
    void Connect(Button* button, EButtonId id, int pages);

    EDiaryPageType _pageType = EDiaryPageType::TITLE;
    Ref<Canvas> _canvas;
    Ref<CanvasGroup> _canvasGroup;
    Ref<IScrollConflictManager> _scrollConflictManager;
    Ref<Text> _pageNumberText;
    Ref<Button> _leftButton;
    Ref<Button> _rightButton;

    Ref<DiaryBookUI> _diaryBookUi;
    int _pageId = 0;
    bool _needsContent = false;
};

class FirstTitlePageUI : public DiaryPageUI
{
};

class DiaryTaskPageUI : public DiaryPageUI
{
};

/// Stands in the book once every level of the story is played.
class WaitNextLocationPageUI : public DiaryPageUI
{
public:
    bool CheckState() const override;

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void OnRateUsClick();

    Ref<Button> _rateUsButton;
};

/// Shows an object only while its page is live.
class DiaryPageShowHandler : public Component
{
public:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void OnSetActive(bool visible, bool enableCanvas, bool enableRaycaster);

    Ref<DiaryPageUI> _diaryPage;
    Ref<GameObject> _rootObject;
};
} // namespace VELKO::Story
