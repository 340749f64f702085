#pragma once

#include "foundation/vocabulary/EButtonId.h"
#include "foundation/vocabulary/EScreenId.h"

namespace VELKO
{
/// The usual answer to a tap: the click sound and a vibration, and for a tracked button the report to analytics.
struct ButtonFeedback
{
    static void Light();
    static void Light(EScreenId window, EButtonId button);
    static void Medium();
    static void Medium(EScreenId window, EButtonId button);
};
} // namespace VELKO
