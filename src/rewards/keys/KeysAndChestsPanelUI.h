#pragma once

#include "rewards/keys/BaseKeysAndChestsPanelUI.h"

namespace VELKO::Rewards
{
class KeysAndChestsPanelUI : public BaseKeysAndChestsPanelUI
{
public:
    void CheckTutorial();
};
} // namespace VELKO::Rewards
