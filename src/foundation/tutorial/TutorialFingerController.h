#pragma once

#include "foundation/tutorial/BaseTutorialFingerController.h"

namespace VELKO::Words
{
class ILetterObject;
}

namespace VELKO
{
/// The finger that traces a word over the letter wheel. Its style is "finger.trace".
class TutorialFingerController : public BaseTutorialFingerController
{
public:
    /// With `autoDisable` it traces once; with `hideFinger` it moves unseen.
    void Show(bool active, const std::vector<Ref<Words::ILetterObject>>& letters, float delay = 0,
              bool autoDisable = false, bool hideFinger = false);
    using BaseTutorialFingerController::Show;
};
} // namespace VELKO
