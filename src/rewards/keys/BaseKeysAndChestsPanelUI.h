#pragma once

#include "foundation/screens/IResourcesScreen.h"

namespace VELKO::Levels
{
class LocationItem;
}

namespace VELKO::Rewards
{
/// The keys and chests on the location screen.
class BaseKeysAndChestsPanelUI : public Screens::IResourcesScreen<BaseKeysAndChestsPanelUI>
{
public:
    void Initialize(Levels::LocationItem* location);
    void HidePanel(bool animated, Action callback);
    void OnEnableScreen();
    void OnDisableScreen();
};
} // namespace VELKO::Rewards
