#pragma once

#include "engine/Engine.h"
#include "foundation/tasks/PoolManager.h"
#include "foundation/tutorial/UITutorialFingerController.h"
#include "story/comics/DiaryComicsItemUI.h"
#include "story/diary/DiaryPageUI.h"

namespace VELKO::Story
{
/// One page of the comic. A tap on a frame shows its bubbles, and another puts them away.
class DiaryComicsPageUI : public DiaryPageUI
{
public:
    int ComicsPageId() const { return _comicsPageId; }
    void SetComicsPageId(int id) { _comicsPageId = id; }
    void SetActive(bool visible, bool enableCanvas, bool enableRaycaster) override;

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void InitializeContent() override;
    void InitializeComicsItems();
    /// Null stands for a tap beside the frames.
    void OnComicsItemClick(const ComicsItem* frame);
    void ShowComicsBubbles(const ComicsItem& frame);
    void HideComicsBubbles(bool animated, const Action& callback = {});
    bool AreBubblesShown() const { return !_bubbles.UsedItems().empty(); }
    void CheckTutorial();

    Ref<Button> _backButton;
    Ref<UITutorialFingerController> _tutorialFinger;
    PoolManager<DiaryComicsItemUI> _frames;
    PoolManager<DiaryComicsBubbleItemUI> _bubbles;

    int _comicsPageId = 0;
    const ComicsItem* _lastComicsBubble = nullptr;
};
} // namespace VELKO::Story
