/*
 * Scales particle bursts to the size of a reward. Set must come before Play, since it clears the
 * old particles and gives each emitter its new burst count.
 */
#include "rewards/tasks/TaskRewardsItem.h"

namespace VELKO::Rewards
{
REGISTER_COMPONENT(TaskRewardsItem);

int TaskRewardsItem::Emitter::BurstFor(int count) const
{
    // Without a positive fullAt there is no easing, and no division by zero. With limit 20 and
    // fullAt 100, a count of 10 gives 10 + 10 * 0.1 = 11, while 100 and 200 both give 20.
    if (fullAt <= 0)
        return count;
    const double share = std::clamp(static_cast<double>(count) / fullAt, 0.0, 1.0);
    return static_cast<int>(std::nearbyint(count + (limit - count) * share));
}

void TaskRewardsItem::Emitter::Bind(Fields& fields)
{
    fields.Required("kind", kind);
    fields.Required("particles", particles);
    fields.Optional("limit", limit);
    fields.Optional("fullAt", fullAt);
}

void TaskRewardsItem::Set(const RewardMap& rewards)
{
    for (const Emitter& emitter : _particleSystems)
    {
        const auto reward = rewards.find(emitter.kind);
        emitter.particles->Clear();
        // A kind that is not in the rewards gets a burst of 0, which also replaces its burst from
        // an earlier reward.
        emitter.particles->SetBurstCount(emitter.BurstFor(reward != rewards.end() ? reward->second : 0));
    }
}

void TaskRewardsItem::TestPlay()
{
    RewardMap rewards;
    for (const Emitter& emitter : _particleSystems)
        rewards[emitter.kind] = emitter.fullAt;
    Set(rewards);
    Play();
}

void TaskRewardsItem::Bind(Fields& fields)
{
    fields.Required("mainParticleSystem", _mainParticleSyste);
    fields.Records("Emitter", _particleSystems);
}
} // namespace VELKO::Rewards
