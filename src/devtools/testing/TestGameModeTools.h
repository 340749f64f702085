#pragma once

#include "engine/Engine.h"

namespace VELKO::DevTools
{
/// Acts on the running level for the developer panel.
struct TestGameModeTools
{
    static void TestCompleteLevel();
    static void TestAnimExtraWord();
    static void TestAnimSplashWord();
    static void TestAnimTrashWord();
    /// Counts one of the level's own words as an extra word.
    static void TestSolveExtraWord();
};
} // namespace VELKO::DevTools
