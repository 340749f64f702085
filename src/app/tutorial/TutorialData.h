#pragma once

#include "app/tutorial/ETutorialStep.h"
#include "engine/core/Event.h"

namespace VELKO::App
{
/// The stored done flags of the one-time steps. None is never done.
class TutorialData
{
public:
    static bool IsDoneTutorialStep(ETutorialStep step);
    static void FinishTutorialStep(ETutorialStep step);
    /// Finishes a step that is still to do, and tells whether it was.
    static bool TakeTutorialStep(ETutorialStep step);
    /// The step of a location's first visit: story locations have theirs when they `load`, events when they don't.
    static ETutorialStep GetStepByLocation(int locationIndex, int levelIndex, bool load);

    /// Raised by every finish, also of a step that was done already.
    static inline Event<ETutorialStep> onTutorComplete;
};
} // namespace VELKO::App
