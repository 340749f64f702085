/*
 * Keeps pairs in a vector and finds a key by scanning from the front, so lookup time grows with
 * the size. New keys from operator[] go to the end, which makes iteration follow insertion.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace VELKO
{
/// A small map that keeps the order of insertion. Adding or erasing invalidates references into it.
template <class Key, class Value>
class OrderedMap
{
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    // Repeated keys are all kept: lookups see the first, while size and iteration include the
    // rest.
    OrderedMap(std::initializer_list<value_type> entries) : _entries(entries) {}

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    auto find(const Key& key) { return std::ranges::find(_entries, key, &value_type::first); }
    auto find(const Key& key) const { return std::ranges::find(_entries, key, &value_type::first); }
    bool contains(const Key& key) const { return find(key) != end(); }
    // Removes every entry with this key and returns how many. Don't pass a reference to a key
    // inside the map, since closing the gap can overwrite it.
    std::size_t erase(const Key& key)
    {
        return std::erase_if(_entries, [&key](const value_type& entry) { return entry.first == key; });
    }

    // Reading an absent key inserts a default value; use find to look without adding.
    Value& operator[](const Key& key)
    {
        const auto found = find(key);
        return found != end() ? found->second : _entries.emplace_back(key, Value()).second;
    }
    // Order counts, so the same pairs inserted differently compare unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> _entries;
};
} // namespace VELKO
