#pragma once

#include "engine/tween/Tween.h"

#include <glm/vec4.hpp>
#include <memory>
#include <vector>

namespace VELKO
{
/// The running state behind a Tween handle: a delay followed by a number of equally long cycles.
class TweenNode
{
public:
    /// One forward move of an outermost tween. A callback that kills, completes, pauses or restarts that tween
    /// interrupts the move, which then must not touch anything more.
    class Pass
    {
    public:
        explicit Pass(const TweenNode& root) : _root(root), _revision(root._revision) {}
        bool Interrupted() const { return _root._revision != _revision || !_root.IsAlive(); }

    private:
        const TweenNode& _root;
        unsigned _revision;
    };

    explicit TweenNode(const Object* target) : _target(target), _needsTarget(target != nullptr) {}
    virtual ~TweenNode() = default;

    bool IsAlive() const { return !_killed && (!_needsTarget || _target) && (!_needsOwner || _owner); }
    bool IsActive() const { return IsAlive() && !(_finished && autoKill); }
    bool IsFinished() const { return _finished; }
    bool IsPaused() const { return _paused; }
    bool BelongsTo(const Object* object) const { return _target.Get() == object || _owner.Get() == object; }
    double Elapsed() const { return _elapsed; }
    double CycleDuration() const { return _duration; }
    /// The delay and all cycles; infinite for an endless loop.
    double TotalDuration() const;

    void SetOwner(const Object* owner);
    void SetPaused(bool paused);
    void Step(double seconds);
    void Complete();
    void Restart();
    void Kill(bool complete);
    /// Makes the tween run from its end value to the present one.
    virtual void Invert() {}

    /// Moves forward to `time` with callbacks. `shift` counts the finished cycles of incremental loops around it.
    void Advance(double time, int shift, const Pass& pass);
    /// Shows the state at `time` without callbacks, in either direction.
    void Pose(double time, int shift);
    /// Lets the callbacks fire again. Start values stay as captured.
    void Rearm();

    std::function<float(float)> easing = [](float progress) { return Evaluate(Ease::OutQuad, progress); };
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    float timeScale = 1;
    bool unscaled = false;
    bool autoKill = true;
    bool relative = false;
    bool snapping = false;
    bool nested = false;
    Action onStart, onUpdate, onLoop, onComplete;

protected:
    void CaptureOnce();

    double _duration = 0;

private:
    virtual void Capture() {}
    virtual void PoseCycle(double time, int shift) = 0;
    virtual void PlayCycle(double time, int shift, const Pass&) { PoseCycle(time, shift); }
    virtual void RearmCycle() {}

    void MoveTo(double time);
    bool RunsBackwards(int cycle) const { return loopType == LoopType::Yoyo && cycle % 2 == 1; }
    int Shift(int cycle) const { return loopType == LoopType::Incremental ? cycle : 0; }
    double CycleStart(int cycle) const { return cycle == 0 ? 0 : cycle * _duration; }

    Ref<const Object> _target;
    Ref<const Object> _owner;
    bool _needsTarget;
    bool _needsOwner = false;
    double _elapsed = 0;
    int _cycle = 0;
    unsigned _revision = 0;
    bool _captured = false;
    bool _started = false;
    bool _finished = false;
    bool _paused = false;
    bool _killed = false;
};

/// Moves one value of up to four numbers from what it is at the first update to an end value.
class ValueTweenNode final : public TweenNode
{
public:
    using Getter = std::function<glm::vec4()>;
    using Setter = std::function<void(glm::vec4)>;
    /// An offset from the straight way at an eased progress, for jumps and punches.
    using Detour = std::function<glm::vec4(float)>;

    ValueTweenNode(const Object* target, Getter get, Setter set, glm::vec4 end, float duration, Detour detour = {});
    void Invert() override;

private:
    void Capture() override;
    void PoseCycle(double time, int shift) override;

    Getter _get;
    Setter _set;
    Detour _detour;
    glm::vec4 _start{0};
    glm::vec4 _end;
};

/// Plays other tweens and callbacks at their places on one time line.
class SequenceNode final : public TweenNode
{
public:
    using TweenNode::TweenNode;

    void Append(std::shared_ptr<TweenNode> child);
    void Join(std::shared_ptr<TweenNode> child) { Insert(_lastAppendTime, std::move(child)); }
    void Insert(double time, std::shared_ptr<TweenNode> child);
    void AppendInterval(double seconds);

private:
    struct Item
    {
        double start;
        double end;
        std::shared_ptr<TweenNode> node;
    };

    void PoseCycle(double time, int shift) override;
    void PlayCycle(double time, int shift, const Pass& pass) override;
    void RearmCycle() override;
    double NextBoundary(double after) const;

    /// By start time; in the order of adding where that is equal.
    std::vector<Item> _items;
    double _lastAppendTime = 0;
    double _playedTo = -1;
};

/// Hands a new tween to the frame loop.
Tween StartTween(std::shared_ptr<TweenNode> node);
} // namespace VELKO
