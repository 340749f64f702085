/*
 * Checks that GetLocationUpgrades delivers a scene through its callback after a few steps, answers
 * a repeated request for the same location at once, and hands out the mock-up when a location has
 * no scene of its own.
 */
#include "levels/upgrades/ResourcesLocationLoader.h"

#include "levels/files/LocationFile.h"
#include "support/PlatformTest.h"

namespace VELKO::Levels
{
namespace
{
using ResourcesLocationLoaderTest = PlatformTest;

TEST_F(ResourcesLocationLoaderTest, KeepsTheLastSceneAndFallsBackToTheMockUp)
{
    home.WriteFile("extra/templates/LocationUpgrades/LocationUpgrades3.xml", R"(<Object name="Three"/>)");
    home.WriteFile("extra/templates/LocationUpgrades/LocationUpgradesMockup.xml", R"(<Object name="Mockup"/>)");
    Content::AddRoot((home.Folder() / "extra").string());
    const Prefab<GameObject> three("LocationUpgrades/LocationUpgrades3");
    const Prefab<GameObject> mockUp(ResourcesLocationLoader::LocationUpgradesMockupPath);

    std::vector<Prefab<GameObject>> loaded;
    const auto request = [&](int index)
    {
        const auto location = LocationFile::Read(
            fmt::format(R"({{"location_index":{},"levels":[],"upgrades":{{"items":{{"First":{{}}}}}}}})", index));
        ResourcesLocationLoader::GetLocationUpgrades(location.get(), nullptr, true,
                                                     [&](Prefab<GameObject> scene) { loaded.push_back(scene); });
    };

    // The first request only starts the load, so the callback must not have run yet. After two
    // steps the scene is there, and the repeated request gets the kept one without any further
    // step.
    request(3);
    EXPECT_TRUE(loaded.empty());
    Step(2);
    request(3);
    EXPECT_EQ(loaded, (std::vector{three, three})) << "the second answer comes at once";

    constexpr int WithoutTemplate = 0;
    constexpr int WithoutUpgrades = 11;
    for (int index : {WithoutTemplate, WithoutUpgrades})
    {
        request(index);
        Step(3);
    }
    EXPECT_EQ(loaded, (std::vector{three, three, mockUp, mockUp}));
    // Falling back to the mock-up is a normal outcome and must not be logged as an error.
    EXPECT_THAT(errors, testing::IsEmpty());
}
} // namespace
} // namespace VELKO::Levels
