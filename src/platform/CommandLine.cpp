#include "platform/CommandLine.h"

#include "engine/core/Strings.h"

#include <cstdlib>
#include <malloc.h>

namespace VELKO
{

namespace
{
constexpr int SmallestSide = 100;
constexpr int LargestSide = 8192;
constexpr int UsageExitCode = 2;
/// From this size on, memory comes straight from the system and goes straight back.
constexpr int LargeAllocationBytes = 1 << 20;

} // namespace

CommandLine::CommandLine(int argc, char** argv, const std::set<std::string>& flags,
                         const std::set<std::string>& valueOptions)
{
    for (int index = 1; index < argc; ++index)
    {
        const std::string argument = argv[index];
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);

        if (flags.contains(argument))
            _values[name].clear();
        else if (!valueOptions.contains(name))
            throw UsageError("unknown option '" + argument + "'");
        else if (equals != std::string::npos)
            _values[name] = argument.substr(equals + 1);
        else if (index + 1 < argc)
            _values[name] = argv[++index];

        if (valueOptions.contains(name) && _values[name].empty())
            throw UsageError(name + " needs a value");
    }
}

std::optional<std::string> CommandLine::Text(const std::string& name) const
{
    const auto value = _values.find(name);
    return value == _values.end() ? std::nullopt : std::optional(value->second);
}

std::optional<Vec2Int> CommandLine::ParseSize(std::string_view text)
{
    const std::vector<std::string> sides = Split(text, 'x');
    if (sides.size() != 2)
        return std::nullopt;
    const Vec2Int size(ParseInt(sides[0]).value_or(0), ParseInt(sides[1]).value_or(0));
    if (std::min(size.x, size.y) < SmallestSide || std::max(size.x, size.y) > LargestSide)
        return std::nullopt;
    return size;
}

std::optional<Vec2Int> CommandLine::Size(const std::string& name) const
{
    return Parsed(name, ParseSize);
}

int RunProgram(const char* name, const std::function<int()>& body)
{
    // Pictures are large and come and go with the screens. Given back to the system whole, they leave no holes in
    // the heap that the process would go on holding.
    mallopt(M_MMAP_THRESHOLD, LargeAllocationBytes);
    try
    {
        return body();
    }
    catch (const UsageError& error)
    {
        fmt::print(stderr, "{}: {} (see --help)\n", name, error.what());
        return UsageExitCode;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return EXIT_FAILURE;
    }
}

} // namespace VELKO
