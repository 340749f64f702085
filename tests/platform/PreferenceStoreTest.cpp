/*
 * Checks what the preference store keeps on disk through restarts, damaged files, a full disk and
 * kills. Values change in memory, Save asks for a write, and the Step that ends the frame commits
 * it. Tests look at the result either through a second connection to preferences.db or by
 * restarting the application and reading the values back. Tests that touch the files or fork first
 * reset the application, so that it has closed the database. Logged problems gather in errors,
 * which most scenarios compare line by line.
 */
#include "platform/storage/Sqlite.h"
#include "support/PlatformTest.h"

#include <csignal>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace VELKO
{
namespace
{
using testing::ElementsAre;
using testing::HasSubstr;

class PreferenceStoreTest : public PlatformTest
{
protected:
    /// What a kill at this moment would leave.
    std::vector<std::string> KeysOnDisk() const
    {
        // A separate connection sees committed rows only, not what the running store still holds
        // in memory.
        Sqlite::Database database(home.Folder() / "preferences.db");
        Sqlite::Statement rows = database.Prepare("SELECT key FROM preferences ORDER BY key");
        std::vector<std::string> keys;
        while (rows.Next())
            keys.push_back(rows.Text(0));
        return keys;
    }

    /// Starts again with no room to write anything, expects the coins it reads, asks to save others and gives the
    /// room back.
    void SaveOnAFullDisk(int coinsRead, int coinsSaved)
    {
        rlimit room{};
        getrlimit(RLIMIT_FSIZE, &room);
        // Only the soft limit drops, to 1024 bytes for a file. The hard limit stays, as an
        // ordinary process could not raise it again afterwards.
        const rlimit full{1024, room.rlim_max};
        // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it
        // leaves the write to fail with an error, as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        // Restarting under the limit makes opening the database meet the full disk too, not just
        // the save.
        Restart();
        PreferenceStore& store = Platform::Preferences();
        EXPECT_EQ(store.GetInt("_coins"), coinsRead);
        store.SetInt("_coins", coinsSaved);
        store.Save();
        // The write is tried here, so the limit must still hold.
        Step();
        setrlimit(RLIMIT_FSIZE, &room);
    }

    /// The next save, now that there is room, keeps the coins across a restart.
    void ExpectSavedOnceThereIsRoom(int coins)
    {
        // Nothing is set again here: the coins whose save failed must still be waiting in memory.
        Platform::Preferences().Save();
        Step();
        Restart();
        EXPECT_EQ(Platform::Preferences().GetInt("_coins"), coins);
    }
};

TEST_F(PreferenceStoreTest, ValuesKeepTheirTypeAcrossARestart)
{
    // The length is given because a plain literal would end at the zero byte: 30 characters, the
    // zero and the two bytes of Ж make 33.
    const std::string awkward("'); DROP TABLE preferences; --\0Ж", 33);
    Platform::Preferences().SetInt("int", std::numeric_limits<int>::min());
    Platform::Preferences().SetFloat("float", 2);
    Platform::Preferences().SetString("digits", "20270104120000000");
    Platform::Preferences().SetString("empty", "");
    Platform::Preferences().SetString(awkward, awkward);
    Restart();

    const PreferenceStore& store = Platform::Preferences();
    EXPECT_EQ(store.GetInt("int"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetFloat("float"), 2);
    // A value saved as a float is not converted, even when whole: 2 read as an int gives the
    // default, 7.
    EXPECT_EQ(store.GetInt("float", 7), 7);
    EXPECT_EQ(store.GetString("digits"), "20270104120000000");
    EXPECT_EQ(store.GetString("empty", "absent"), "");
    EXPECT_EQ(store.GetString(awkward), awkward);
}

TEST_F(PreferenceStoreTest, ANumberBeyondAWholeNumbersRangeReadsAsItsNearestEndAndIsLogged)
{
    Platform::Preferences().SetInt("kept", 1);
    // The rows are added while no store is open, so the next start is the first to see them.
    application.reset();
    {
        Sqlite::Database database(home.Folder() / "preferences.db");
        // Cut to 32 bits, 4294967297 would read as 1 and -4294967297 as -1, which look like
        // plausible values. They must read as the largest and smallest int instead.
        database.Execute("INSERT INTO preferences(key, value) VALUES('huge', 9223372036854775807), "
                         "('tiny', -4294967297), ('wrapping', 4294967297)");
    }
    Restart();

    const PreferenceStore& store = Platform::Preferences();
    EXPECT_EQ(store.GetInt("huge"), std::numeric_limits<int>::max());
    EXPECT_EQ(store.GetInt("tiny"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetInt("wrapping"), std::numeric_limits<int>::max());
    EXPECT_EQ(store.GetInt("kept"), 1);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("'huge' holds 9223372036854775807"), HasSubstr("'tiny'"),
                                    HasSubstr("'wrapping'")));
}

TEST_F(PreferenceStoreTest, ChangesReachTheDiskAtTheEndOfAFrameThatSaved)
{
    PreferenceStore& store = Platform::Preferences();
    store.SetInt("a", 1);
    Step();
    EXPECT_THAT(KeysOnDisk(), ElementsAre());

    store.Save();
    // Set after Save but within the same frame, so it belongs to the same commit as "a".
    store.SetInt("b", 2);
    EXPECT_THAT(KeysOnDisk(), ElementsAre());
    Step();
    EXPECT_THAT(KeysOnDisk(), ElementsAre("a", "b"));

    // Clearing and setting in one frame reach the disk together: "a" goes and "b" stays.
    store.DeleteAll();
    store.SetInt("b", 2);
    store.Save();
    Step();
    EXPECT_THAT(KeysOnDisk(), ElementsAre("b"));

    store.SetInt("c", 3);
    // Going to the background writes at once, with neither Save nor Step.
    application->SetInBackground(true);
    EXPECT_THAT(KeysOnDisk(), ElementsAre("b", "c"));
}

TEST_F(PreferenceStoreTest, ADamagedDatabaseIsSetAsideAndTheGoodCopyUsed)
{
    constexpr std::size_t PageSize = 4096;
    // In turn: a file that is no database, an empty one, one that ends 100 bytes into its second
    // page, and one whose first page is intact but whose second starts with 200 wrong bytes.
    const std::vector<std::function<void(std::string&)>> damages = {
        [](std::string& bytes) { bytes = "not a database, but long enough to be mistaken for the start of one"; },
        [](std::string& bytes) { bytes.clear(); },
        [](std::string& bytes) { bytes.resize(PageSize + 100); },
        [](std::string& bytes) { bytes.replace(PageSize, 200, 200, '\x7f'); },
    };
    int coins = 0;
    for (const auto& damage : damages)
    {
        // The count rises each round, so a good copy left from an earlier round would give the
        // wrong number.
        Platform::Preferences().SetInt("_coins", ++coins);
        application.reset();
        std::string bytes = *home.ReadFile("preferences.db");
        damage(bytes);
        home.WriteFile("preferences.db", bytes);

        errors.clear();
        Restart();
        EXPECT_EQ(Platform::Preferences().GetInt("_coins"), coins);
        EXPECT_TRUE(home.ReadFile("preferences.db.damaged"));
        EXPECT_THAT(errors, ElementsAre(HasSubstr("damaged")));
    }
}

TEST_F(PreferenceStoreTest, StartsEmptyWhenTheGoodCopyIsDamagedToo)
{
    // The store must be closed first, or closing it could write over the damaged files.
    application.reset();
    home.WriteFile("preferences.db", std::string(5000, 'x'));
    home.WriteFile("preferences.db.good", std::string(5000, 'y'));
    Restart();

    // The fresh store must also be able to save, and hold nothing but this key after another
    // restart.
    Platform::Preferences().SetInt("_coins", 5);
    Restart();
    EXPECT_THAT(Platform::Preferences().Keys(), ElementsAre("_coins"));
}

TEST_F(PreferenceStoreTest, AFullDiskIsLoggedOnceAndLosesNothingOnceThereIsRoom)
{
    PreferenceStore& store = Platform::Preferences();
    const std::string large(200'000, 'x');
    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    // Half the length of the large value, 100,000 bytes, so no file can hold it.
    const rlimit full{large.size() / 2, room.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);

    setrlimit(RLIMIT_FSIZE, &full);
    store.SetString("large", large);
    // Three frames fail in a row, yet a single line is expected in the log.
    for (int frame = 0; frame < 3; ++frame)
    {
        store.SetInt("small", frame);
        store.Save();
        Step();
    }
    setrlimit(RLIMIT_FSIZE, &room);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("cannot save")));
    // The failed commit leaves no part behind, not even the small value that would have fitted.
    EXPECT_THAT(KeysOnDisk(), ElementsAre());

    store.Save();
    Step();
    EXPECT_THAT(KeysOnDisk(), ElementsAre("large", "small"));
}

TEST_F(PreferenceStoreTest, ADiskTooFullToOpenTheDatabaseForWritingGivesItsValuesAndSavesOnceThereIsRoom)
{
    Platform::Preferences().SetInt("_coins", 7);
    application.reset();
    SaveOnAFullDisk(7, 8);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("cannot open the database to write"), HasSubstr("cannot save")));
    ExpectSavedOnceThereIsRoom(8);
}

