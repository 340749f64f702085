#pragma once

#include "engine/Engine.h"
#include "foundation/screens/IResourcesScreen.h"

namespace VELKO::Levels
{
class LevelItem;
}

namespace VELKO::Rewards
{

/// The lucky wheel's popup.
class UILuckyWheelScreen : public Screens::IResourcesPopupScreen<UILuckyWheelScreen>
{
public:
    static bool CheckNarrative(const Levels::LevelItem*) { return false; }
    static bool ShownInCurrentLevel() { return false; }
    static bool CanShowNeeded(const Levels::LevelItem*) { return false; }
};

} // namespace VELKO::Rewards
