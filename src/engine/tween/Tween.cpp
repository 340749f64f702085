/*
 * Gives callers small handles for building and steering animations. A handle holds only a weak
 * pointer to its node, and the node does the animating. Setters and commands go through With,
 * which skips empty handles and dead nodes and returns a copy for chaining. They only write
 * settings, which the node reads as it runs, so one that is read once, such as the relative flag,
 * must be set before the first update. Sequence adds the placing of steps on a time line, and its
 * constructor starts the node before it has any.
 */
#include "engine/tween/Tween.h"

#include "engine/animation/AnimationCurve.h"
#include "engine/tween/TweenNode.h"

namespace VELKO
{
namespace
{
// A callback becomes an empty sequence of zero length, which completes as soon as its place is
// reached. It goes to the parent sequence and not to StartTween, so the parent alone drives and
// owns it.
std::shared_ptr<TweenNode> CallbackStep(Action callback)
{
    auto step = std::make_shared<SequenceNode>(nullptr);
    step->onComplete = std::move(callback);
    return step;
}
} // namespace

template <class Change>
Tween Tween::With(Change change) const
{
    // A callback may overwrite or destroy this handle while the change runs.
    Tween handle = *this;
    // The locked pointer keeps the node in existence until `change` returns, whatever a callback
    // does to the running list.
    if (const auto node = _node.lock(); node && node->IsAlive())
        change(*node);
    return handle;
}

Tween Tween::SetEase(Ease ease, float amplitude, float period) const
{
    return With(
        [&](TweenNode& node)
        {
            // Evaluate takes the period as a share of the cycle: 0.3 seconds in a cycle of 2
            // become 0.15. A cycle without length passes 0, the usual period.
            const auto duration = static_cast<float>(node.CycleDuration());
            const float relativePeriod = duration > 0 ? period / duration : 0;
            node.easing = [=](float progress) { return Evaluate(ease, progress, amplitude, relativePeriod); };
        });
}

Tween Tween::SetEase(const AnimationCurve& curve) const
{
    if (curve.IsEmpty())
        return *this;
    // Progress is stretched to the time of the last key: if that is 2, progress 0.5 reads the
    // curve at 1.
    const float length = curve.Keys().back().time;
    return With([&](TweenNode& node)
                { node.easing = [curve, length](float progress) { return curve.Evaluate(progress * length); }; });
}

Tween Tween::SetDelay(float seconds) const
{
    return With([&](TweenNode& node) { node.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int cycles, LoopType type) const
{
    return With(
        [&](TweenNode& node)
        {
            // Zero counts as one cycle, and a negative number loops without end.
            node.loops = cycles == 0 ? 1 : cycles;
            node.loopType = type;
        });
}

Tween Tween::SetRelative() const
{
    // Capture reads the flag once, so setting it after From or after the first update changes
    // nothing.
    return With([](TweenNode& node) { node.relative = true; });
}

Tween Tween::From() const
{
    // A sequence inherits the empty Invert, so this has no effect on one.
    return With([](TweenNode& node) { node.Invert(); });
}

Tween Tween::SetSnapping() const
{
    return With([](TweenNode& node) { node.snapping = true; });
}

Tween Tween::SetTimeScale(float scale) const
{
    // Zero holds the tween still. TweenNode::Step applies the scale, and a sequence moves its
    // children without Step, so a child's own scale does not count there.
    return With([&](TweenNode& node) { node.timeScale = std::max(scale, 0.0f); });
}

Tween Tween::SetUnscaled() const
{
    return With([](TweenNode& node) { node.unscaled = true; });
}

Tween Tween::SetAutoKill(bool autoKill) const
{
    return With([&](TweenNode& node) { node.autoKill = autoKill; });
}

Tween Tween::SetOwner(const Object* owner) const
{
    return With([&](TweenNode& node) { node.SetOwner(owner); });
}

Tween Tween::OnStart(Action callback) const
{
    return With([&](TweenNode& node) { node.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Action callback) const
{
    return With([&](TweenNode& node) { node.onUpdate = std::move(callback); });
}

Tween Tween::OnLoop(Action callback) const
{
    // Runs between cycles and not after the last: three loops call it twice.
    return With([&](TweenNode& node) { node.onLoop = std::move(callback); });
}

Tween Tween::OnComplete(Action callback) const
{
    return With([&](TweenNode& node) { node.onComplete = std::move(callback); });
}

Tween Tween::Play() const
{
    return With([](TweenNode& node) { node.SetPaused(false); });
}

Tween Tween::Pause() const
{
    return With([](TweenNode& node) { node.SetPaused(true); });
}

void Tween::Restart() const
{
    // A finished tween can restart only while its node exists. With auto kill on, that means from
    // its completion callback or before the sweep that ends Tweens::Step.
    With([](TweenNode& node) { node.Restart(); });
}

void Tween::Complete() const
{
    With([](TweenNode& node) { node.Complete(); });
}

void Tween::Kill(bool complete) const
{
    With([&](TweenNode& node) { node.Kill(complete); });
}

bool Tween::IsActive() const
{
    const auto node = _node.lock();
    return node && node->IsActive();
}

bool Tween::IsPlaying() const
{
    const auto node = _node.lock();
    // A tween that is still waiting out its delay counts as playing.
    return node && node->IsAlive() && !node->IsFinished() && !node->IsPaused();
}

float Tween::Duration() const
{
    const auto node = _node.lock();
    return node ? static_cast<float>(node->TotalDuration()) : 0;
}

float Tween::Elapsed() const
{
    const auto node = _node.lock();
    return node ? static_cast<float>(node->Elapsed()) : 0;
}

bool Tween::await_ready() const
{
    const auto node = _node.lock();
    // Death counts as ready just like completion, so a task does not wait forever for a tween
    // whose target has gone.
    return !node || !node->IsAlive() || node->IsFinished();
}

void Tween::await_suspend(Task::Handle task) const
{
    Tasks::SuspendUntil(task, [tween = *this] { return tween.await_ready(); });
}

Sequence::Sequence(const Object* owner) : Tween(StartTween(std::make_shared<SequenceNode>(owner))) {}

std::shared_ptr<SequenceNode> Sequence::Node() const
{
    // The cast is unchecked. It relies on the constructors, which leave the handle either empty or
    // on a SequenceNode.
    return std::static_pointer_cast<SequenceNode>(_node.lock());
}

Sequence Sequence::Append(const Tween& tween) const
{
    // A handle whose node has gone locks to null, which SequenceNode::Insert ignores.
    if (const auto node = Node())
        node->Append(tween._node.lock());
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const
{
    if (const auto node = Node())
        node->Join(tween._node.lock());
    return *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const
{
    if (const auto node = Node())
        node->Insert(time, tween._node.lock());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const
{
    if (const auto node = Node())
        node->AppendInterval(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(Action callback) const
{
    if (const auto node = Node())
        node->Append(CallbackStep(std::move(callback)));
    return *this;
}

Sequence Sequence::InsertCallback(float time, Action callback) const
{
    if (const auto node = Node())
        node->Insert(time, CallbackStep(std::move(callback)));
    return *this;
}

Sequence Sequence::SetDelay(float seconds) const
{
    // This and the methods below hide the base versions to return a Sequence, so that a chain can
    // go on with Append or Join. The `Tween::` prefix is essential: without it the method would
    // call itself.
    Tween::SetDelay(seconds);
    return *this;
}

Sequence Sequence::SetLoops(int cycles, LoopType type) const
{
    Tween::SetLoops(cycles, type);
    return *this;
}

Sequence Sequence::SetTimeScale(float scale) const
{
    Tween::SetTimeScale(scale);
    return *this;
}

Sequence Sequence::SetUnscaled() const
{
    Tween::SetUnscaled();
    return *this;
}

Sequence Sequence::SetAutoKill(bool autoKill) const
{
    Tween::SetAutoKill(autoKill);
    return *this;
}

Sequence Sequence::OnStart(Action callback) const
{
    Tween::OnStart(std::move(callback));
    return *this;
}

Sequence Sequence::OnUpdate(Action callback) const
{
    Tween::OnUpdate(std::move(callback));
    return *this;
}

Sequence Sequence::OnLoop(Action callback) const
{
    Tween::OnLoop(std::move(callback));
    return *this;
}

Sequence Sequence::OnComplete(Action callback) const
{
    Tween::OnComplete(std::move(callback));
    return *this;
}

Sequence Sequence::Play() const
{
    Tween::Play();
    return *this;
}

Sequence Sequence::Pause() const
{
    Tween::Pause();
    return *this;
}
} // namespace VELKO
