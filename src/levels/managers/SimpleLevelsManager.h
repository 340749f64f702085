#pragma once

#include "levels/managers/LevelsManager.h"

namespace VELKO::Levels
{
/// The story.
class SimpleLevelsManager : public LevelsManager
{
public:
    int FirstGameLocation() const override { return 1; }
    App::EPlayerPrefsKey LastSavedLevelPrefsKey() const override { return App::EPlayerPrefsKey::last_saved_level; }
    ELocationType LocationType() const override { return ELocationType::Simple; }

    void ReadLocationsStates() override;
    /// Also skips the tutorial steps of the locations that are jumped over.
    void OpenLevels(int locationId, int levelId, bool withGrades, bool saveAsCurrent) override;

private:
    /// When an update gives more locations a scene to renovate, the player starts again from the first of those.
    void RestartNewUpgradeLocations();
};
} // namespace VELKO::Levels
