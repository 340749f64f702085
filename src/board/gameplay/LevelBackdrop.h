#pragma once

#include "engine/Engine.h"

namespace VELKO::Board
{
/// Gives the Image on its object the backdrop of the current level's location.
class LevelBackdrop : public Component
{
public:
    void OnCreate() override;
};
} // namespace VELKO::Board
