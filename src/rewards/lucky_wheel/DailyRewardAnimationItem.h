#pragma once

#include "engine/Engine.h"

namespace VELKO::Rewards
{
class ChestController;
class LuckyWheelItemModel;

/// Celebrates a prize. Its clip says when the prize is handed over ("invoke"), when the wheel may go on ("next") and
/// when it is over ("end").
class DailyRewardAnimationItem : public Component
{
public:
    virtual void Play(const LuckyWheelItemModel& item, Action invokeCallback, Action nextCallback,
                      Action finishCallback);
    void AnimationHandle(const std::string& param);

    void Bind(Fields& fields) override;
    void OnEnable() override { SetShown(false); }

protected:
    void SetShown(bool shown);

    Ref<GameObject> _gameObject;
    Ref<Animator> _animator;

private:
    std::string _invokeKey = "invoke";
    std::string _nextKey = "next";
    std::string _endKey = "end";
    Action _invokeCallback;
    Action _nextCallback;
    Action _finishCallback;
};

/// Tells its animator how many coins were won.
class DailyRewardCoinsAnimationItem : public DailyRewardAnimationItem
{
public:
    void Play(const LuckyWheelItemModel& item, Action invokeCallback, Action nextCallback,
              Action finishCallback) override;
    void Bind(Fields& fields) override;

private:
    std::string _playKey = "play";
    std::string _valueKey = "value";
};

/// Shows a chest, opens it and takes it away again.
class DailyRewardChestAnimationItem : public DailyRewardAnimationItem
{
public:
    void Play(const LuckyWheelItemModel& item, Action invokeCallback, Action nextCallback,
              Action finishCallback) override;
    void Bind(Fields& fields) override;
    void OnEnable() override;

private:
    Ref<ChestController> _chestController;
};

/// Passes the events of the animator on its object to the nearest DailyRewardAnimationItem above.
class DailyRewardAnimationHandler : public Component
{
public:
    void AnimationHandle(const std::string& param);
    void OnCreate() override;
};
} // namespace VELKO::Rewards
