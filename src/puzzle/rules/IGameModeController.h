#pragma once

#include "levels/model/LevelItem.h"

namespace VELKO::Words
{
/// The rule under which a level is played. It decides when the level ends and what hints may open.
class IGameModeController
{
public:
    /// A rule that takes the level attaches its handlers to the level controller. `levelType` is the grid's style.
    virtual bool CheckEnableMode(Levels::LevelItem* levelItem, Levels::ELevelType levelType) = 0;
    virtual bool CanUseHint(const std::u16string& word) = 0;
    virtual bool CanUseHint(const std::u16string& word, int letterIndex) = 0;

protected:
    ~IGameModeController() = default;
};
} // namespace VELKO::Words
