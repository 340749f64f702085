#pragma once

#include "engine/Engine.h"
#include "story/diary/DiaryPageUI.h"

namespace VELKO::Story
{
/// A page with a scrolling list of cards: levels or stickers.
class DiaryCardsPageUI : public DiaryPageUI
{
public:
    /// The next showing brings the card that matters into view.
    void FocusCurrentLevel() { _focusCurrentLevel = true; }
    void SetActive(bool visible, bool enableCanvas, bool enableRaycaster) override;

    void Bind(Fields& fields) override;

protected:
    /// Null when there is none.
    virtual GameObject* CurrentCard() const = 0;

    Ref<CanvasGroup> _cardsPanelCanvasGroup;
    Ref<GameObject> _rootLevelCards;

private:
    void SetCurrentLevel();
    /// Once per player the list scrolls by itself, to show that it can.
    void CheckFirstOpen(bool enableRaycaster);

    Ref<ScrollRect> _cardsScrollRect;
    bool _focusCurrentLevel = false;
};
} // namespace VELKO::Story
