#pragma once

#include "engine/core/Enum.h"

#include <string>

namespace VELKO::App
{
/// Each has the term "MessageText" followed by its name.
VELKO_ENUM(EMessageType, int, LockedLevel, OldLevel, AdsError);

class GameStrings
{
public:
    static std::string GetLocalizedMessageText(EMessageType type);
    /// The key of a location's name, not its translation.
    static std::string GetLocationName1(int index);
};
} // namespace VELKO::App
