#pragma once

#include "engine/Engine.h"

namespace VELKO
{
/// The pairs of a link's query. Names are compared without regard to case and may repeat.
class NameValueCollection
{
public:
    void Add(std::string name, std::string value) { _pairs.emplace_back(std::move(name), std::move(value)); }
    bool IsEmpty() const { return _pairs.empty(); }

    /// All values of the name, joined by ",".
    std::optional<std::string> Get(std::string_view name) const
    {
        std::vector<std::string> values;
        for (const auto& pair : _pairs)
            if (EqualsIgnoreCase(pair.first, name))
                values.push_back(pair.second);
        return values.empty() ? std::nullopt : std::optional(Join(values, ","));
    }

private:
    std::vector<std::pair<std::string, std::string>> _pairs;
};
} // namespace VELKO
