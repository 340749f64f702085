#pragma once

#include "engine/Engine.h"

namespace VELKO::Board
{
/// The bubble that swallows the letters of a splash word and bursts when it is full.
class ExplosionExtraWordsUI : public Component
{
public:
    void SetMaxValue(int value);
    /// True once the maximum is reached.
    bool Increment(bool trash);
    void ResetState();

    void Bind(Fields& fields) override;
    void OnDisable() override { ResetState(); }

private:
    Ref<Image> _mainImage;
    Ref<Image> _glowImage;
    Ref<GameObject> _particlesRoot;
    Ref<Animator> _animator;
    std::string _animatorTriggerStart = "Start";
    std::string _animatorTriggerExplosion = "Explosion";
    std::string _animatorBoolTrash = "Trash";
    int _maxValue = 0;
    int _currentValue = 0;
};
} // namespace VELKO::Board
