#include "screens/top_bar/ITopBarValueUI.h"

#include "foundation/helpers/TweenExtensions.h"
#include "screens/top_bar/FlyingParticlesController.h"

namespace VELKO::Screens
{

void ITopBarValueUI::Bind(Fields& fields)
{
    _layoutElement = GetComponent<LayoutElement>();
    fields.Required("valueText", _valueText);
    fields.Required("panelForFly", _panelForFly);
    fields.Required("sourceFlyParticles", _sourceFlyParticles);
    fields.Optional("incrementDuration", _incrementDuration);
    fields.Optional("incrementDefaultDelay", _incrementDefaultDelay);
    fields.Optional("fontSize", _fontSize);
    fields.Optional("eventFontSize", _eventFontSize);
}

void ITopBarValueUI::Show(Levels::ELocationType locationType)
{
    ShowValue(PlayerValueCount());
    if (locationType == Levels::ELocationType::None)
        return;

    // Events need room for their lives.
    const bool isCompact = Levels::IsSpecialLocation(locationType);
    Owner()->SetSize(isCompact ? _layoutElement->MinSize() : _layoutElement->PreferredSize());
    _valueText->SetFontSize(isCompact ? _eventFontSize : _fontSize);
}

void ITopBarValueUI::OnChangeValue(int value, bool update)
{
    if (update)
        UpdateValueCount(value, 0);
    // Without update, a gain is counted in by its caller once its coins or stars have flown here; nothing flies out
    // of the bar, so a loss would never be shown. A count under way is measured by where it is heading, or it would
    // carry the bar past the loss.
    else if (value < _targetValueCount)
        ShowValue(value);
}

void ITopBarValueUI::UpdateValueCount(int value, float delay)
{
    // Also when the number shown is right: a count that is under way would carry it to an older total.
    _valueSequence.Kill();
    _targetValueCount = _currentValueCount;
    if (value == _currentValueCount)
        return;
    if (Owner()->ActiveInHierarchy())
        CountTo(value, Approximately(delay, 0) ? _incrementDefaultDelay : delay);
    else
        ShowValue(value);
}

void ITopBarValueUI::CountTo(int value, float delay)
{
    const auto showStep = [this](int step)
    {
        _currentValueCount = step;
        _valueText->SetNumber(step);
    };
    _targetValueCount = value;
    _valueSequence = Sequence(this).AppendInterval(delay).Append(
        TweenersExtensions::DoNumber(this, _currentValueCount, value, _incrementDuration, showStep));
}

void ITopBarValueUI::ShowValue(int value)
{
    _valueSequence.Kill();
    _currentValueCount = value;
    _targetValueCount = value;
    _valueText->SetNumber(value);
}

void ITopBarValueUI::EmitFlyingEffect(Vec2 screenPoint, int count)
{
    _sourceFlyParticles->ShowFlyAnimation(screenPoint, _panelForFly, count);
}

void ITopBarValueUI::EmitFlyingTest()
{
    constexpr int TestParticles = 20;
    EmitFlyingEffect(Vec2(Screen::Size()) * 0.5f, TestParticles);
}

} // namespace VELKO::Screens
