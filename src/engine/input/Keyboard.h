#pragma once

#include "engine/core/Event.h"

namespace VELKO
{
/// The keys of a desktop keyboard, for developer tools; the game itself needs none.
struct Keyboard
{
    /// With the character on the key, in lower case.
    static inline Event<char32_t> keyDown;
};
} // namespace VELKO
