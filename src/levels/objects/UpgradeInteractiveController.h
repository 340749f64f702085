#pragma once

#include "engine/Engine.h"

namespace VELKO::Levels
{
/// The animation with which a part of an upgrade object answers a tap.
class UpgradeInteractiveController : public Component
{
public:
    void Enable() { SetAnimatorEnabled(true); }
    void Disable() { SetAnimatorEnabled(false); }
    /// `forward` is true when the object's remark opens, and false when it closes.
    bool Play(bool forward);

    void Bind(Fields& fields) override;

private:
    void SetAnimatorEnabled(bool enabled);

    Ref<Animator> _animator;
    bool _playOnClick = true;
    std::string _playKey = "play";
    std::string _interactiveKey = "interactive";
};
} // namespace VELKO::Levels
