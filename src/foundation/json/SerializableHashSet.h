#pragma once

#include "foundation/json/JsonMembers.h"

namespace VELKO
{
/// A set that a config or a template fills. The list `values` is what is stored; the set mirrors it after a load.
template <class T>
class SerializableHashSet : public std::unordered_set<T>
{
public:
    void OnBeforeSerialize()
    {
        for (const T& member : *this)
            if (std::ranges::find(values, member) == values.end())
                values.push_back(member);
    }

    void OnAfterDeserialize()
    {
        this->clear();
        this->insert(values.begin(), values.end());
    }

    friend void Transfer(JsonValue json, SerializableHashSet& set)
    {
        set.OnBeforeSerialize();
        Transfer(json, set.values);
        set.OnAfterDeserialize();
    }

    friend bool ParseField(Fields& fields, std::string_view text, SerializableHashSet& set)
    {
        const bool parsed = ParseField(fields, text, set.values);
        set.OnAfterDeserialize();
        return parsed;
    }

    std::vector<T> values;
};
} // namespace VELKO
