/*
 * Drives vibration, sharing and cloud saves against a simulated device and compares the calls it
 * recorded. The device's behaviour is set as JSON, and Restart follows where a test changes it
 * midway. The cloud tests use an in-memory store instead, so they can damage the record between
 * loads.
 */
#include "app/cloud_save/CloudSaveManager.h"
#include "app/sharing/SocialSharingManager1.h"
#include "app/vibration/VibrationWrappers.h"
#include "support/PlatformTest.h"

#include <nlohmann/json.hpp>

namespace VELKO::App
{
namespace
{
using DeviceServicesTest = PlatformTest;

TEST_F(DeviceServicesTest, VibrationObeysTheSettingUnlessForced)
{
    VibrationManager::SetIsEnable(false);
    // Of the four plays, two should reach the device. This one is stopped by the setting, and the
    // forced None has nothing to play. The forced Heavy gets through while vibration is off, and
    // Warning once it is on again.
    VibrationManager::Play(EVibrationMode::Light);
    VibrationManager::Play(EVibrationMode::None, true);
    VibrationManager::Play(EVibrationMode::Heavy, true);
    VibrationManager::SetIsEnable(true);
    VibrationManager::Play(EVibrationMode::Warning);
    Step();

    const std::vector<Json> calls = home.Calls("vibration");
    ASSERT_EQ(calls.size(), 2u);
    // Heavy is a single pulse of 60 ms, while Warning is a waveform of three equal parts.
    EXPECT_EQ(calls[0].at("milliseconds"), 60);
    EXPECT_EQ(calls[1].at("call"), "waveform");
    EXPECT_EQ(calls[1].at("timings"), Json({45, 45, 45}));
}

TEST_F(DeviceServicesTest, AnOldDeviceGetsPlainPatternsAndOneWithoutAVibratorNothing)
{
    // At this API level the call goes out as a plain pattern instead of a waveform.
    home.SetBehaviour(R"({"vibration": {"api_level": 25}})");
    Restart();
    AndroidVibrationWrapper().Play(EVibrationMode::Warning);
    home.SetBehaviour(R"({"vibration": {"available": false}})");
    Restart();
    AndroidVibrationWrapper().Play(EVibrationMode::Warning);
    Step();

    // One call in total shows that the second Warning, on a device without a vibrator, sent
    // nothing.
    EXPECT_EQ(home.CallCount("vibration"), 1);
    EXPECT_EQ(home.CallCount("vibration", "pattern"), 1);
}

TEST_F(DeviceServicesTest, SharingGoesOnWithoutAPictureThatCannotBeWritten)
{
    SocialSharingManager1::Share("Title", "Look", "https://a.example", "bytes");
    EXPECT_EQ(home.ReadFile("files/sharingimage.png"), "bytes");
    Platform::Files().Delete("sharingimage.png");
    // Writing a file below that path turns the picture's name into a folder, so the picture itself
    // cannot be written.
    home.WriteFile("files/sharingimage.png/in-the-way", "");
    SocialSharingManager1::Share("Title", "Look", "", "bytes");
    Step();

    const std::vector<Json> calls = home.Calls("sharing");
    ASSERT_EQ(calls.size(), 2u);
    // The link goes on a line of its own after the text. With an empty link, as in the second
    // share, no line break is added.
    EXPECT_EQ(calls[0].at("text"), "Look\r\nhttps://a.example");
    EXPECT_EQ(calls[0].at("type"), "image/png");
    EXPECT_EQ(calls[1].at("text"), "Look");
    // Without its picture the share is sent as text, rather than pointing to an image that is not
    // there.
    EXPECT_EQ(calls[1].at("type"), "text/plain");
}

// A cloud that answers within the call. It works on the test's own string, so the test can both
// spoil the record and see what was saved. SaveGame does not run its callback.
class MemoryCloud : public ICloudSaveWrapper
{
public:
    explicit MemoryCloud(std::string& record) : _record(record) {}
    void Authenticate(AuthenticationCallback callback) override { callback(true); }
    void LoadGame(Callback callback) override { callback(true, _record); }
    void SaveGame(const std::string& gameData, Callback) override { _record = gameData; }

private:
    std::string& _record;
};

TEST_F(DeviceServicesTest, TheCloudRecordSurvivesABadLoadUntilItIsCleared)
{
    std::string record = R"({"last_level": 12, "last_location": 3})";
    CloudSaveManager manager(std::make_unique<MemoryCloud>(record));
    manager.LoadGame();
    // Nothing, cut-off JSON, and JSON with a field of the wrong type. The last has a readable
    // level 5, which must not be taken over on its own.
    for (const char* bad : {"", "{", R"({"last_level": 5, "last_location": []})"})
    {
        record = bad;
        manager.LoadGame();
        // The pair is location first, then level, so the record above reads as (3, 12).
        EXPECT_EQ(manager.GetSavedLevel(), std::pair(3, 12)) << bad;
    }
    // Three bad records but two errors: one of them is passed over quietly.
    EXPECT_EQ(errors.size(), 2u);

    manager.ClearGame();
    // Clearing gives 0 and 0 in memory, but the record written to the cloud holds level 1 and
    // location 1.
    EXPECT_EQ(manager.GetSavedLevel(), std::pair(0, 0));
    EXPECT_EQ(record, R"({"last_level":1,"last_location":1})");
}

TEST(CloudSaveDataTest, ReadsALevelId)
{
    // An id needs exactly two parts: "7" and "2_3_4" both fall back to location 1, level 1. With
    // two parts each is read by itself, so "x_2" gives location 0 and keeps level 2.
    for (const auto& [id, location, level] : {std::tuple("3_12", 3, 12), {"7", 1, 1}, {"x_2", 0, 2}, {"2_3_4", 1, 1}})
    {
        const auto record = CloudSaveManager::SaveData::FromLevelId(id);
        EXPECT_EQ(std::pair(record.LastLocation, record.LastLevel), std::pair(location, level)) << id;
    }
}
} // namespace
} // namespace VELKO::App
