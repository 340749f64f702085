#pragma once

#include "engine/core/Enum.h"

namespace VELKO::App
{
VELKO_ENUM(EVibrationMode, std::uint8_t, None, Light, Medium, Heavy, Success, Warning, Error, Selection);

/// Plays haptic patterns, if the device can and the player wants them.
class VibrationManager
{
public:
    /// The player's setting; whoever changes it also stores it.
    static bool IsEnable() { return _isEnable; }
    static void SetIsEnable(bool isEnable) { _isEnable = isEnable; }
    static bool IsAvailable();

    /// `force` plays whatever the setting.
    static void Play(EVibrationMode mode, bool force = false);

private:
    static inline bool _isEnable = true;
};
} // namespace VELKO::App