TEST_F(PreferenceStoreTest, ADiskTooFullRightAfterAKillReadsTheCommitsLeftInTheLogAndSavesOnceThereIsRoom)
{
    Platform::Preferences().SetInt("_coins", 7);
    application.reset();
    // A life that saves and is killed before it closes the database leaves its commit in the log alone.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0)
    {
        Restart();
        Platform::Preferences().SetInt("_coins", 9);
        Platform::Preferences().Save();
        Step();
        // Leaves without running destructors, so the database is never closed.
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    // Without commits in the log, the rest of the test would prove nothing.
    ASSERT_GT(std::filesystem::file_size(home.Folder() / "preferences.db-wal"), 0U);

    // The life before the child saved 7, so reading 9 shows that the log was read.
    SaveOnAFullDisk(9, 10);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("cannot open the database to write"),
                                    HasSubstr("cannot renew the good copy"), HasSubstr("cannot save")));
    ExpectSavedOnceThereIsRoom(10);
}

TEST_F(PreferenceStoreTest, AKillAtAnyMomentKeepsOnlyWholeFrames)
{
    constexpr int Kills = 40;
    constexpr int KeysPerFrame = 10;
    constexpr int LongestLifeMicroseconds = 30'000;
    // Each value names its frame, so values mixed from two frames are found out. The 600 dots
    // bring a frame to more than 6,000 bytes.
    const auto valueOf = [](int frame) { return std::to_string(frame) + std::string(600, '.'); };
    // Runs in the child and never returns; SIGKILL ends it.
    const auto saveForever = [&](int readyPipe)
    {
        Restart();
        // Closing the pipe tells the parent that the database is open.
        close(readyPipe);
        PreferenceStore& store = Platform::Preferences();
        for (int frame = store.GetInt("frame") + 1;; ++frame)
        {
            // Save is called while the store is empty. If it wrote at once instead of at the end
            // of the frame, a kill could leave no keys.
            store.DeleteAll();
            store.Save();
            store.SetInt("frame", frame);
            // The names shift with the frame: frame 4 writes key1 to key10, frame 5 key2 to key11.
            // A key left from the frame before would raise the count above eleven.
            for (int key = 0; key < KeysPerFrame; ++key)
                store.SetString(fmt::format("key{}", key + frame % 3), valueOf(frame));
            Step();
            // Every fiftieth frame also goes through the background, so kills can land in that
            // write too.
            application->SetInBackground(frame % 50 == 0);
            application->SetInBackground(false);
        }
    };

    int lastFrame = 0;
    for (int round = 0; round < Kills; ++round)
    {
        application.reset();
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0)
            saveForever(ready[1]);

        // Every other life is killed without waiting for it to open the database.
        close(ready[1]);
        char none = 0;
        EXPECT_TRUE(round % 2 == 0 || read(ready[0], &none, 1) == 0);
        close(ready[0]);
        usleep(Random::Range(0, LongestLifeMicroseconds));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        Restart();
        const PreferenceStore& store = Platform::Preferences();
        const int frame = store.GetInt("frame");
        // A frame once read back must not be lost by a later kill.
        ASSERT_GE(frame, lastFrame);
        // Either no frame was ever saved, or there are ten keys and "frame" itself.
        ASSERT_EQ(store.Keys().size(), frame == 0 ? 0 : KeysPerFrame + 1);
        for (const std::string& key : store.Keys())
            ASSERT_TRUE(key == "frame" || store.GetString(key) == valueOf(frame)) << key << " in frame " << frame;
        lastFrame = frame;
    }
    // Guards against a run in which no life got as far as saving.
    EXPECT_GT(lastFrame, 0);
    EXPECT_THAT(errors, ElementsAre());
}
} // namespace
} // namespace VELKO
