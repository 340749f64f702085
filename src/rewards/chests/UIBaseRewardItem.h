#pragma once

#include "engine/Engine.h"

namespace VELKO::Rewards
{
/// How a count is written: 5, x5, +5, or seconds as a duration.
VELKO_ENUM(ERewardType, int, DEFAULT = 0, X = 10, PLUS = 20, TIME = 30);

/// One kind of reward, with its count, in the chest popup.
class UIBaseRewardItem : public Component
{
public:
    static std::string FormatValue(ERewardType type, int value);

    bool IsActive() const { return Owner()->ActiveSelf(); }
    void SetState(bool state) { Owner()->SetActive(state); }
    void SetPosition(Vec2 position) { Owner()->SetPosition(position); }
    void SetReward(int value, bool animated);
    void ChangeReward(int value, bool animated);
    /// Adds the row's flight between two world positions to the sequence.
    void Show(Sequence& sequence, Vec2 from, Vec2 to, float delay, float duration);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    Ref<CanvasGroup> _canvasGroup;
    Ref<Text> _valueText;
    ERewardType _rewardType = ERewardType::DEFAULT;
    Ref<Animator> _animator;
    Sequence _sequence;
};
} // namespace VELKO::Rewards
