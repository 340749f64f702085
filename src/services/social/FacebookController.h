#pragma once

#include "engine/Engine.h"

namespace VELKO::Services
{
class FacebookController
{
public:
    static bool WaitLogin() { return false; }
};
} // namespace VELKO::Services
