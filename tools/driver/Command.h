#pragma once

#include "driver/Driver.h"

namespace VELKO
{

/// The words after a command's name. Asking for one that is missing or malformed throws `DriverError`.
class Arguments
{
public:
    explicit Arguments(std::string_view text);

    std::size_t Count() const { return _words.size(); }
    bool IsNumber(std::size_t index) const;
    const std::string& Word(std::size_t index) const;
    double Number(std::size_t index) const;
    /// A number that is not negative.
    float Seconds(std::size_t index) const;
    int Amount(std::size_t index) const;
    Vec2 Point(std::size_t index) const;
    /// All of them as one text, for a name that may hold spaces.
    const std::string& Whole() const;

private:
    std::string _text;
    std::vector<std::string> _words;
};

/// A command of the driver's line protocol. Defining one, in any source file of this folder, makes it known:
///
///     const Command Spell("spell", [](Driver& game, const Arguments& arguments, Json& answer) { ... });
class Command
{
public:
    /// Adds its own members to the answer, or throws.
    using Handler = void (*)(Driver& game, const Arguments& arguments, Json& answer);

    Command(std::string_view name, Handler handler);

    /// Gives {"ok": true, ...} or {"ok": false, "error": "..."}.
    static Json Run(Driver& game, std::string_view line);
};

} // namespace VELKO
