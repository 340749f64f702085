#pragma once

#include "engine/Engine.h"

namespace VELKO::Rewards
{
class ChestController;
class RewardModel;

/// One day of the calendar: a card with a chest, which flips to a mark once it was opened.
class UIDaily7Item : public Component
{
public:
    void SetReward(const std::shared_ptr<RewardModel>& row);
    /// `id` counts from 0; `active` marks the day whose chest is next.
    virtual void SetDayText(int id, bool active, bool canOpen);
    /// Shows and grants the row; the callback runs when the opening has finished.
    void OpenChest(const std::shared_ptr<RewardModel>& row, Action callback);
    virtual void SetState(bool open, bool animated, Action callback = nullptr);

    void Bind(Fields& fields) override;

protected:
    /// The highlighted caption is that of the current day.
    void SetCaption(const std::string& text, bool highlighted);

private:
    void ApplyState(bool open);

    Ref<ChestController> _chestController;
    Ref<Text> _whiteText;
    Ref<Text> _browText;
    Ref<GameObject> _mainRectTransform;
    Ref<CanvasGroup> _rewardedCanvasGroup;
    Ref<GameObject> _completedRectTransform;
    Sequence _sequence;
};

/// The last day, which stands out and never flips.
class Daily7LastItemUI : public UIDaily7Item
{
public:
    void SetDayText(int id, bool active, bool canOpen) override;
    void SetState(bool open, bool animated, Action callback = nullptr) override;
};
} // namespace VELKO::Rewards
