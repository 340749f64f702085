#pragma once

#include "foundation/effects/AnimationClipsDictionary.h"
#include "levels/model/LevelEnums.h"

namespace VELKO::Levels
{
/// The condition that an item is at exactly one tier.
struct UpgradeItemValue
{
    void Bind(Fields& fields);

    EUpgradeItem Id = EUpgradeItem::None;
    EUpgradeState UpgradeState = EUpgradeState::None;
};

/// An object of a location's view that shows one upgrade item at its tier. With a resource path it is a placeholder,
/// whose visuals are made from that template when they are first needed.
///
/// Fields: upgradeId, resourcePath, animator, clips, disabledObjects; records <DependsOn id state/>.
class IUpgradeItem : public Component
{
public:
    EUpgradeItem UpgradeId() const { return _upgradeId; }
    /// When there are any, the object shows only while one of them holds.
    const std::vector<UpgradeItemValue>& DependsOnItems() const { return _dependsOnItems; }
    bool IsReal() const { return _resourcePath.empty(); }
    EUpgradeState CurrentState() const { return _currentState; }
    virtual void SetCurrentState(EUpgradeState state) { _currentState = state; }

    /// Switching off never loads the visuals.
    void SetActiveObject(bool active);
    virtual bool IsInactiveUpgradeState(EUpgradeState state) const = 0;
    virtual bool SetState(EUpgradeState state, bool immediate, Action callback = nullptr) = 0;
    virtual bool HasAnimation(EUpgradeState state) = 0;
    virtual float GetLengthAnimation(EUpgradeState state) = 0;

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;

protected:
    /// Loads them when needed; null when the template is missing.
    GameObject* Visuals();
    bool HasVisuals() const { return IsReal() || _visuals; }

    bool HasAnimation(int animationId);
    /// -1 when no length is recorded.
    float GetLengthAnimation(int animationId) const;
    /// The callback comes shortly before the clip's end.
    bool PlayAnimation(int animationId, Action callback);
    void DisableAnimator();

private:
    GameObject* LoadFromResources() const;
    Animator* GetAnimator();
    Task WaitEndAnimation(int animationId, Action callback);
    void OnFinishUpgradeAnimation(const std::string& animationEvent);

    EUpgradeItem _upgradeId = EUpgradeItem::None;
    std::vector<UpgradeItemValue> _dependsOnItems;
    std::vector<Ref<GameObject>> _disabledObjects;
    Ref<Animator> _animator;
    AnimationClipsDictionary _animationClipsDictionary;
    std::string _resourcePath;

    Ref<GameObject> _visuals;
    EUpgradeState _currentState = EUpgradeState::Empty;
    TaskHandle _waiter;
};
} // namespace VELKO::Levels
