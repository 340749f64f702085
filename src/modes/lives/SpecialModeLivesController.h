#pragma once

#include "engine/Engine.h"
#include "foundation/singletons/AutoSingleton.h"

namespace VELKO::Modes
{

/// The lives of the event locations.
class SpecialModeLivesController : public AutoSingleton<SpecialModeLivesController>
{
public:
    static void DecLife();
    int Lives();
    bool CanLoadLevel(bool showShop, Action buyCallback);

    Event<int> onChangeLivesCount;
};

} // namespace VELKO::Modes
