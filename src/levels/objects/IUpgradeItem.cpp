/*
 * Drives the visuals and animations of one upgrade item. An item without a resource path uses its
 * own object, while a placeholder creates its visuals through Visuals() on first need, and the
 * animator is then looked up in them and kept. PlayAnimation starts a clip and, if given a
 * callback, a single waiting task that a later play replaces.
 */
#include "levels/objects/IUpgradeItem.h"

#include "foundation/tasks/CoroutineExecutor.h"

namespace VELKO::Levels
{
void UpgradeItemValue::Bind(Fields& fields)
{
    fields.Required("id", Id);
    fields.Required("state", UpgradeState);
}

GameObject* IUpgradeItem::Visuals()
{
    // When the template is missing the field stays null, so the next call tries again.
    if (!_visuals)
        _visuals = IsReal() ? Owner() : LoadFromResources();
    return _visuals;
}

GameObject* IUpgradeItem::LoadFromResources() const
{
    GameObject* visuals = Templates::Exists(_resourcePath) ? Instantiate(_resourcePath, Owner()) : nullptr;
    if (visuals)
    {
        visuals->SetLocalPosition(Vec2(0));
        visuals->SetRotation(0);
    }
    return visuals;
}

Animator* IUpgradeItem::GetAnimator()
{
    if (!_animator)
        _animator = PartOf<Animator>(Visuals());
    return _animator;
}

void IUpgradeItem::SetActiveObject(bool active)
{
    // This test comes before Visuals(), which would otherwise create a placeholder's visuals only
    // to hide them.
    if (!active && !HasVisuals())
        return;
    if (GameObject* visuals = Visuals())
        visuals->SetActive(active);
}

bool IUpgradeItem::HasAnimation(int animationId)
{
    // A filled clip table decides alone and needs no visuals; only an empty one leads to the
    // animator, which may load them.
    if (!_animationClipsDictionary.empty())
        return _animationClipsDictionary.contains(animationId);
    return GetAnimator() && _animator->HasState(animationId);
}

float IUpgradeItem::GetLengthAnimation(int animationId) const
{
    const auto clip = _animationClipsDictionary.find(animationId);
    return clip != _animationClipsDictionary.end() ? clip->second : -1;
}

bool IUpgradeItem::PlayAnimation(int animationId, Action callback)
{
    // The earlier wait ends even if the new animation turns out not to exist.
    _waiter.Stop();
    // GetAnimator() is still needed after a hit in the clip table, since that path leaves
    // _animator unset.
    if (!HasAnimation(animationId) || !GetAnimator())
        return false;
    _animator->SetEnabled(true);
    _animator->Play(animationId);
    if (callback)
        _waiter = CoroutineExecutor::LocalExecute(WaitEndAnimation(animationId, std::move(callback)), this);
    return true;
}

Task IUpgradeItem::WaitEndAnimation(int animationId, Action callback)
{
    constexpr float EarlyBy = 0.5f;
    constexpr float UnknownLength = 2.5f;
    // The length read below is that of the current clip, so the animator first gets a frame to
    // enter the new one.
    co_await NextFrame();

    float seconds = UnknownLength;
    if (HasAnimation(animationId))
    {
        if (_animator->CurrentClipLength() <= 0)
            co_return;
        // A clip of 2 seconds gives a wait of 1.5 seconds.
        seconds = _animator->CurrentClipLength() - EarlyBy;
    }
    co_await WaitForSeconds(seconds);
    Invoke(callback);
}

void IUpgradeItem::DisableAnimator()
{
    if (HasVisuals() && GetAnimator())
        _animator->SetEnabled(false);
}

void IUpgradeItem::OnFinishUpgradeAnimation(const std::string& animationEvent)
{
    if (animationEvent != "finish")
        return;
    Log::Info("OnFinishUpgradeAnimation {} -> {}", _upgradeId, _currentState);
    DisableAnimator();
}

void IUpgradeItem::Bind(Fields& fields)
{
    fields.Optional("upgradeId", _upgradeId);
    fields.Records("DependsOn", _dependsOnItems);
    fields.Optional("disabledObjects", _disabledObjects);
    fields.Optional("animator", _animator);
    fields.Optional("clips", _animationClipsDictionary);
    if (fields.Optional("resourcePath", _resourcePath) && !Templates::Exists(_resourcePath))
        fields.Source().Report("there is no template '" + _resourcePath + "'");
}

void IUpgradeItem::OnCreate()
{
    // Testing IsReal() first keeps GetAnimator() from loading a placeholder's visuals at creation.
    if (IsReal() && GetAnimator())
        _animator->onEvent.Add(this, &IUpgradeItem::OnFinishUpgradeAnimation);
}

void IUpgradeItem::OnEnable()
{
    if (!IsReal())
        return;
    for (const auto& object : _disabledObjects)
        if (object)
            object->SetActive(false);
}
} // namespace VELKO::Levels
