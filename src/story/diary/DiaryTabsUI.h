#pragma once

#include "engine/Engine.h"
#include "foundation/vocabulary/EButtonId.h"
#include "story/diary/DiaryTabButton.h"

namespace VELKO::Story
{
class DiaryBookUI;

/// The bookmarks that close the diary or jump to one of its chapters.
class DiaryTabsUI : public Component
{
public:
    void SetDiaryBook(DiaryBookUI* book);
    /// Makes the comic's tab blink while there is a frame that the player has not seen.
    void CheckNewComics();
    void Show() { _canvas->SetEnabled(true); }
    void Hide() { _canvas->SetEnabled(false); }

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override;

private:
    void Connect(DiaryTabButton* tab, EButtonId id, Action action);
    void OnNewComicsItem(bool hasNewComics);

    Ref<Canvas> _canvas;
    Ref<DiaryTabButton> _closeButton;
    Ref<DiaryTabButton> _homeButton;
    Ref<DiaryTabButton> _tasksButton;
    Ref<DiaryTabButton> _comicsButton;
    Ref<DiaryTabButton> _stickerButton;
    Ref<DiaryBookUI> _diaryBookUi;
};
} // namespace VELKO::Story
