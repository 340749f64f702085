#pragma once

#include "foundation/scroll/ScrollPaginatorPage.h"

namespace VELKO
{
class BaseUITimerText;
}

namespace VELKO::Screens
{
class UIExtraWordsScreen;
}

namespace VELKO::Rewards
{
class UIWeeklyPhrases;

/// The phrase's page of the extra-words screen, with a strip that slides in and tells how long the week has left.
class UIWeeklyPhrasesPage : public ScrollPaginatorPage
{
public:
    void SetActive(bool active) override;
    void SetVisible(bool visible) override;
    void OnOpen() override;
    void OnClose() override;

    void Bind(Fields& fields) override;
    void Start() override;

private:
    void MoveTimer(bool show, bool animated);
    void CheckTimerState();
    void OnGetRewardClick();

    Ref<GameObject> _timerRectTransform;
    Vec2 _timerHidePosition{0};
    Vec2 _timerShowPosition{0};
    Ref<BaseUITimerText> _timerText;
    Ref<Text> _leftDaysText;
    Ref<Screens::UIExtraWordsScreen> _extraWordScreen;
    Ref<UIWeeklyPhrases> _uiWeeklyPhrases;
    bool _timerActive = false;
};
} // namespace VELKO::Rewards
