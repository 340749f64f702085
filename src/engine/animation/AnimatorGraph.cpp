/*
 * Reads states, tracks, events and transitions from XML fields and works out what a track does to
 * its object at a given time. ReadTracks finds each property through a table that also names the
 * parser for its type of value, and Apply later asks the key for that same type. Keys are checked
 * to be in order of time and events are sorted, because the lookups here and in the animator are
 * binary searches. Load keeps each graph it has read, so animators naming the same path share one.
 */
#include "engine/animation/AnimatorGraph.h"

#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace VELKO
{
namespace
{
using Property = AnimatorTrack::Property;
using Key = AnimatorTrack::Key;

template <class T>
bool ParseKey(Fields& fields, std::string_view text, Key& key)
{
    // The time is optional; a key without a colon keeps the one it came with.
    if (const auto colon = text.find(':'); colon != std::string_view::npos)
    {
        if (!ParseField(fields, Trim(text.substr(0, colon)), key.time))
            return false;
        text.remove_prefix(colon + 1);
    }
    auto words = SplitWords(text);
    // The last word is an ease only if it is not a number and a value stands before it. "0.4: 10
    // 20" is all value, and a lone word, such as a sprite's name, stays a value.
    if (words.size() > 1 && !ParseFloat(words.back()))
    {
        if (!ParseField(fields, words.back(), key.ease))
            return false;
        words.pop_back();
    }
    return ParseField(fields, Join(words, " "), key.value.emplace<T>());
}

struct PropertySyntax
{
    std::string_view attribute;
    Property property;
    bool (*parseKey)(Fields&, std::string_view, Key&);
};

// The type given to ParseKey must match the one Apply uses for the same property, or std::get
// throws when the track is applied.
constexpr PropertySyntax Properties[] = {
    {"at", Property::At, ParseKey<Vec2>},
    {"offset", Property::Offset, ParseKey<Vec2>},
    {"size", Property::Size, ParseKey<Vec2>},
    {"scale", Property::Scale, ParseKey<Vec2>},
    {"rotation", Property::Rotation, ParseKey<float>},
    {"tilt", Property::Tilt, ParseKey<Vec2>},
    {"color", Property::Color, ParseKey<Color>},
    {"alpha", Property::Alpha, ParseKey<float>},
    {"fill", Property::Fill, ParseKey<float>},
    {"sprite", Property::Sprite, ParseKey<Sprite>},
    {"active", Property::Active, ParseKey<bool>},
};

void ReadTracks(Fields& fields, std::vector<AnimatorTrack>& tracks)
{
    std::string target;
    // Every key starts as a copy of this one, so the element's ease holds for keys that name none.
    Key blank;
    fields.Optional("target", target);
    fields.Optional("ease", blank.ease);
    for (const PropertySyntax& syntax : Properties)
    {
        std::string keys;
        if (!fields.Optional(syntax.attribute, keys))
            continue;
        AnimatorTrack track{target.starts_with('#') ? target.substr(1) : target, syntax.property, {}};
        const auto read = [&](const std::string& key)
        { return syntax.parseKey(fields, key, track.keys.emplace_back(blank)); };
        // One bad key, or a time lower than the one before it, drops the whole track. Equal times
        // are allowed and make a jump.
        if (std::ranges::all_of(Split(keys, ';'), read) && std::ranges::is_sorted(track.keys, {}, &Key::time))
            tracks.push_back(std::move(track));
        else
            fields.Source().Report(fmt::format("bad keys for '{}': '{}'", syntax.attribute, keys));
    }
}

std::vector<Key>::const_iterator KeyAfter(const std::vector<Key>& keys, float time)
{
    return std::ranges::upper_bound(keys, time, {}, &Key::time);
}

template <class T>
T Blend(const std::vector<Key>& keys, float time)
{
    // There must be at least one key. Before the first and after the last, their values hold. With
    // keys "0: 0; 1: 10; 1: 20", the value nears 10 and is 20 from time 1 on; the span divided by
    // is never zero, as next is later than time.
    const auto next = KeyAfter(keys, time);
    if (next == keys.begin())
        return std::get<T>(next->value);
    const Key& previous = *(next - 1);
    if (next == keys.end())
        return std::get<T>(previous.value);
    // The ease is that of the key being approached. The blend is unclamped so that an ease can
    // overshoot its target.
    const float progress = Evaluate(next->ease, InverseLerp(previous.time, next->time, time));
    return LerpUnclamped(std::get<T>(previous.value), std::get<T>(next->value), progress);
}

/// Null before the first key: a switch changes nothing until its time has come.
template <class T>
const T* Latest(const std::vector<Key>& keys, float time)
{
    const auto next = KeyAfter(keys, time);
    return next == keys.begin() ? nullptr : &std::get<T>((next - 1)->value);
}

void SetAlpha(GameObject& object, float alpha)
{
    // A group takes precedence over the object's own graphic. If there is neither, a group is
    // added, and later calls find it.
    if (auto* group = object.GetComponent<CanvasGroup>())
        group->SetAlpha(alpha);
    else if (auto* graphic = object.GetComponent<Graphic>())
        graphic->SetAlpha(alpha);
    else
        object.AddComponent<CanvasGroup>()->SetAlpha(alpha);
}

std::optional<AnimatorTransition::Condition> ParseCondition(std::string_view word)
{
    // "!open" holds while open is 0 and "open" while it is not. "speed>0.5" compares with the
    // number, and "lives!=3" skips two characters to reach it.
    if (word.starts_with('!'))
        return {{Animator::StringToHash(word.substr(1)), '=', 0}};
    const auto sign = word.find_first_of("=!<>");
    if (sign == std::string_view::npos)
        return {{Animator::StringToHash(word), '!', 0}};
    // The minimum keeps substr from throwing when nothing follows the sign: in "x!" the operand
    // would start at 3, beyond the size of 2.
    const auto operand = ParseFloat(word.substr(std::min(sign + (word[sign] == '!' ? 2 : 1), word.size())));
    if (!operand)
        return std::nullopt;
    return {{Animator::StringToHash(word.substr(0, sign)), word[sign], *operand}};
}
} // namespace

void AnimatorTrack::Apply(GameObject& object, float time, Vec2 restPosition) const
{
    switch (property)
    {
    case Property::At: object.SetAnchoredPosition(Blend<Vec2>(keys, time)); break;
    case Property::Offset: object.SetAnchoredPosition(restPosition + Blend<Vec2>(keys, time)); break;
    case Property::Size: object.SetSizeDelta(Blend<Vec2>(keys, time)); break;
    case Property::Scale: object.SetLocalScale(Blend<Vec2>(keys, time)); break;
    case Property::Rotation: object.SetRotation(Blend<float>(keys, time)); break;
    case Property::Tilt: object.SetTilt(Blend<Vec2>(keys, time)); break;
    // An overshooting ease can leave the range from 0 to 1, hence the clamp.
    case Property::Alpha: SetAlpha(object, Clamp01(Blend<float>(keys, time))); break;
    case Property::Color:
        if (auto* graphic = object.GetComponent<Graphic>())
            graphic->SetColor(Blend<Color>(keys, time));
        break;
    case Property::Fill:
        if (auto* image = object.GetComponent<Image>())
            image->SetFillAmount(Blend<float>(keys, time));
        break;
    case Property::Sprite:
        if (auto* image = object.GetComponent<Image>(); image && Latest<Sprite>(keys, time))
            image->SetSprite(*Latest<Sprite>(keys, time));
        break;
    case Property::Active:
        if (const bool* active = Latest<bool>(keys, time))
            object.SetActive(*active);
        break;
    }
}

bool AnimatorTransition::Condition::Holds(float value) const
{
    switch (comparison)
    {
    case '=': return value == operand;
    case '<': return value < operand;
    case '>': return value > operand;
    default: return value != operand;
    }
}

void AnimatorTransition::Bind(Fields& fields)
{
    std::vector<std::string> words;
    fields.Required("to", to);
    fields.Optional("when", words);
    // Without conditions a transition waits for the clip's end, and with them it may go at once;
    // "wait" overrides either.
    waitsForEnd = words.empty();
    fields.Optional("wait", waitsForEnd);
    for (const std::string& word : words)
        if (const auto condition = ParseCondition(word))
            conditions.push_back(*condition);
        else
            fields.Source().Report("bad condition '" + word + "'");
}

void AnimatorState::TextEvent::Bind(Fields& fields)
{
    fields.Required("at", time);
    fields.Required("text", text);
}

void AnimatorState::Bind(Fields& fields)
{
    std::string name;
    fields.Required("id", name);
    id = Animator::StringToHash(name);
    fields.Optional("loop", loops);
    fields.ForEach("Track", [this](Fields& track) { ReadTracks(track, tracks); });
    fields.Records("Event", events);
    // Events of the same moment keep their order from the file, which is the order in which they
    // are raised.
    std::ranges::stable_sort(events, {}, &TextEvent::time);
    fields.Records("Transition", transitions);
    // This is added last, so a written transition that is due at the same time goes first.
    if (std::string next; fields.Optional("next", next))
        transitions.push_back({next, {}, true});

    // Tracks count only when no length is given, but a late event extends either: tracks ending at
    // 0.4 and 1 with an event at 1.5 give 1.5. A given length below the tracks' cuts them short.
    if (!fields.Optional("length", length))
        for (const AnimatorTrack& track : tracks)
            length = std::max(length, track.keys.back().time);
    if (!events.empty())
        length = std::max(length, events.back().time);
    // A loop without length would use up no time, and Animator::LateUpdate would go round it for
    // ever.
    loops = loops && length > 0;
}

std::shared_ptr<const AnimatorGraph> AnimatorGraph::Load(const std::string& path)
{
    static std::map<std::string, std::shared_ptr<AnimatorGraph>> loaded;
    // A file that fails to load leaves a null entry, so the next call tries it again.
    auto& graph = loaded[path];
    if (graph)
        return graph;
    if (const Element* root = Element::Load("animators/" + path + ".xml"))
    {
        Fields fields(*root, nullptr);
        graph = std::make_shared<AnimatorGraph>();
        graph->Bind(fields);
    }
    return graph;
}

void AnimatorGraph::Bind(Fields& fields)
{
    fields.Records("State", states);
    fields.Records("Transition", fromAnyState);

    // The check waits until all states are read, since a transition may lead to one further down.
    // An unknown target is only reported, and the animator does not follow it.
    const auto check = [&](const AnimatorTransition& transition)
    {
        if (!Find(transition.to))
            fields.Source().Report("a transition leads to the unknown state '" + transition.to + "'");
    };
    std::ranges::for_each(fromAnyState, check);
    for (const AnimatorState& state : states)
        std::ranges::for_each(state.transitions, check);
}

const AnimatorState* AnimatorGraph::Find(AnimatorId id) const
{
    // If two states share an id, the first is found. Animators keep the returned pointer, so
    // states must not be added or moved once the graph is in use.
    const auto state = std::ranges::find(states, id.hash, &AnimatorState::id);
    return state == states.end() ? nullptr : &*state;
}
} // namespace VELKO
