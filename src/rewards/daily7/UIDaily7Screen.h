#pragma once

#include "engine/Engine.h"
#include "foundation/screens/IResourcesScreen.h"

namespace VELKO::Rewards
{

/// The seven-day calendar.
class UIDaily7Screen : public Screens::IResourcesPopupScreen<UIDaily7Screen>
{
public:
    static void Initialize(bool) {}
    static bool CanOpen() { return false; }
};

} // namespace VELKO::Rewards
