#pragma once

#include "engine/Engine.h"

namespace VELKO::Rewards
{
class UIWeeklyPhrases : public Component
{
public:
    void Initialize() {}
};
} // namespace VELKO::Rewards
