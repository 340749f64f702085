#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Task.h"
#include "engine/tween/Ease.h"

namespace VELKO
{
class AnimationCurve;
class SequenceNode;
class TweenNode;

/// Yoyo runs every second cycle backwards; Incremental starts each cycle where the last one ended.
VELKO_ENUM(LoopType, int, Restart, Yoyo, Incremental);

/// Points at a running animation, made by Tweens. It plays by itself from the next tween update, where it takes its
/// start value, and dies when it completes or its target does. Dropping the handle does not stop it. Every call is safe
/// on an empty handle, on a dead tween and from the tween's own callbacks. A task can await it.
class Tween
{
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenNode> node) : _node(std::move(node)) {}

    /// The default is OutQuad. An elastic ease's `period` is in seconds.
    Tween SetEase(Ease ease, float amplitude = DefaultEaseAmplitude, float period = 0) const;
    Tween SetEase(const AnimationCurve& curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int cycles, LoopType type = LoopType::Restart) const;
    /// The end value counts from the start value.
    Tween SetRelative() const;
    /// Jumps to the end value now and plays back to the present one.
    Tween From() const;
    /// Rounds to whole units.
    Tween SetSnapping() const;
    Tween SetTimeScale(float scale) const;
    /// Ignores the game's time scale.
    Tween SetUnscaled() const;
    /// Without it a completed tween stays, so that it can be restarted.
    Tween SetAutoKill(bool autoKill) const;
    /// The tween also dies with this object: for callbacks that capture something that may go before the target.
    Tween SetOwner(const Object* owner) const;

    /// Each replaces the callback set before.
    Tween OnStart(Action callback) const;
    Tween OnUpdate(Action callback) const;
    Tween OnLoop(Action callback) const;
    Tween OnComplete(Action callback) const;

    Tween Play() const;
    Tween Pause() const;
    void Restart() const;
    /// Jumps to the end, running every callback that is still due. An endless loop ends its present cycle.
    void Complete() const;
    void Kill(bool complete = false) const;

    /// Neither killed nor completed.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const;
    /// With the delay and all cycles.
    float Duration() const;
    float Elapsed() const;

    bool await_ready() const;
    void await_suspend(Task::Handle task) const;
    void await_resume() const {}

private:
    friend class Sequence;
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenNode> _node;
};

/// Tweens and callbacks on one time line. Set a tween's delay and loops before adding it; from then on only the
/// sequence controls it. A step whose target has died is left out.
///
///     _sequence.Kill();
///     _sequence = Sequence(this).Append(Tweens::Scale(_panel, 1, 0.3f)).Join(Tweens::Fade(_group, 1, 0.3f));
class Sequence : public Tween
{
public:
    /// An empty handle.
    Sequence() = default;
    /// Starts a sequence that dies with `owner`; null makes one that nothing owns.
    explicit Sequence(const Object* owner);

    /// After everything added so far.
    Sequence Append(const Tween& tween) const;
    /// Together with the step appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action callback) const;
    Sequence InsertCallback(float time, Action callback) const;

    Sequence SetDelay(float seconds) const;
    Sequence SetLoops(int cycles, LoopType type = LoopType::Restart) const;
    Sequence SetTimeScale(float scale) const;
    Sequence SetUnscaled() const;
    Sequence SetAutoKill(bool autoKill) const;
    Sequence OnStart(Action callback) const;
    Sequence OnUpdate(Action callback) const;
    Sequence OnLoop(Action callback) const;
    Sequence OnComplete(Action callback) const;
    Sequence Play() const;
    Sequence Pause() const;

private:
    std::shared_ptr<SequenceNode> Node() const;
};
} // namespace VELKO
