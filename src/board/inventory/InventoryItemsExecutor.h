#pragma once

#include "engine/Engine.h"
#include "foundation/vocabulary/EInventoryItem.h"

namespace VELKO::Board
{
/// Carries out a hint on the current level. Paying for it is the caller's business.
class InventoryItemsExecutor
{
public:
    /// False when nothing could be opened, and the callback then runs at once. A kind without an action, such as the
    /// two that the player aims, gives false and no callback.
    static bool Execute(EInventoryItem item, bool checkComplete, Action callback = nullptr);
};
} // namespace VELKO::Board
