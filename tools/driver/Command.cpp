/*
 * Reads one line of the protocol, finds the handler registered under its first word and answers
 * with Json. Constructors of `Command` objects fill the table before `Run` looks names up in it,
 * and `Arguments` converts the remaining words on demand, throwing on the first that does not fit.
 */
#include "driver/Command.h"

#include "engine/core/Strings.h"

#include <map>
#include <nlohmann/json.hpp>

namespace VELKO
{

namespace
{
// A static inside the function exists from the first call on, so commands defined in other source
// files can register whatever order their initialisation takes.
std::map<std::string, Command::Handler, std::less<>>& Handlers()
{
    static std::map<std::string, Command::Handler, std::less<>> handlers;
    return handlers;
}
} // namespace

Arguments::Arguments(std::string_view text) : _text(Trim(text)), _words(SplitWords(text)) {}

bool Arguments::IsNumber(std::size_t index) const
{
    // NAN stands in for a word that does not parse, so one test rejects both that and an infinite
    // value.
    return index < _words.size() && std::isfinite(ParseFloat(_words[index]).value_or(NAN));
}

const std::string& Arguments::Word(std::size_t index) const
{
    if (index >= _words.size())
        throw DriverError("an argument is missing");
    return _words[index];
}

double Arguments::Number(std::size_t index) const
{
    // For a missing index, `Word` throws its own error first, so the message is then "an argument
    // is missing".
    if (!IsNumber(index))
        throw DriverError(Word(index) + " is not a number");
    return ParseDouble(_words[index]).value_or(0);
}

float Arguments::Seconds(std::size_t index) const
{
    const double seconds = Number(index);
    if (seconds < 0)
        throw DriverError(Word(index) + " is negative");
    return static_cast<float>(seconds);
}

int Arguments::Amount(std::size_t index) const
{
    const int amount = ParseInt(Word(index)).value_or(-1);
    if (amount < 0)
        throw DriverError(Word(index) + " is not a count");
    return amount;
}

Vec2 Arguments::Point(std::size_t index) const
{
    return Vec2(Number(index), Number(index + 1));
}

const std::string& Arguments::Whole() const
{
    if (_text.empty())
        throw DriverError("an argument is missing");
    return _text;
}

Command::Command(std::string_view name, Handler handler)
{
    // The first command to claim a name keeps it; `emplace` ignores a later duplicate.
    Handlers().emplace(name, handler);
}

Json Command::Run(Driver& game, std::string_view line)
{
    line = Trim(line);
    // Without a blank the search gives npos and the name is the whole line. For "wait 2" it is
    // "wait", and `Arguments` trims the " 2" that is left.
    const std::string_view name = line.substr(0, line.find_first_of(" \t"));
    Json answer = {{"ok", true}};
    try
    {
        const auto handler = Handlers().find(name);
        if (handler == Handlers().end())
            throw DriverError(fmt::format("unknown command '{}'", name));
        handler->second(game, Arguments(line.substr(name.size())), answer);
    }
    catch (const std::exception& error)
    {
        // Members that the handler added before it threw stay in the answer beside the error.
        answer["ok"] = false;
        answer["error"] = error.what();
    }
    return answer;
}

} // namespace VELKO
