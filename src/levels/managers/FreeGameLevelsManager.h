#pragma once

#include "levels/managers/LevelsManager.h"

namespace VELKO::Levels
{
/// Free play: one location that starts over when it is done.
class FreeGameLevelsManager : public LevelsManager
{
public:
    int FirstGameLocation() const override { return 0; }
    App::EPlayerPrefsKey LastSavedLevelPrefsKey() const override
    {
        return App::EPlayerPrefsKey::freegame_levels_last_saved_level;
    }
    ELocationType LocationType() const override { return ELocationType::FreeGame; }
};
} // namespace VELKO::Levels
