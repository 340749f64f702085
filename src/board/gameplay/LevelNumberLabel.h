#pragma once

#include "engine/Engine.h"

namespace VELKO::Board
{
/// Writes the current story level's number into the Text on its object. Free play has no numbers, and an event's
/// rule panel needs the room.
class LevelNumberLabel : public Component
{
public:
    void OnCreate() override;
};
} // namespace VELKO::Board
