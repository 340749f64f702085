#pragma once

#include "engine/Engine.h"

#include <ranges>

namespace VELKO
{
struct CollectionExtensions
{
    /// Every item from the third on changes place with an earlier one; a list of two keeps its order.
    template <class List>
    static void Shuffle(List& list)
    {
        RandomGenerator generator = NewGenerator();
        for (int i = static_cast<int>(std::size(list)) - 1; i >= 2; --i)
            std::swap(list[i], list[generator.Range(0, i)]);
    }

    template <class List>
    static void Reverse(List& list)
    {
        std::ranges::reverse(list);
    }

    /// A lazy view of a map's entries as key and value pairs.
    template <class Map>
    static auto CastDict(const Map& map)
    {
        return std::views::all(map);
    }

private:
    /// Apart from the shared generator, whose sequence belongs to the level that seeded it.
    static RandomGenerator NewGenerator();
};

template <class Range, class T>
bool Contains(const Range& range, const T& value)
{
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

/// -1 when the value is not there.
template <class Range, class T>
int IndexOf(const Range& range, const T& value)
{
    const auto found = std::find(std::begin(range), std::end(range), value);
    return found != std::end(range) ? static_cast<int>(std::distance(std::begin(range), found)) : -1;
}

template <class Range>
int Count(const Range& range)
{
    return static_cast<int>(std::size(range));
}

template <class Range>
bool HasIndex(const Range& range, int index)
{
    return index >= 0 && index < Count(range);
}
} // namespace VELKO
