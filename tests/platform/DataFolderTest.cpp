/*
 * Checks the game's file storage: the order of background jobs and direct calls, the limits of its
 * folder, the reporting of failures and the claim on a home. Background writes and deletes are
 * queued, yet a later Read, List or DeleteAll must see their effect as if they had run at once.
 */
#include "support/PlatformTest.h"

namespace VELKO
{
namespace
{
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using DataFolderTest = PlatformTest;

TEST_F(DataFolderTest, OperationsTakeEffectInTheOrderOfTheirCalls)
{
    DataFolder& files = Platform::Files();
    for (int round = 0; round < 10; ++round)
    {
        // The two pairs are mirrored: a write and then a delete leaves nothing, a delete and then
        // a write leaves the new text. Ten rounds give a wrong order between threads more chances
        // to show.
        files.WriteInBackground("Saves/1.json", "old");
        files.DeleteInBackground("Saves/1.json");
        files.DeleteInBackground("Saves/2.json");
        files.WriteInBackground("Saves/2.json", std::to_string(round));
        EXPECT_EQ(files.Read("Saves/2.json"), std::to_string(round));
        EXPECT_THAT(files.List("Saves", ".json"), ElementsAre("Saves/2.json"));
    }

    files.WriteInBackground("late.txt", "deleted with the rest");
    // The write queued just before must be covered too, or late.txt would turn up after everything
    // was deleted.
    EXPECT_TRUE(files.DeleteAll());
    files.WriteInBackground("last.txt", "written before quitting");
    // Quitting has to finish the queued write, because the new run finds last.txt on the disk.
    Restart();
    EXPECT_THAT(Platform::Files().List(""), ElementsAre("last.txt"));
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(DataFolderTest, AppendsToAnExistingFile)
{
    // Each pass opens the file anew, so the second line shows that opening does not empty it.
    for (const char* line : {"one\n", "two\n"})
        EXPECT_TRUE(Platform::Files().OpenForAppend("Logs/a.log")->Write(line));
    EXPECT_EQ(home.ReadFile("files/Logs/a.log"), "one\ntwo\n");
}

TEST_F(DataFolderTest, PathsCannotLeaveTheFolder)
{
    home.WriteFile("secret", "kept");
    // The same outside file is addressed once by a relative path and once by an absolute one. All
    // four operations must refuse both, and the content has to survive.
    for (const std::string& path : {std::string("../secret"), (home.Folder() / "secret").string()})
    {
        EXPECT_FALSE(Platform::Files().Read(path));
        EXPECT_FALSE(Platform::Files().Write(path, "changed"));
        EXPECT_FALSE(Platform::Files().OpenForAppend(path));
        EXPECT_FALSE(Platform::Files().Delete(path));
    }
    EXPECT_EQ(home.ReadFile("secret"), "kept");
}

TEST_F(DataFolderTest, ABackgroundFailureIsLoggedAndStopsNoOtherJob)
{
    // A plain file stands where the next write needs a folder, so that job fails at its start,
    // while the one for folder fails only at its last step.
    Platform::Files().Write("file", "");
    Platform::Files().WriteInBackground("file/below", "cannot be written");
    // The bytes reach the disk, but cannot take the place of a folder.
    home.WriteFile("files/folder/inside", "");
    Platform::Files().WriteInBackground("folder", "written aside");
    Platform::Files().WriteInBackground("other", "fine");
    EXPECT_EQ(Platform::Files().Read("other"), "fine");
    EXPECT_FALSE(Platform::Files().Exists("folder.tmp")) << "a failed write leaves no partial file";
    Step();
    // Each of the two failed writes logs one error, and the third write, which came after them,
    // logs none.
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Files:"), HasSubstr("Files:")));
}

TEST_F(DataFolderTest, AHomeServesOneGameAndMustBeWritable)
{
    home.WriteFile("plain-file", "");
    // The fixture's own game already holds this home, so a second one must refuse to start. The
    // other home would lie below a plain file and cannot be created.
    EXPECT_THAT([&] { Application second({.home = home.Folder()}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    EXPECT_THAT([&] { Application second({.home = home.Folder() / "plain-file/home"}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot write")));
}
} // namespace
} // namespace VELKO
