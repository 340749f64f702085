#pragma once

#include "engine/core/Event.h"

namespace VELKO
{
/// The keys of a desktop keyboard: the game answers Escape, Space and Enter; developer tools others.
struct Keyboard
{
    static constexpr char32_t Escape = 0x1B;
    static constexpr char32_t Space = ' ';
    static constexpr char32_t Enter = '\r';
    /// The keypad's Enter.
    static constexpr char32_t KeypadEnter = 0x40000058;

    /// With the character on the key, in lower case.
    static inline Event<char32_t> keyDown;
};
} // namespace VELKO
