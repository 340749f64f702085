#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

namespace VELKO
{

struct UsageError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// A program's options: "--flag", "--name value" or "--name=value". Anything else throws `UsageError`.
class CommandLine
{
public:
    CommandLine(int argc, char** argv, const std::set<std::string>& flags, const std::set<std::string>& valueOptions);

    bool Has(const std::string& name) const { return _values.contains(name); }
    std::optional<std::string> Text(const std::string& name) const;
    /// "540x960".
    std::optional<Vec2Int> Size(const std::string& name) const;
    /// "540x960", with each side from 100 to 8192 pixels.
    static std::optional<Vec2Int> ParseSize(std::string_view text);

    template <class T>
    std::optional<T> Parsed(const std::string& name, std::optional<T> (*parse)(std::string_view)) const
    {
        const std::optional<std::string> text = Text(name);
        const std::optional<T> value = text ? parse(*text) : std::nullopt;
        if (text && !value)
            throw UsageError("'" + *text + "' is no value for " + name);
        return value;
    }

private:
    std::map<std::string, std::string> _values;
};

/// Runs a program's body; what it throws becomes one line on standard error and a failing exit code.
int RunProgram(const char* name, const std::function<int()>& body);

} // namespace VELKO
