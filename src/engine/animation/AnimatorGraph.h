#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"

// An animator's states are written inside its element, or in content/animators/<path>.xml for file="<path>":
//
//     <Animator>
//       <State id="Closed"><Transition to="Opening" when="open !locked"/></State>
//       <State id="Opening" next="Open">
//         <Track target="Lid" rotation="0: 0; 0.4: 70 OutBack" sprite="0.1: chest/lid_open"/>
//         <Event at="0.2" text="invoke"/>
//       </State>
//       <State id="Open" loop="true"><Track target="Glow" alpha="0: 0.5; 1: 1; 2: 0.5"/></State>
//       <Transition to="Closed" when="shut"/>
//     </Animator>
//
// A state lasts until its last key or event, or for `length` seconds; it then loops, goes to `next` or holds still.
// A track moves the object `target` below the animator's, or that object itself. Its keys are "seconds: value", with an
// optional ease for the way there (else the track's `ease`, else InOutSine); a bare value holds throughout. Its
// properties are those of AnimatorTrack::Property. Values stay as the clip left them; a clip that is cut short first
// jumps to its end, and a loop to its start, without events.
// A transition is taken when all words of `when` hold: "name" (a trigger, or not zero), "!name", "name=2", "name!=2",
// "name>2" or "name<2". With wait="true" it waits for the clip's end. One outside the states leads from any of them.

namespace VELKO
{
/// The keys of one property of one object.
struct AnimatorTrack
{
    enum class Property
    {
        At,
        /// From where the object stood before any clip moved it this way.
        Offset,
        Size,
        Scale,
        Rotation,
        Tilt,
        /// Of the object's canvas group, or else of its graphic.
        Alpha,
        Color,
        Fill,
        Sprite,
        Active
    };

    struct Key
    {
        float time = 0;
        Ease ease = Ease::InOutSine;
        std::variant<float, Vec2, Color, Sprite, bool> value;
    };

    void Apply(GameObject& object, float time, Vec2 restPosition) const;

    std::string target;
    Property property = Property::At;
    std::vector<Key> keys;
};

struct AnimatorTransition
{
    struct Condition
    {
        int parameter = 0;
        /// One of = ! < >, where ! stands for "differs from".
        char comparison = '!';
        float operand = 0;

        bool Holds(float value) const;
    };

    void Bind(Fields& fields);

    std::string to;
    std::vector<Condition> conditions;
    bool waitsForEnd = false;
};

struct AnimatorState
{
    struct TextEvent
    {
        void Bind(Fields& fields);

        float time = 0;
        std::string text;
    };

    void Bind(Fields& fields);

    int id = 0;
    float length = 0;
    bool loops = false;
    std::vector<AnimatorTrack> tracks;
    /// By time.
    std::vector<TextEvent> events;
    std::vector<AnimatorTransition> transitions;
};

/// The states of an animator; shared by all animators that name the same file.
struct AnimatorGraph
{
    /// Logs and gives null when the file is missing or malformed.
    static std::shared_ptr<const AnimatorGraph> Load(const std::string& path);

    void Bind(Fields& fields);
    const AnimatorState* Find(AnimatorId id) const;

    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> fromAnyState;
};
} // namespace VELKO
