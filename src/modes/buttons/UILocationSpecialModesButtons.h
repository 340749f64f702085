#pragma once

#include "engine/Engine.h"

namespace VELKO::Levels
{
class LocationItem;
}

namespace VELKO::Modes
{
/// The buttons of the events on the location screen.
class UILocationSpecialModesButtons : public Component
{
public:
    void Initialize(Levels::LocationItem* location);
    void OnEnableScreen(Levels::LocationItem* location);
    void Show(bool animated);
    void Hide(bool animated);
};
} // namespace VELKO::Modes
