/*
 * Steps through a graph of states in LateUpdate: poses the objects, raises the clip's events and
 * takes transitions, several in one frame if need be. Play, the first update and transitions all
 * begin a state through Enter, which first settles the clip being left. Pose applies the tracks
 * and decides whether the state has ended. Listeners and object hooks may call Play or switch the
 * animator off in the middle of this, so the stepping code compares _entries with an earlier copy
 * and stops when it differs.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorGraph.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace VELKO
{
REGISTER_COMPONENT(Animator);

namespace
{
/// Ends a frame in which states without length lead to each other in a circle.
constexpr int MostTransitionsPerFrame = 16;
/// Sums of frame times fall a hair short of the time they stand for.
constexpr float TimeTolerance = 1e-4f;
} // namespace

void Animator::Play(AnimatorId state, float normalizedTime)
{
    const AnimatorState* found = _graph ? _graph->Find(state) : nullptr;
    if (!found)
        return Log::Error("The animator of '{}' has no state {}", Owner()->Path(), state.hash);
    Enter(*found, Clamp01(normalizedTime) * found->length);
    // This shows the new state at once but raises no events; those still due follow in the next
    // LateUpdate. A disabled animator only stores the state and time.
    if (IsActiveAndEnabled())
        Pose(_time);
}

bool Animator::HasState(AnimatorId state) const
{
    return _graph && _graph->Find(state);
}

bool Animator::IsInState(AnimatorId state) const
{
    return _state && _state->id == state.hash;
}

float Animator::CurrentClipLength() const
{
    return _state ? _state->length : 0;
}

bool Animator::IsInitialized() const
{
    return _graph && !_graph->states.empty() && Owner()->ActiveInHierarchy();
}

float Animator::GetFloat(AnimatorId name) const
{
    const auto parameter = _parameters.find(name.hash);
    return parameter == _parameters.end() ? 0 : parameter->second.value;
}

void Animator::Bind(Fields& fields)
{
    fields.Optional("speed", _speed);
    if (std::string path; fields.Optional("file", path))
    {
        _graph = AnimatorGraph::Load(path);
        return;
    }
    auto graph = std::make_shared<AnimatorGraph>();
    graph->Bind(fields);
    // A shared file may move parts that only some of its users have; states written in place have no such excuse.
    for (const AnimatorState& state : graph->states)
        for (const AnimatorTrack& track : state.tracks)
            if (!track.target.empty() && !Owner()->Find(track.target))
                fields.Source().Report("a track moves the unknown object '" + track.target + "'");
    _graph = std::move(graph);
}

void Animator::LateUpdate()
{
    if (!IsInitialized())
        return;
    // The state is also null after the object was deactivated, which is how the animator comes
    // back to its first state.
    if (!_state)
        Enter(_graph->states.front(), 0);

    float seconds = std::max(_speed, 0.0f) * Time::DeltaTime();
    // Only transitions count towards the limit, as each new pass of a loop uses up time. A frame
    // of 0.5 seconds over a looping clip of 0.2 plays 0.2, 0.2 and 0.1.
    for (int transitions = 0; transitions < MostTransitionsPerFrame;)
    {
        // A state shows its first moment before it can be left.
        if (!_atEnd && !AdvanceTo(_time))
            return;
        if (TakeTransition())
        {
            ++transitions;
            continue;
        }
        // A finished clip that does not loop stays in its last pose, and the rest of the frame's
        // time is dropped.
        if (_atEnd && !_state->loops)
            return;
        if (_atEnd)
        {
            _atEnd = false;
            _time = 0;
            _nextEvent = 0;
        }
        if (seconds <= 0)
            return;
        const float step = std::min(seconds, _state->length - _time);
        seconds -= step;
        if (!AdvanceTo(_time + step))
            return;
    }
}

void Animator::OnDisable()
{
    if (Owner()->ActiveInHierarchy())
    {
        // The game may now move the objects itself, which leaving the clip later must not undo.
        _midway = false;
        return;
    }
    Settle();
    _state = nullptr;
    _parameters.clear();
    // Tells an AdvanceTo or Pose that is still running further up the call stack that its state is
    // gone.
    ++_entries;
}

void Animator::Enter(const AnimatorState& state, float time)
{
    // This must come before _state and _targets change, since it poses the old clip on the old
    // objects.
    Settle();
    _state = &state;
    _time = time;
    // Without this, the new state would not be posed if its start time equalled the time last
    // shown.
    _shownTime.reset();
    _atEnd = false;
    ++_entries;
    // An event exactly at the start time is skipped too: starting at 0.5 with events at 0.2, 0.5
    // and 0.8 leaves only the last. A start at zero skips none.
    _nextEvent = time > 0 ? static_cast<std::size_t>(
                                std::ranges::upper_bound(state.events, time, {}, &AnimatorState::TextEvent::time) -
                                state.events.begin())
                          : 0;

    _targets.clear();
    for (const AnimatorTrack& track : state.tracks)
    {
        GameObject* object = track.target.empty() ? Owner() : Owner()->Find(track.target);
        Vec2 rest = object ? object->AnchoredPosition() : Vec2(0);
        // Keeps offsets from adding up. If a clip moved an object from rest (0, 0) to (0, 30) and
        // it still stands there, the next clip counts from (0, 0) again; if it stands elsewhere,
        // that place is the new rest.
        if (const auto moved =
                std::ranges::find(_offsets, object, [](const Offset& offset) { return offset.object.Get(); });
            moved != _offsets.end() && moved->position == rest)
            rest = moved->restPosition;
        // A missing object gets an entry as well, because Pose pairs targets with tracks by index.
        _targets.push_back({object, rest});
    }
}

void Animator::Settle()
{
    if (_state && _midway)
        Pose(_state->loops ? 0 : _state->length);
    _midway = false;
}

bool Animator::TakeTransition()
{
    const auto isTrigger = [this](const AnimatorTransition::Condition& condition)
    {
        const auto parameter = _parameters.find(condition.parameter);
        return parameter != _parameters.end() && parameter->second.isTrigger;
    };
    // Without a trigger to use up, a transition from any state would restart its own state for ever.
    const auto leadsOn = [&](const AnimatorTransition& transition) {
        return IsDue(transition) &&
               (!IsInState(transition.to) || std::ranges::any_of(transition.conditions, isTrigger));
    };

    // Transitions from any state take precedence over the state's own, and within each list the
    // first one due wins.
    auto taken = std::ranges::find_if(_graph->fromAnyState, leadsOn);
    if (taken == _graph->fromAnyState.end())
    {
        taken = std::ranges::find_if(_state->transitions, [this](const auto& transition) { return IsDue(transition); });
        if (taken == _state->transitions.end())
            return false;
    }
    const AnimatorState* next = _graph->Find(taken->to);
    if (!next)
        return false;
    for (const auto& condition : taken->conditions)
        if (isTrigger(condition))
            ResetTrigger(condition.parameter);
    Enter(*next, 0);
    return true;
}

bool Animator::IsDue(const AnimatorTransition& transition) const
{
    // A parameter that was never set reads as 0, so a condition such as "equals 0" holds for it.
    return (_atEnd || !transition.waitsForEnd) &&
           std::ranges::all_of(transition.conditions, [this](const auto& condition)
                               { return condition.Holds(GetFloat(condition.parameter)); });
}

bool Animator::AdvanceTo(float time)
{
    const unsigned entry = _entries;
    const auto& events = _state->events;
    // Snapping to the length lets Pose notice the end: with a length of 0.3, a time of 0.29995
    // counts as 0.3.
    if (time >= _state->length - TimeTolerance)
        time = _state->length;

    while (_nextEvent < events.size() && events[_nextEvent].time <= time + TimeTolerance)
    {
        // The events of one moment go together, even when its pose or its first listener switches the animator off.
        const float moment = events[_nextEvent].time;
        const auto due = std::ranges::equal_range(events, moment, {}, &AnimatorState::TextEvent::time);
        // Moving on before the pose and the listeners keeps these events from being raised again
        // if one of them disables the animator.
        _nextEvent += due.size();
        Pose(moment);
        for (const AnimatorState::TextEvent& event : due)
            onEvent(event.text);
        if (_entries != entry || !IsActiveAndEnabled())
            return false;
    }
    // An event may have been posed slightly early: one at 0.5 is due at 0.49995. The maximum keeps
    // the clip from stepping back behind it.
    Pose(std::max(time, _time));
    return _entries == entry && IsActiveAndEnabled();
}

void Animator::Pose(float time)
{
    _time = time;
    // The end also waits for the events. A state of length 0 with an event at 0, just posed by
    // Play, is not at its end until AdvanceTo has raised it.
    _atEnd = time >= _state->length && _nextEvent == _state->events.size();
    if (std::exchange(_shownTime, time) == time)
        return;
    _midway = time < _state->length;

    // Switching an object on runs its hooks, which may play another state.
    const unsigned entry = _entries;
    for (std::size_t i = 0; _entries == entry && i < _targets.size(); ++i)
    {
        const AnimatorTrack& track = _state->tracks[i];
        // This is a copy because Apply may lead to Enter, which clears _targets.
        const Target target = _targets[i];
        if (!target.object)
            continue;
        track.Apply(*target.object, time, target.restPosition);
        if (track.property == AnimatorTrack::Property::Offset)
            RememberOffset(target);
    }
}

void Animator::RememberOffset(const Target& target)
{
    std::erase_if(_offsets,
                  [&](const Offset& offset) { return !offset.object || offset.object.Get() == target.object.Get(); });
    _offsets.push_back({target.object, target.restPosition, target.object->AnchoredPosition()});
}
} // namespace VELKO
