#pragma once

#include "rewards/granting/RewardModel.h"

namespace VELKO::Rewards
{
/// A burst of reward particles for templates to place on a task.
class TaskRewardsItem : public Component
{
public:
    /// The particles of one kind: one for each piece of a small reward, easing to `limit` for one of `fullAt`.
    struct Emitter
    {
        EInventoryItem kind = EInventoryItem::NONE;
        Ref<ParticleSystem> particles;
        int limit = 0;
        int fullAt = 0;

        int BurstFor(int count) const;
        void Bind(Fields& fields);
    };

    void Set(const RewardMap& rewards);
    void Play(const Action& = {}) { _mainParticleSyste->Play(); }
    void Stop() { _mainParticleSyste->Stop(); }
    void TestPlay();

    void Bind(Fields& fields) override;

private:
    Ref<ParticleSystem> _mainParticleSyste;
    std::vector<Emitter> _particleSystems;
};
} // namespace VELKO::Rewards
