/*
 * Combines, removes and tests bits of enumeration values by way of 64-bit integers. Include,
 * Remove and Has do the work; the other bit operations forward to them, either returning the
 * result or changing the value in place.
 */
#pragma once

#include "engine/Engine.h"

namespace VELKO
{
/// Enumerations as sets of bits.
struct EnumExtensions
{
    template <class E>
    static E Include(E value, E bits)
    {
        return static_cast<E>(Bits(value) | Bits(bits));
    }
    template <class E>
    static E Incorporate(E value, E bits)
    {
        return Include(value, bits);
    }
    template <class E>
    static void Inject(E& value, E bits)
    {
        value = Include(value, bits);
    }

    // Bits that aren't set are ignored: 7 without 2 gives 5, and 5 without 2 stays 5.
    template <class E>
    static E Remove(E value, E bits)
    {
        return static_cast<E>(Bits(value) & ~Bits(bits));
    }
    template <class E>
    static E Relegate(E value, E bits)
    {
        return Remove(value, bits);
    }
    template <class E>
    static void Expel(E& value, E bits)
    {
        value = Remove(value, bits);
    }

    // Asks for all the bits: 5 has 4 but not 6, and any value has 0.
    template <class E>
    static bool Has(E value, E bits)
    {
        return (Bits(value) & Bits(bits)) == Bits(bits);
    }
    // True as soon as one of the bits is absent, so 5 is missing 6 although it contains 4.
    template <class E>
    static bool Missing(E value, E bits)
    {
        return !Has(value, bits);
    }

    template <NamedEnum E>
    static E RandomEnum()
    {
        // Chosen by position in the list, so gaps between the numeric values don't matter.
        const auto values = EnumValues<E>();
        return values[Random::Range(0, static_cast<int>(values.size()))];
    }

private:
    template <class E>
    static std::int64_t Bits(E value)
    {
        return static_cast<std::int64_t>(value);
    }
};
} // namespace VELKO
