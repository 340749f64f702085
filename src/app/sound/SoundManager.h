#pragma once

#include "engine/Engine.h"

namespace VELKO::App
{
class SoundManager
{
public:
    static void CheckCurrentMusic(bool) {}
};
} // namespace VELKO::App
