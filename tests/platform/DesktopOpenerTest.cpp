/*
 * Runs OpenWithDesktop against a shell script named xdg-open in a temporary folder that the
 * fixture puts at the front of PATH. Each test writes the script it needs, opens a link and then
 * reads either the returned outcome or the files that the script left beside itself. PATH belongs
 * to the whole process, so the fixture saves it and puts it back.
 */
#include "platform/services/DesktopOpener.h"
#include "support/TestHome.h"

#include <cstdlib>
#include <filesystem>
#include <gmock/gmock.h>
#include <stop_token>
#include <thread>

namespace VELKO
{
namespace
{
using testing::HasSubstr;

/// Puts a script in place of the desktop's opener, first on the search path, that notes its arguments and exits as
/// told.
class DesktopOpenerTest : public testing::Test
{
protected:
    DesktopOpenerTest() : _path(std::getenv("PATH") ? std::getenv("PATH") : "")
    {
        // The old path stays behind the folder because the scripts still need dirname and sleep
        // from it.
        setenv("PATH", (folder.Folder().string() + ":" + _path).c_str(), 1);
    }
    ~DesktopOpenerTest() override { setenv("PATH", _path.c_str(), 1); }

    void FakeOpener(int exitStatus) const
    {
        const std::filesystem::path script = folder.Folder() / "xdg-open";
        // The argument count comes first, then each argument on its own line, so a single argument
        // u is noted as "1\nu\n".
        folder.WriteFile("xdg-open",
                         fmt::format("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$(dirname \"$0\")/arguments\"\n"
                                     "exit {}\n",
                                     exitStatus));
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }

    TestHome folder;

private:
    std::string _path;
};

TEST_F(DesktopOpenerTest, TheOpenersExitStatusSaysWhetherTheLinkOpened)
{
    FakeOpener(0);
    EXPECT_TRUE(OpenWithDesktop("https://example.org", {}).opened);

    FakeOpener(3);
    const LinkOutcome refused = OpenWithDesktop("mailto:a@example.org", {});
    EXPECT_FALSE(refused.opened);
    EXPECT_THAT(refused.problem, HasSubstr("exit status 3"));

    std::filesystem::remove(folder.Folder() / "xdg-open");
    // With the folder as the whole path, an xdg-open installed on the machine can't be started
    // instead.
    setenv("PATH", folder.Folder().c_str(), 1);
    const LinkOutcome missing = OpenWithDesktop("https://example.org", {});
    EXPECT_FALSE(missing.opened);
    EXPECT_THAT(missing.problem, HasSubstr("cannot start xdg-open"));
}

TEST_F(DesktopOpenerTest, ALinkReachesTheOpenerAsOneArgumentThatNoShellReads)
{
    FakeOpener(0);
    const std::string url = "https://example.org/?a=1;touch${IFS}hacked&b=$(touch hacked)`touch hacked` 'x\"";
    ASSERT_TRUE(OpenWithDesktop(url, {}).opened);
    EXPECT_EQ(folder.ReadFile("arguments"), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists("hacked"));
    EXPECT_FALSE(std::filesystem::exists(folder.Folder() / "hacked"));
}

TEST_F(DesktopOpenerTest, AnOpenerThatOutlivesTheWaitIsReapedWhenItEnds)
{
    folder.WriteFile("xdg-open", "#!/bin/sh\necho $$ > \"$(dirname \"$0\")/pid\"\nsleep 0.3\n");
    std::filesystem::permissions(folder.Folder() / "xdg-open", std::filesystem::perms::owner_all);
    std::stop_source quitting;
    // Stopping before the call means it returns while the script still sleeps, and the link counts
    // as opened without an exit status.
    quitting.request_stop();
    ASSERT_TRUE(OpenWithDesktop("https://example.org", quitting.get_token()).opened);

    // An ended child that nobody waits for stays in the process table, as a zombie.
    std::string pid;
    // The script may not have written its pid yet, or only part of it. Until the closing newline
    // is there, the child counts as still running.
    const auto inTable = [&]
    {
        if (pid.empty() || pid.back() != '\n')
            pid = folder.ReadFile("pid").value_or("");
        return pid.empty() || pid.back() != '\n' || std::filesystem::exists("/proc/" + pid.substr(0, pid.size() - 1));
    };
    // At most 300 waits of 10 ms, so 3 seconds for a script that sleeps 0.3.
    for (int tries = 0; tries < 300 && inTable(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(pid.empty());
    EXPECT_FALSE(inTable());
}
} // namespace
} // namespace VELKO
