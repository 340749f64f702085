/*
 * Tests that MenuScreenshoter, asked by a call, by the K key or by both in one frame, saves a
 * single PNG picture under a name made of its size and the time. PngSize reads the size back from
 * the file's bytes.
 */
#include "devtools/testing/MenuScreenshoter.h"
#include "engine/input/Keyboard.h"
#include "support/PlatformTest.h"

namespace VELKO::DevTools
{
namespace
{
using MenuScreenshoterTest = PlatformTest;

/// The width and height that a PNG file states.
std::pair<int, int> PngSize(const std::string& bytes)
{
    const auto number = [&bytes](int at)
    {
        // The highest byte comes first: 0, 0, 1, 44 give 300. The unsigned cast keeps bytes above
        // 127 from counting as negative.
        int value = 0;
        for (int i = 0; i < 4; ++i)
            value = value * 256 + static_cast<unsigned char>(bytes.at(at + i));
        return value;
    };
    return {number(16), number(20)};
}

TEST_F(MenuScreenshoterTest, TheKeyAndARequestInOneFrameTakeOnePictureNamedByItsSizeAndTheSecond)
{
    Instantiate(Templates::Parse(R"(<Object name="Camera" style="camera">
        <MenuScreenshoter camera="#" resWidth="60" resHeight="80"/></Object>)"))
        ->GetComponent<MenuScreenshoter>()
        ->TakeHiResShot();
    // No frame has run since TakeHiResShot, so both requests wait for the same step.
    Keyboard::keyDown(U'k');
    Step(2);

    const std::string name = "screen_60x80_2027-01-04_12-00-00.png";
    EXPECT_EQ(MenuScreenshoter::ScreenShotName(60, 80), name);
    EXPECT_EQ(Platform::Files().List("", ".png"), std::vector{name});
    const std::optional<std::string> picture = Platform::Files().Read(name);
    ASSERT_TRUE(picture);
    EXPECT_EQ(PngSize(*picture), std::pair(60, 80));
    EXPECT_TRUE(Logged("Took screenshot to: " + Platform::Files().FullPath(name)));

    // Within the same second, the next picture takes its place.
    Keyboard::keyDown(U'k');
    Step();
    EXPECT_EQ(Platform::Files().List("", ".png"), std::vector{name});
}
} // namespace
} // namespace VELKO::DevTools
