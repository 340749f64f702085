#pragma once

#include "engine/scene/GameObject.h"

namespace VELKO
{
struct AnimatorGraph;
struct AnimatorState;
struct AnimatorTransition;

/// The name of an animator's state or parameter, or its hash.
struct AnimatorId
{
    constexpr AnimatorId(int nameHash) : hash(nameHash) {}
    constexpr AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
    AnimatorId(const std::string& name) : AnimatorId(std::string_view(name)) {}
    constexpr AnimatorId(std::string_view name)
    {
        std::uint32_t fnv = 2166136261u;
        for (const char letter : name)
            fnv = (fnv ^ static_cast<unsigned char>(letter)) * 16777619u;
        hash = static_cast<int>(fnv);
    }

    int hash = 0;
};

/// Plays clips on its object and those below it; AnimatorGraph.h describes their XML. It begins in its first state and
/// goes back there, with its parameters cleared, when its object is deactivated while it runs. Disabling it only
/// holds it still.
class Animator : public Component
{
public:
    /// The texts of the clips' events. Each is raised exactly once per pass, with the clip posed at its time.
    Event<const std::string&> onEvent;

    static constexpr int StringToHash(std::string_view name) { return AnimatorId(name).hash; }

    /// Events before a start time above zero are skipped. An unknown state is logged and ignored.
    void Play(AnimatorId state, float normalizedTime = 0);
    bool HasState(AnimatorId state) const;
    bool IsInState(AnimatorId state) const;
    float CurrentClipLength() const;
    /// Whether it has states and its object is active.
    bool IsInitialized() const;

    /// A trigger stays set until a transition uses it.
    void SetTrigger(AnimatorId name) { _parameters[name.hash] = {1, true}; }
    void ResetTrigger(AnimatorId name) { _parameters.erase(name.hash); }
    void SetBool(AnimatorId name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInteger(AnimatorId name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(AnimatorId name, float value) { _parameters[name.hash] = {value, false}; }
    bool GetBool(AnimatorId name) const { return GetFloat(name) != 0; }
    float GetFloat(AnimatorId name) const;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    void Bind(Fields& fields) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Parameter
    {
        float value;
        bool isTrigger;
    };
    /// The object that a track moves, looked up when its state begins.
    struct Target
    {
        Ref<GameObject> object;
        /// Where the object stood before an offset track moved it.
        Vec2 restPosition;
    };

    /// Where an offset track left an object. Unless it has been moved since, the next clip counts from the same rest.
    struct Offset
    {
        Ref<GameObject> object;
        Vec2 restPosition;
        Vec2 position;
    };

    void Enter(const AnimatorState& state, float time);
    /// Leaves no object halfway through a clip that is cut short.
    void Settle();
    bool TakeTransition();
    bool IsDue(const AnimatorTransition& transition) const;
    /// Returns false when a listener has stopped or redirected the animator.
    bool AdvanceTo(float time);
    void Pose(float time);
    void RememberOffset(const Target& target);

    std::shared_ptr<const AnimatorGraph> _graph;
    float _speed = 1;

    std::unordered_map<int, Parameter> _parameters;
    const AnimatorState* _state = nullptr;
    std::vector<Target> _targets;
    std::vector<Offset> _offsets;
    float _time = 0;
    std::optional<float> _shownTime;
    std::size_t _nextEvent = 0;
    bool _atEnd = false;
    /// The objects show a moment in the middle of the clip.
    bool _midway = false;
    /// Counts the states entered, to notice that a listener has played another.
    unsigned _entries = 0;
};
} // namespace VELKO
