/*
 * Looks up event parameters by key and turns their typed values into text.
 */
#include "services/analytics/AnalyticsCore.h"

namespace VELKO::Services
{
const AnalyticsValue* FindParameter(const AnalyticsParameters& parameters, std::string_view key)
{
    const auto found = std::ranges::find(parameters, key, &AnalyticsParameters::value_type::first);
    return found == parameters.end() ? nullptr : &found->second;
}

std::string ParameterText(const AnalyticsValue& value)
{
    // Handled apart because fmt would print a bool in lower case, as "true" or "false".
    if (const bool* flag = std::get_if<bool>(&value))
        return *flag ? "True" : "False";
    return std::visit([](const auto& typed) { return fmt::format("{}", typed); }, value);
}
} // namespace VELKO::Services
