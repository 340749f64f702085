#pragma once

#include "engine/Engine.h"

namespace VELKO::Screens
{

/// Opens the diary, and is where collected items land. Its template is "TopBar/DiaryButton".
class TopBarDiaryButtonUI : public Component
{
public:
    GameObject* TargetTransform() const { return _targetTransform; }
    void PlayBookIn();
    void OnButtonClick();

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    Ref<Button> _button;
    Ref<GameObject> _targetTransform;
    Ref<Animator> _animator;
};

} // namespace VELKO::Screens
