#pragma once

#include "levels/model/LocationItem.h"
#include "rewards/tasks/ITaskItem.h"

/// The chain of chests that the renovation of the zoo or the clinic earns.
namespace VELKO::Rewards::LocationChests
{
/// The chests in order, filled by the upgrades bought so far; those opened already are marked collected.
TaskList LoadTasks(const Levels::LocationItem& location);
/// Never lowers the stored count: an event that expires pays its chests behind the back of the panel that shows them.
void SaveTasks(const Levels::LocationItem& location, const TaskList& chests);
/// Catches up with the stored count.
void MarkOpened(const Levels::LocationItem& location, const TaskList& chests);
} // namespace VELKO::Rewards::LocationChests
