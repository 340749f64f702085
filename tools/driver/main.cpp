/*
 * Reads commands from standard input and answers them on standard output, with one Driver alive
 * for the whole session. The options are read first and keep the defaults of DriverOptions where
 * none is given. Each line then goes through Command::Run until the input ends, and the exit code
 * tells whether all answers were ok.
 */
#include "driver/Command.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/resources/Content.h"
#include "platform/CommandLine.h"

#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>

using namespace VELKO;

namespace
{
constexpr const char* Usage = R"(Usage: tallowfern-drive --home DIR [OPTION]...
Plays the game without a window: one command per line of input, one line of JSON for each.

  --home DIR       the player's home folder
  --size WxH       the screen in pixels (540x960)
  --language CODE  the device's language (en)
  --clock TIME     the time at the start (2027-01-04T12:00:00Z); the local zone comes from TZ
  --seed N         for the game's chances and the monkey's, any whole number (1)
  --scene NAME     start in this scene, which may be one of the tests'

Commands; a TARGET is the end of an object's path, and points are pixels from the top left:
  wait SECONDS     until TARGET [SECONDS]      ui               stats
  tap TARGET       drag X1 Y1 X2 Y2 [SECONDS]  pinch X Y FACTOR shot FILE.png
  tap X Y          level                       spell WORD       pref KEY
  enter            play LEVELS                 monkey ACTIONS   link URL
  pause            resume                      clock SECONDS
  resize WxH
)";

/// A whole number of any length, negative ones included, modulo 2^64; so every seed that a user types gives a run.
std::optional<std::uint64_t> ParseSeed(std::string_view text)
{
    const bool negative = text.starts_with('-');
    const std::string_view digits = negative ? text.substr(1) : text;
    // Refuses an empty text, a lone minus sign and a leading plus.
    if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char digit : digits)
        value = value * 10 + static_cast<std::uint64_t>(digit - '0');
    // Negation in two's complement, so that "-1" becomes 2^64 - 1. The loop above wraps round on
    // long numbers, which is well defined for unsigned types.
    return negative ? ~value + 1 : value;
}

DriverOptions ReadOptions(const CommandLine& line)
{
    DriverOptions options;
    options.home = line.Text("--home").value_or("");
    if (options.home.empty())
        throw UsageError("--home is required");
    options.size = line.Size("--size").value_or(options.size);
    options.language = line.Text("--language").value_or(options.language);
    options.clock = line.Parsed("--clock", Clock::ParseIsoAsUtc).value_or(options.clock);
    options.seed = line.Parsed("--seed", ParseSeed).value_or(options.seed);
    options.scene = line.Text("--scene").value_or(options.scene);
    return options;
}

int Drive(const CommandLine& line)
{
    if (line.Has("--help"))
    {
        std::cout << Usage;
        return EXIT_SUCCESS;
    }
    // Has to precede the Driver, so that the tests' scenes can be found when it starts in one.
    if (line.Has("--scene"))
        Content::AddRoot("test-content");

    Driver game(ReadOptions(line));
    bool wereAllOk = true;
    for (std::string command; std::getline(std::cin, command);)
    {
        // A blank line gets no answer, which matters to a caller that pairs answers with lines.
        if (Trim(command).empty())
            continue;
        const Json answer = Command::Run(game, command);
        // A failed command does not stop the session; it only turns the final exit code into a
        // failure.
        wereAllOk = wereAllOk && answer["ok"] == true;
        // Invalid UTF-8 is replaced, where the default would throw. The flush by endl lets a
        // caller wait for this answer before it sends the next command.
        std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    return wereAllOk ? EXIT_SUCCESS : EXIT_FAILURE;
}
} // namespace

int main(int argc, char** argv)
{
    return RunProgram("tallowfern-drive",
                      [&]
                      {
                          // Built inside the lambda, so that errors in the arguments are raised
                          // within RunProgram.
                          return Drive(CommandLine(argc, argv, {"--help"},
                                                   {"--home", "--size", "--language", "--clock", "--seed", "--scene"}));
                      });
}
