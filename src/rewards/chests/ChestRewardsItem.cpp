/*
 * Plays the three effects of an opened chest: a burst of particles, a comics page that flies to a
 * target, and an animated helper. Play stores a finish callback and switches the effect's object
 * on. Handlers attached in OnCreate then wait for the particles to stop or for the animator's
 * "finish" event and call Finish, which stops the effect and runs the callback. Calling Stop
 * directly drops the callback without running it. ChestRewardsItem holds the three and can stop
 * them separately.
 */
#include "rewards/chests/ChestRewardsItem.h"

#include "foundation/effects/AnimatorEventReceiver.h"
#include "foundation/effects/ParticleSystemEventReceiver.h"
#include "foundation/tasks/CoroutineExecutor.h"

namespace VELKO::Rewards
{
REGISTER_COMPONENT(ChestChipsRewardItem);
REGISTER_COMPONENT(ChestComicsRewardItem);
REGISTER_COMPONENT(ChestCasperRewardItem);
REGISTER_COMPONENT(ChestRewardsItem);

namespace
{
constexpr float PageDelay = 0.75f;
constexpr float PageGrowTime = 0.1f;
constexpr float PageFlightTime = 1;
constexpr float PageShrinkStart = 1;
constexpr float PageShrinkTime = 0.75f;
constexpr float PageArrival = 1.5f;
constexpr float PageJumpHeight = 0.5f;
constexpr float CanvasUnitsPerWorldUnit = 100;
} // namespace

void IChestRewardItem::Finish()
{
    // Copied because Stop clears the member. The callback runs last, so it may play the same
    // effect again without being stopped here.
    const Action callback = _finishCallback;
    Stop();
    Invoke(callback);
}

int ChestChipsRewardItem::Emitter::BurstFor(int count) const
{
    // Without a positive fullAt there is no scaling, and the burst has as many particles as there
    // are items. A count of 0 gives 0, not `min`.
    if (count <= 0 || fullAt <= 0)
        return count;
    // With min 5, max 25 and fullAt 100, a count of 50 gives a share of 0.5 and 15 particles; a
    // count of 300 is capped at a share of 1 and gives 25.
    const double share = std::min(1.0, static_cast<double>(count) / fullAt);
    return static_cast<int>(std::nearbyint(min + (max - min) * share));
}

void ChestChipsRewardItem::Emitter::Bind(Fields& fields)
{
    fields.Required("kind", kind);
    fields.Required("particles", particles);
    fields.Optional("min", min);
    fields.Optional("max", max);
    fields.Optional("fullAt", fullAt);
}

void ChestChipsRewardItem::Set(const RewardMap& rewards)
{
    for (const Emitter& emitter : _particleSystems)
    {
        // An emitter whose kind is not in the bundle is set to 0, or it would repeat the burst of
        // an earlier chest.
        const auto reward = rewards.find(emitter.kind);
        emitter.particles->Clear();
        emitter.particles->SetBurstCount(emitter.BurstFor(reward != rewards.end() ? reward->second : 0));
    }
}

void ChestChipsRewardItem::Play(Action invoke, Action finish)
{
    _finishCallback = std::move(finish);
    _mainParticleSystem->Owner()->SetActive(true);
    // The two callbacks have different sources: `invoke` comes from this timer, `finish` from the
    // particles coming to a stop.
    CoroutineExecutor::Perform(std::move(invoke), _invokeTime, this);
}

void ChestChipsRewardItem::Stop()
{
    _finishCallback = nullptr;
    _mainParticleSystem->Owner()->SetActive(false);
}

void ChestChipsRewardItem::Bind(Fields& fields)
{
    fields.Required("mainParticleSystem", _mainParticleSystem);
    fields.Required("particleSystemEventReceiver", _particleSystemEventReceiver);
    fields.Optional("invokeTime", _invokeTime);
    fields.Records("Emitter", _particleSystems);
}

void ChestChipsRewardItem::OnCreate()
{
    IChestRewardItem::OnCreate();
    _particleSystemEventReceiver->onStoppedEvent.Add(this, &ChestChipsRewardItem::Finish);
}

void ChestComicsRewardItem::Play(const GameObject* target, Action onOpen, Action finish)
{
    _finishCallback = std::move(finish);
    _comicsParticleSystem->Owner()->SetActive(true);
    // An earlier flight would go on moving the same page, so it ends before the page is put back
    // to its start.
    _comicsSequence.Kill();
    // With nowhere to fly, the page is left out and `onOpen` runs at once; the particles still
    // play and lead to `finish`.
    if (!target)
        return Invoke(std::move(onOpen));

    GameObject* page = _comicsItemTransform;
    page->SetLocalPosition(Vec2(0));
    // Starts at nothing, as the page only grows once the delay is over.
    page->SetLocalScale(0);
    page->SetRotation(0);
    page->SetActive(true);

    // The diary button is on another canvas, with a space of its own.
    const Vec2 destination = Canvas::ScreenToWorld(page, Canvas::ScreenPosition(target));
    // Turns the height into world units: 0.5 times 100 is 50 canvas units, which a scale of 0.01
    // makes 0.5.
    const float height = PageJumpHeight * CanvasUnitsPerWorldUnit * Owner()->LossyScale().y;
    // The page waits 0.75 s, then flies until 1.75 s, growing during the first 0.1 s of that. It
    // shrinks from 1 s to 1.75 s, so it vanishes just as it lands and is then switched off.
    // `onOpen` comes at 1.5 s, a little before the landing.
    _comicsSequence = Sequence(this)
                          .AppendInterval(PageDelay)
                          .Append(Tweens::Jump(page, destination, height, 1, PageFlightTime))
                          .Join(Tweens::Scale(page, 1, PageGrowTime))
                          .Insert(PageShrinkStart, Tweens::Scale(page, 0, PageShrinkTime).SetEase(Ease::InCubic))
                          .AppendCallback([this] { _comicsItemTransform->SetActive(false); })
                          .InsertCallback(PageArrival, std::move(onOpen));
}

void ChestComicsRewardItem::Stop()
{
    _finishCallback = nullptr;
    _comicsParticleSystem->Owner()->SetActive(false);
    _comicsItemTransform->SetActive(false);
    _comicsItemTransform->SetLocalScale(0);
}

void ChestComicsRewardItem::Bind(Fields& fields)
{
    fields.Required("comicsParticleSystem", _comicsParticleSystem);
    fields.Required("particleSystemEventReceiver", _particleSystemEventReceiver);
    fields.Required("comicsItem", _comicsItemTransform);
}

void ChestComicsRewardItem::OnCreate()
{
    IChestRewardItem::OnCreate();
    _particleSystemEventReceiver->onStoppedEvent.Add(this, &ChestComicsRewardItem::Finish);
}

void ChestCasperRewardItem::Play(Action finish)
{
    // Stored before the animator starts, so it is in place when the "finish" event comes.
    _finishCallback = std::move(finish);
    _mainObject->SetActive(true);
    _animator->SetEnabled(true);
    _animator->Play("Play", 0);
}

void ChestCasperRewardItem::Stop()
{
    _finishCallback = nullptr;
    _animator->SetEnabled(false);
    _mainObject->SetActive(false);
}

void ChestCasperRewardItem::Bind(Fields& fields)
{
    fields.Required("mainObject", _mainObject);
    fields.Required("animator", _animator);
    fields.Required("animatorEventReceiver", _animatorEventReceiver);
}

void ChestCasperRewardItem::OnCreate()
{
    IChestRewardItem::OnCreate();
    _animatorEventReceiver->onEvent.Add(this, &ChestCasperRewardItem::OnAnimatorEventHandler);
}

void ChestCasperRewardItem::OnAnimatorEventHandler(const std::string& text)
{
    // Other events of the animation are ignored; without this one the helper stays until Stop is
    // called.
    if (text == "finish")
        Finish();
}

// A stopped effect loses its finish callback, so whatever was to follow it in a chain does not
// start.
void ChestRewardsItem::Stop(bool chips, bool comics, bool casper)
{
    if (chips)
        _chipsRewardItem->Stop();
    if (comics)
        _comicsRewardItem->Stop();
    if (casper)
        _casperRewardItem->Stop();
}

void ChestRewardsItem::Bind(Fields& fields)
{
    fields.Required("chips", _chipsRewardItem);
    fields.Required("comics", _comicsRewardItem);
    fields.Required("casper", _casperRewardItem);
}
} // namespace VELKO::Rewards
