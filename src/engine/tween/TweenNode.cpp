/*
 * Moves tweens through their delay and cycles and fires their callbacks. Step and Complete lead
 * through MoveTo to Advance, which plays forward and hands each cycle to the virtual PlayCycle or
 * PoseCycle; Pose shows a moment silently. A value tween turns cycle time into a value, while a
 * sequence passes it on to its children in their own time. Callbacks may change the tween that is
 * calling them, so each move carries a Pass and gives up once that is interrupted.
 */
#include "engine/tween/TweenNode.h"

#include "engine/core/Log.h"

#include <glm/common.hpp>

namespace VELKO
{
namespace
{
constexpr double Forever = std::numeric_limits<double>::infinity();
/// Sums of frame times fall a hair short; without this, half a second would take 31 frames at 60 Hz.
constexpr double TimeTolerance = 1e-5;

void Notify(const Action& callback)
{
    if (callback)
        LogExceptions([&] { Invoke(callback); });
}
} // namespace

double TweenNode::TotalDuration() const
{
    return loops < 0 ? Forever : delay + loops * _duration;
}

void TweenNode::SetOwner(const Object* owner)
{
    _owner = owner;
    // Remembers that there was an owner, so that IsAlive can tell one that has died from none at
    // all.
    _needsOwner = owner != nullptr;
}

void TweenNode::SetPaused(bool paused)
{
    // The new revision interrupts a move in progress. Playing on needs none, as a paused tween is
    // not being moved.
    if (paused && !_paused)
        ++_revision;
    _paused = paused;
}

void TweenNode::Step(double seconds)
{
    MoveTo(_elapsed + seconds * timeScale);
}

void TweenNode::Complete()
{
    if (_finished || !IsAlive())
        return;
    // Must come before MoveTo: it stops the move that a calling callback belongs to, while the new
    // Pass starts from the raised number.
    ++_revision;
    MoveTo(Forever);
}

void TweenNode::MoveTo(double time)
{
    // Written before Advance, since a callback may restart the tween and set it to 0. Completing
    // an endless loop keeps the present time, as there is no end to show.
    _elapsed = std::isinf(time) && loops < 0 ? _elapsed : std::min(time, TotalDuration());
    Advance(time, 0, Pass(*this));
}

void TweenNode::Restart()
{
    ++_revision;
    _paused = false;
    _elapsed = 0;
    Pose(-Forever, 0);
    Rearm();
}

void TweenNode::Kill(bool complete)
{
    // Completing comes first because a killed node refuses it. The kill then holds even if a
    // callback restarted the tween.
    if (complete)
        Complete();
    _killed = true;
}

void TweenNode::CaptureOnce()
{
    // A second capture would add the start to a relative end value twice.
    if (!std::exchange(_captured, true))
        Capture();
}

void TweenNode::Advance(double time, int shift, const Pass& pass)
{
    const auto stopped = [&] { return pass.Interrupted() || !IsAlive(); };
    time -= delay;
    if (_finished || time < -TimeTolerance || stopped())
        return;

    if (!std::exchange(_started, true))
    {
        // Runs before the capture, so the callback can still put the target where the tween should
        // begin.
        Notify(onStart);
        if (stopped())
            return;
    }
    CaptureOnce();

    // Completing an endless loop ends the cycle it is in.
    const int lastCycle = loops < 0 && std::isinf(time) ? _cycle : loops - 1;
    while (true)
    {
        // A long frame plays several cycles: with cycles of 1 second and three loops, time 2.5
        // ends cycles 0 and 1 and stops halfway through cycle 2, with an update call for each.
        const double sinceCycleStart = time - CycleStart(_cycle);
        const bool cycleEnds = sinceCycleStart >= _duration - TimeTolerance;
        const double cycleTime = cycleEnds ? _duration : std::max(sinceCycleStart, 0.0);
        if (RunsBackwards(_cycle))
            PoseCycle(_duration - cycleTime, shift);
        else
            PlayCycle(cycleTime, shift + Shift(_cycle), pass);
        if (stopped())
            return;
        Notify(onUpdate);
        if (!cycleEnds || stopped())
            return;
        if (_cycle == lastCycle)
            break;

        ++_cycle;
        // A forward cycle begins from the start pose. Without it, a sequence's later steps would
        // keep their end values until their turn came.
        if (!RunsBackwards(_cycle))
        {
            PoseCycle(-Forever, shift + Shift(_cycle));
            RearmCycle();
        }
        Notify(onLoop);
        // An endless loop without length ends every cycle at once, so it gets one cycle per move.
        const bool wouldNeverReturn = loops < 0 && _duration <= TimeTolerance;
        if (stopped() || wouldNeverReturn)
            return;
    }
    // Set before the callback, so that a Restart from there can clear it again.
    _finished = true;
    Notify(onComplete);
}

void TweenNode::Pose(double time, int shift)
{
    if (!_captured || !IsAlive())
        return;
    time -= delay;
    if (time < -TimeTolerance)
        return PoseCycle(-Forever, shift);

    // With yoyo cycles of 2 seconds, time 3.5 is 1.5 into cycle 1 and shows 0.5. The limit below
    // keeps the exact end in the last cycle instead of opening another.
    int cycle = _duration > 0 && std::isfinite(time) ? static_cast<int>(time / _duration) : _cycle;
    if (loops > 0)
        cycle = std::min(cycle, loops - 1);
    const double cycleTime = std::clamp(time - CycleStart(cycle), 0.0, _duration);
    PoseCycle(RunsBackwards(cycle) ? _duration - cycleTime : cycleTime, shift + Shift(cycle));
}

void TweenNode::Rearm()
{
    _cycle = 0;
    _started = false;
    _finished = false;
    RearmCycle();
}

ValueTweenNode::ValueTweenNode(const Object* target, Getter get, Setter set, glm::vec4 end, float duration,
                               Detour detour)
    : TweenNode(target), _get(std::move(get)), _set(std::move(set)), _detour(std::move(detour)), _end(end)
{
    _duration = duration > 0 ? duration : 0;
}

void ValueTweenNode::Invert()
{
    CaptureOnce();
    std::swap(_start, _end);
    _set(_start);
}

void ValueTweenNode::Capture()
{
    _start = _get();
    if (relative)
        _end += _start;
}

void ValueTweenNode::PoseCycle(double time, int shift)
{
    float progress = 0;
    if (time >= _duration)
        progress = easing(1);
    else if (time > 0)
        progress = easing(static_cast<float>(time / _duration));

    const float way = progress + static_cast<float>(shift);
    // With start 10, end 14, shift 2 and progress 0.5, the way is 2.5 and the value 20. The end is
    // taken as it is, free of rounding.
    glm::vec4 value = way == 1 ? _end : _start + (_end - _start) * way;
    if (_detour)
        value += _detour(progress);
    _set(snapping ? glm::round(value) : value);
}

void SequenceNode::Append(std::shared_ptr<TweenNode> child)
{
    // Noted before Insert lengthens the sequence, so Join starts beside this step and not after
    // it.
    _lastAppendTime = _duration;
    Insert(_duration, std::move(child));
}

void SequenceNode::Insert(double time, std::shared_ptr<TweenNode> child)
{
    if (!child || child->nested || child.get() == this)
        return;
    // Takes the child from the frame loop, which drops nested nodes. A child placed after an
    // endless loop is marked too, and so never plays.
    child->nested = true;
    const bool followsEndlessLoop = std::isinf(time);
    if (followsEndlessLoop)
        return;
    const double start = std::max(time, 0.0);
    const double end = start + child->TotalDuration();
    _duration = std::max(_duration, end);
    _items.insert(std::ranges::upper_bound(_items, start + TimeTolerance, {}, &Item::start),
                  Item{start, end, std::move(child)});
}

void SequenceNode::AppendInterval(double seconds)
{
    _lastAppendTime = _duration;
    _duration += std::max(seconds, 0.0);
}

void SequenceNode::PoseCycle(double time, int shift)
{
    // Undoing the latest first leaves each value at the start of the earliest tween that moves it.
    std::size_t reached = _items.size();
    for (; reached > 0 && _items[reached - 1].start > time + TimeTolerance; --reached)
        _items[reached - 1].node->Pose(-Forever, shift);
    for (std::size_t i = 0; i < reached; ++i)
        _items[i].node->Pose(time - _items[i].start, shift);
}

void SequenceNode::PlayCycle(double time, int shift, const Pass& pass)
{
    // Stopping at every start and end on the way keeps callbacks in order however long the frame was.
    double stop = _playedTo;
    do
    {
        // With steps from 0 to 1 and 1 to 3, a move from 0.9 to 2.5 stops at 1 and then at 2.5.
        stop = std::min(NextBoundary(stop), time);
        // By index: a callback may add to the sequence.
        for (std::size_t i = 0; i < _items.size() && _items[i].start <= stop + TimeTolerance; ++i)
        {
            _items[i].node->Advance(stop - _items[i].start, shift, pass);
            if (pass.Interrupted() || !IsAlive())
                return;
        }
        // Reached only when the whole stop is done, so an interrupted stop is repeated, and a
        // Restart's reset is not overwritten.
        _playedTo = stop;
    } while (stop < time);
}

void SequenceNode::RearmCycle()
{
    // Lies before every start, so that steps at 0 count as a boundary again.
    _playedTo = -1;
    for (const Item& item : _items)
        item.node->Rearm();
}

double SequenceNode::NextBoundary(double after) const
{
    double next = Forever;
    for (const Item& item : _items)
    {
        // Items are sorted by start, so no later one can offer a nearer boundary.
        if (item.start > after)
            return std::min(next, item.start);
        if (item.end > after)
            next = std::min(next, item.end);
    }
    return next;
}
} // namespace VELKO
