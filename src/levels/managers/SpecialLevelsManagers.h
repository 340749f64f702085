/*
 * Gives each event a level manager that differs from the others only in its location type and in
 * the key for its last saved level, both template arguments; all behaviour comes from
 * LevelsManager.
 */
#pragma once

#include "levels/managers/LevelsManager.h"

namespace VELKO::Levels
{
/// An event: one location, whose index is the number of its type.
template <ELocationType Type, App::EPlayerPrefsKey LastSavedLevelKey>
class SpecialLevelsManager : public LevelsManager
{
public:
    // Special_Paris has the value 1001, so its manager starts at location 1001.
    int FirstGameLocation() const override { return ToInt(Type); }
    App::EPlayerPrefsKey LastSavedLevelPrefsKey() const override { return LastSavedLevelKey; }
    ELocationType LocationType() const override { return Type; }
};

class SpecialParisLevelsManager
    : public SpecialLevelsManager<ELocationType::Special_Paris, App::EPlayerPrefsKey::special_levels_last_saved_level>
{
};

class SpecialZooLevelsManager
    : public SpecialLevelsManager<ELocationType::Special_Zoo, App::EPlayerPrefsKey::special_zoo_levels_last_saved_level>
{
};

class SpecialClinicLevelsManager
    : public SpecialLevelsManager<ELocationType::Special_Clinic,
                                  App::EPlayerPrefsKey::special_clinic_levels_last_saved_level>
{
};
} // namespace VELKO::Levels
