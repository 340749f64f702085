#pragma once

#include "foundation/scroll/ScrollPaginatorPage.h"

namespace VELKO
{
class BaseUITimerText;
}

namespace VELKO::Rewards
{
/// The page of the daily tasks. While it is open, the countdown to the next draw slides in.
class DailyTasksPageUI : public ScrollPaginatorPage
{
public:
    void Initialize() override { CheckTimer(); }
    void SetActive(bool active) override;
    void OnOpen() override;
    void OnClose() override;

    void Bind(Fields& fields) override;
    void OnCreate() override { HideTimer(false); }
    void OnDisable() override;

private:
    void CheckTimer();
    void StartTimer(DateTime alarmTime);
    void ShowTimer(bool animated);
    void HideTimer(bool animated) { MoveTimer(_timerHidePosition, animated); }
    void MoveTimer(Vec2 position, bool animated);

    Ref<BaseUITimerText> _timerText;
    Ref<GameObject> _timerRectTransform;
    Vec2 _timerHidePosition{0};
    Vec2 _timerShowPosition{0};
};
} // namespace VELKO::Rewards
