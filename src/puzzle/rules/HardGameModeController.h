#pragma once

#include "app/preferences/PlayerPrefsManager.h"

namespace VELKO::Words
{
/// Hard mode adds a level's hard words to its grid.
class HardGameModeController
{
public:
    static inline bool IsForceEnable = false;

    static bool IsEnable()
    {
        return IsForceEnable || App::PlayerPrefsManager::GetBool(App::EPlayerPrefsKey::game_hard_mode_enable, false,
                                                                 App::EPrefsScope::Global);
    }
};
} // namespace VELKO::Words
