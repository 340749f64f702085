#pragma once

#include "engine/Engine.h"

namespace VELKO::Levels
{
/// Takes the taps on a location's view and finds the object under them.
class LocationClickButton : public Component
{
public:
    /// Told of every tap, with true when it hit no object.
    using ClickAction = std::function<void(bool)>;

    static Ref<LocationClickButton> Instance() { return _instance; }
    void Initialize(ClickAction action) { _onLocationClickAction = std::move(action); }

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void OnClick();
    bool CheckUpgradeCellClick() const;

    static inline Ref<LocationClickButton> _instance;

    std::uint32_t _layers = 0;
    Ref<Button> _button;
    int _maxCasts = 5;
    ClickAction _onLocationClickAction;
};
} // namespace VELKO::Levels
