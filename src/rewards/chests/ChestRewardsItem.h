#pragma once

#include "rewards/granting/RewardModel.h"

namespace VELKO
{
class AnimatorEventReceiver;
class ParticleSystemEventReceiver;
} // namespace VELKO

namespace VELKO::Rewards
{
/// One of the effects with which a reward leaves its chest. It is at rest until it is played, and again before it
/// reports its finish.
class IChestRewardItem : public Component
{
public:
    virtual void Stop() = 0;

    void OnCreate() override { Stop(); }
    void OnDisable() override { Stop(); }

protected:
    void Finish();

    Action _finishCallback;
};

/// A burst of coins and hints.
class ChestChipsRewardItem : public IChestRewardItem
{
public:
    /// The particles of one kind: from `min` for the smallest reward to `max` for one of `fullAt`. Without these
    /// limits there is one for each piece.
    struct Emitter
    {
        EInventoryItem kind = EInventoryItem::NONE;
        Ref<ParticleSystem> particles;
        int min = 0;
        int max = 0;
        int fullAt = 0;

        int BurstFor(int count) const;
        void Bind(Fields& fields);
    };

    void Set(const RewardMap& rewards);
    void Play(Action invoke, Action finish);
    void Stop() override;

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    Ref<ParticleSystem> _mainParticleSystem;
    Ref<ParticleSystemEventReceiver> _particleSystemEventReceiver;
    float _invokeTime = 1;
    std::vector<Emitter> _particleSystems;
};

/// A comics page that flies to the diary button.
class ChestComicsRewardItem : public IChestRewardItem
{
public:
    void Play(const GameObject* target, Action onOpen, Action finish);
    void Stop() override;

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    Ref<ParticleSystem> _comicsParticleSystem;
    Ref<ParticleSystemEventReceiver> _particleSystemEventReceiver;
    Ref<GameObject> _comicsItemTransform;
    Sequence _comicsSequence;
};

/// The helper, who rises from the chest.
class ChestCasperRewardItem : public IChestRewardItem
{
public:
    void Play(Action finish);
    void Stop() override;

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void OnAnimatorEventHandler(const std::string& text);

    Ref<GameObject> _mainObject;
    Ref<Animator> _animator;
    Ref<AnimatorEventReceiver> _animatorEventReceiver;
};

/// The three effects of one chest.
class ChestRewardsItem : public Component
{
public:
    void SetRewards(const RewardMap& rewards) { _chipsRewardItem->Set(rewards); }
    void Play(Action invoke, Action finish) { _chipsRewardItem->Play(std::move(invoke), std::move(finish)); }
    void PlayComicsEffect(const GameObject* target, Action onOpen, Action finish)
    {
        _comicsRewardItem->Play(target, std::move(onOpen), std::move(finish));
    }
    void PlayCasperEffect(Action finish) { _casperRewardItem->Play(std::move(finish)); }
    void Stop(bool chips, bool comics, bool casper);

    void Bind(Fields& fields) override;
    void OnCreate() override { Stop(true, true, true); }

private:
    Ref<ChestChipsRewardItem> _chipsRewardItem;
    Ref<ChestComicsRewardItem> _comicsRewardItem;
    Ref<ChestCasperRewardItem> _casperRewardItem;
};
} // namespace VELKO::Rewards
