#pragma once

#include "engine/Engine.h"
#include "levels/model/LevelEnums.h"

namespace VELKO::Screens
{

class FlyingParticlesController;

/// A counter that counts towards one of the player's values and receives flying particles.
class ITopBarValueUI : public Component
{
public:
    virtual int PlayerValueCount() const = 0;
    /// Shows the player's value at once, in the look for this kind of location.
    virtual void Show(Levels::ELocationType locationType);
    /// A listener for the player data's change events; without `update`, only a loss shows, and at once.
    void OnChangeValue(int value, bool update);
    void UpdateValueCount(float delay) { UpdateValueCount(PlayerValueCount(), delay); }
    void UpdateValueCount(int value, float delay);
    void EmitFlyingEffect(Vec2 screenPoint, int count);
    void EmitFlyingTest();

    void Bind(Fields& fields) override;

protected:
    /// Brings the shown number to another value.
    virtual void CountTo(int value, float delay);
    void ShowValue(int value);

    int _currentValueCount = 0;

private:
    /// Where the running count ends; the number shown when none runs.
    int _targetValueCount = 0;
    Ref<LayoutElement> _layoutElement;
    Ref<Text> _valueText;
    Ref<GameObject> _panelForFly;
    Ref<FlyingParticlesController> _sourceFlyParticles;
    float _incrementDuration = 1;
    float _incrementDefaultDelay = 0.2f;
    float _fontSize = 60;
    float _eventFontSize = 40;
    Sequence _valueSequence;
};

} // namespace VELKO::Screens
