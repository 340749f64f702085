#pragma once

#include "rewards/lucky_wheel/DailyRewardItemUI.h"
#include "rewards/lucky_wheel/LuckyWheelItemsModel.h"

namespace VELKO::Rewards
{
/// The wheel: it lays prizes on the slots below it, draws the winner by weight and turns until that slot is on top.
class DailyRewardWheelUI : public Component
{
public:
    /// Says whether a drawn slot may win.
    using Veto = std::function<bool(DailyRewardItemUI&, LuckyWheelItemModel&)>;
    using Finish = std::function<void(DailyRewardItemUI&, const LuckyWheelItemPtr&)>;

    void Initialize(const LuckyWheelItemsModel& table, const PrizeTypes& disabled);
    /// Returns false, and stays still, when no slot can win.
    bool DoWheel(const AnimationCurve& curve, bool forward, int turns, const Veto& veto, Finish finish);
    /// Shows the new count on every coin slot that shares the item, so that each pays what it shows.
    void ShowUpgrade(const LuckyWheelItemPtr& item);
    void SetTemplate(DailyRewardItemUI& slot);

    void Bind(Fields& fields) override;

private:
    struct Slot
    {
        Ref<DailyRewardItemUI> view;
        LuckyWheelItemPtr item;
    };

    void DealPrizeTypes(const LuckyWheelItemsModel& table, const PrizeTypes& disabled);
    const Slot* Draw(const Veto& veto) const;
    const Slot* Walk(std::int64_t roll, const Veto& veto) const;
    int PlaceOf(const Slot& slot) const;
    Task Rotate(AnimationCurve curve, float finishAngle, float duration, Action finish);

    std::vector<Slot> _slots;
    std::map<EDailyRewardItemType, Prefab<DailyRewardRuntimeItemUI>> _templates;
    Ref<GameObject> _rectTransform;
    /// Seconds for each full turn.
    float _time = 1;
    TaskHandle _rotation;
};
} // namespace VELKO::Rewards
