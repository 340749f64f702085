/*
 * Starts the built game and its driver as separate processes and judges them from outside, by exit
 * code, output and error text. The game is given options or surroundings that it must refuse. The
 * driver reads commands from its input and answers each with one line of JSON.
 */
#include "support/Process.h"
#include "support/TestHome.h"

#include "platform/storage/Home.h"

#include <nlohmann/json.hpp>

namespace VELKO
{
namespace
{
using testing::HasSubstr;

TEST(Programs, TheGameRefusesToStartWithOneClearLine)
{
    const TestHome home;
    const TestHome busyHome;
    // Holds the folder as a running game would, so it must live until the loop has ended.
    const Home runningGame(busyHome.Folder());
    // No folder can be made beneath a plain file, so "plain-file/home" can't be written by any
    // user.
    home.WriteFile("plain-file", "");
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
        unsetenv(variable);
    // Set but empty, it asks for no driver, so SDL may fall back on one that shows nothing.
    setenv("SDL_VIDEODRIVER", "", 1);

    const std::pair<std::string, std::string> cases[] = {
        {"--home=" + home.Folder().string(), "no display"},
        {"--home=" + busyHome.Folder().string(), "already running"},
        {"--home=" + (home.Folder() / "plain-file/home").string(), "cannot write"},
        {"--size=540", "--size"},
        {"--language", "needs a value"},
        {"--colour", "unknown option"},
    };
    for (const auto& [option, complaint] : cases)
    {
        Process game({Process::Built("tallowfern"), option});
        EXPECT_THAT(game.Wait(), testing::AnyOf(1, 2)) << option;
        EXPECT_THAT(game.Errors(), HasSubstr(complaint));
        // One newline in all: the complaint comes alone, with no other messages around it.
        EXPECT_EQ(std::ranges::count(game.Errors(), '\n'), 1) << game.Errors();
    }
}

TEST(Programs, TheDriverAnswersEachLineAndFailsIfOneFailed)
{
    const TestHome home;
    const auto drive = [&](const std::string& commands, int exitCode)
    {
        Process driver({Process::Built("tallowfern-drive"), "--home", home.Folder(), "--scene", "Driven"}, commands);
        EXPECT_EQ(driver.Wait(), exitCode) << driver.Output() << driver.Errors();
        std::vector<Json> answers;
        for (const std::string& line : Split(Trim(driver.Output()), '\n'))
            answers.push_back(Json::parse(line));
        return answers;
    };
    home.SetPref("_coins", 7);

    // Nine lines but eight answers, as the blank one gets none. The answers are therefore numbered
    // by command: 1 is "ui", 4 the second "stats", 7 "layout".
    std::vector<Json> answers =
        drive("until Screen/Count 1\nui\n\nstats\nwait 1\nstats\npref _coins\npref none\nlayout\n", 0);
    ASSERT_EQ(answers.size(), 8);
    EXPECT_EQ(answers[1]["scenes"], Json({"Driven"}));
    EXPECT_EQ(answers[1]["buttons"][0].dump(),
              R"({"path":"Screen/Panel/Count","rect":[170,205,200,50],"covered":{"share":0.0}})");
    EXPECT_EQ(answers[1]["texts"][0]["text"], "Count");
    // One second of waiting between the two "stats" makes 60 frames.
    EXPECT_EQ(answers[4]["frames"], 60);
    EXPECT_EQ(answers[5]["value"], 7);
    EXPECT_EQ(answers[6].dump(), R"({"ok":true,"value":null})");
    EXPECT_EQ(answers[7].dump(), R"({"ok":true,"faults":[]})");

    // A failed command doesn't stop the driver: all seven are answered, and only then does the
    // exit code tell of the failure.
    answers = drive("dance\nwait\nwait soon\nwait -1\nuntil Nothing 0.1\ntap Nothing\nshot /no/such/folder.png\n", 1);
    ASSERT_EQ(answers.size(), 7);
    for (Json& answer : answers)
        EXPECT_TRUE(answer["ok"] == false && answer["error"].is_string()) << answer;
}
TEST(Programs, TheDriverTakesEveryWholeNumberAsASeed)
{
    const TestHome home;
    // These include the first number past a signed 32-bit int, the largest unsigned 64-bit one, a
    // negative one and one too long for 64 bits.
    for (const char* seed :
         {"1", "2147483648", "1234560000000", "18446744073709551615", "-7", "123456789012345678901234567890"})
    {
        Process driver(
            {Process::Built("tallowfern-drive"), "--home", home.Folder(), "--scene", "Driven", "--seed", seed},
            "wait 0.1\n");
        EXPECT_EQ(driver.Wait(), 0) << seed << driver.Errors();
    }
    // Digits followed by a letter are refused as a wrong option, with exit code 2 rather than the
    // 1 of a failed command.
    Process driver({Process::Built("tallowfern-drive"), "--home", home.Folder(), "--seed", "7a"}, "");
    EXPECT_EQ(driver.Wait(), 2);
    EXPECT_THAT(driver.Errors(), HasSubstr("--seed"));
}
} // namespace
} // namespace VELKO
