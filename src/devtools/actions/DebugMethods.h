#pragma once

#include "engine/Engine.h"

namespace VELKO::DevTools
{
/// The developer actions.
class DebugMethods
{
public:
    static void ClearLastLevelData();
    static void ClearDataPath();
    static void CompleteNextLevels(int count);
};
} // namespace VELKO::DevTools
