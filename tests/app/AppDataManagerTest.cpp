/*
 * Checks how UpdateBuildVersion tells a first session from an update, using only what it finds in
 * the preferences. One table covers the stored states, from nothing at all to a history that
 * cannot be parsed, and a second test covers the install time.
 */
#include "app/root/AppDataManager.h"

#include "app/build_settings/CustomBuildPipelineSettings.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "support/PlatformTest.h"

#include <nlohmann/json.hpp>

namespace VELKO::App
{
namespace
{
using Prefs = PlayerPrefsManager;
using Key = EPlayerPrefsKey;
constexpr EPrefsScope Global = EPrefsScope::Global;

class AppDataManagerTest : public PlatformTest
{
};

TEST_F(AppDataManagerTest, TheVersionHistoryTellsAFirstSessionAndANewVersionApart)
{
    // Read from the settings, so the cases stay right when the build number changes.
    const std::string current = CustomBuildPipelineSettings::Instance()->BuildVersion();
    struct Case
    {
        const char* name;
        // The single version stored under buildVersion, and below it the JSON list under
        // build_versions. An empty optional means that the key is not written.
        std::optional<std::string> oldVersion;
        std::optional<std::string> history;
        bool firstSession;
        bool newVersion;
        // Empty means that the history key must still be absent afterwards.
        std::optional<Json> historyAfter;
    };
    // The two flags are independent: an update from 0.9.0 is a new version but not a first
    // session. History cut off after its comma cannot be read, so that run counts as a fresh
    // install and the list starts again with the current build alone.
    const Case cases[] = {
        {"fresh install", {}, {}, true, true, Json{current}},
        {"same build again", {}, Json{current}.dump(), false, false, Json{current}},
        {"update", {}, R"(["0.9.0"])", false, true, Json{"0.9.0", current}},
        {"older build's single version, run again", current, {}, false, false, {}},
        {"older build's single version, then an update", "0.9.0", {}, false, true, Json{current}},
        {"damaged history", {}, "[\"0.9.0\",", true, true, Json{current}},
    };

    for (const Case& run : cases)
    {
        // Each case starts from empty preferences, or the history written by the one before would
        // decide its result.
        Prefs::DeleteAll();
        if (run.oldVersion)
            Prefs::SetString(Key::buildVersion, *run.oldVersion, Global);
        if (run.history)
            Prefs::SetString(Key::build_versions, *run.history, Global);

        const AppDataManager::BuildStatus status = AppDataManager::UpdateBuildVersion();

        EXPECT_EQ(status.firstSession, run.firstSession) << run.name;
        EXPECT_EQ(status.newVersion, run.newVersion) << run.name;
        EXPECT_TRUE(Prefs::HasKey(Key::install_time, Global)) << run.name;
        if (run.historyAfter)
            EXPECT_EQ(Json::parse(Prefs::GetString(Key::build_versions, "", Global)), *run.historyAfter) << run.name;
        else
            EXPECT_FALSE(Prefs::HasKey(Key::build_versions, Global)) << run.name;
    }
}

TEST_F(AppDataManagerTest, TheInstallTimeIsKeptOnceStored)
{
    // A fixed moment, so a value overwritten with the present time would show up as a difference.
    const DateTime installed(2026, 5, 6, 7, 8, 9);
    Prefs::SetDateTime(Key::install_time, installed, Global);
    AppDataManager::UpdateBuildVersion();
    EXPECT_EQ(Prefs::GetDateTime(Key::install_time, {}, Global), installed);
}
} // namespace
} // namespace VELKO::App
