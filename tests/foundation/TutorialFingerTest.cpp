/*
 * Builds a finger with a tip and a hand image from markup, starts a gesture and samples alpha,
 * scale and position at chosen moments. MakeFinger stores the tip and the hand in the fixture, and
 * ExpectPoses reads them from there, so it has to follow MakeFinger. The expected times are sums
 * of the phase lengths given in the comments beside them. One controller follows letters in world
 * space; the other plays fixed gestures in anchored coordinates.
 */
#include "foundation/tutorial/TutorialFingerController.h"
#include "foundation/tutorial/UITutorialFingerController.h"
#include "puzzle/wheel/ILetterObject.h"
#include "support/PlatformTest.h"

namespace VELKO
{
namespace
{
/// What the finger shows at one moment since it was shown.
struct Pose
{
    // Seconds since the finger was shown, not since the previous pose. ExpectPoses turns them into
    // waits, so a list has to be in rising order.
    float at = 0;
    float alpha = 0;
    float scale = 1;
    Vec2 position{0};
};

class TutorialFingerTest : public PlatformTest
{
protected:
    // The finger starts inactive, so nothing plays until Show or SetActive. Each call points _tip
    // and _hand at the new finger, and poses are then read from that one.
    template <class T>
    T* MakeFinger(std::string_view controller)
    {
        GameObject* finger = Instantiate(Templates::Parse(fmt::format(R"(
            <Object name="Finger" active="false">{}<Object name="Tip"><Image name="Hand" sprite="ui/fx_dot"/>)"
                                                                      R"(</Object></Object>)",
                                                                      controller)));
        _tip = finger->Find("Tip");
        _hand = finger->Find("Hand")->GetComponent<Image>();
        return finger->GetComponent<T>();
    }

    /// Steps to each moment in turn and compares what shows, within what a frame can move.
    void ExpectPoses(const std::vector<Pose>& poses, bool worldPosition)
    {
        constexpr float Tolerance = 0.03f;
        constexpr float PositionTolerance = 2;
        float now = 0;
        for (const Pose& pose : poses)
        {
            // Waits for the difference alone: from 0.4 to 0.9 it waits 0.5 s.
            Wait(pose.at - now);
            now = pose.at;
            SCOPED_TRACE(fmt::format("at {} s", pose.at));
            EXPECT_NEAR(_hand->Alpha(), pose.alpha, Tolerance);
            EXPECT_NEAR(_hand->Owner()->LocalScale().x, pose.scale, Tolerance);
            const Vec2 position = worldPosition ? _tip->Position() : _tip->AnchoredPosition();
            EXPECT_NEAR(position.x, pose.position.x, PositionTolerance);
            EXPECT_NEAR(position.y, pose.position.y, PositionTolerance);
        }
    }

    Ref<GameObject> _tip;
    Ref<Image> _hand;
};

TEST_F(TutorialFingerTest, AWheelFingerTracesTheWordAgainAndAgainOrOnceWithAutoDisable)
{
    const Vec2 a{-200, 0};
    const Vec2 b{0, 300};
    const Vec2 c{200, 0};
    GameObject* wheel = Instantiate(Templates::Parse(fmt::format(R"(<Object name="Wheel">
        <Image name="A" sprite="ui/fx_dot" at="{} {}"><FlyingLetterUICell letterImage="#"/></Image>
        <Image name="B" sprite="ui/fx_dot" at="{} {}"><FlyingLetterUICell letterImage="#"/></Image>
        <Image name="C" sprite="ui/fx_dot" at="{} {}"><FlyingLetterUICell letterImage="#"/></Image></Object>)",
                                                                 a.x, a.y, b.x, b.y, c.x, c.y)));
    Words::LetterObjects letters;
    for (const char* name : {"A", "B", "C"})
        letters.push_back(wheel->Find(name)->GetComponent<Words::ILetterObject>());
    // The letters are placed relative to the wheel, while the poses are compared in world space,
    // so the wheel's own position is added to each expected point.
    const Vec2 origin = wheel->Position();

    auto* finger = MakeFinger<TutorialFingerController>(
        R"(<TutorialFingerController fingerTransform="#Tip" fingerSprite="#Hand"/>)");
    finger->Show(true, {});
    EXPECT_FALSE(finger->Owner()->ActiveSelf()) << "an empty word leaves the finger as it was";

    // Fade in 0.4 s, glide 0.7 s to each further letter, fade out 0.4 s, rest 0.5 s: 2.7 s a pass.
    finger->Show(true, letters, 0.5f);
    // The 0.5 s delay counts once: the hand is full at 0.5 + 0.4 = 0.9, reaches the last letter at
    // 2.3 and is gone at 2.7. After the 0.5 s rest the second pass fades in until 3.6, which is
    // 0.9 plus one pass of 2.7.
    ExpectPoses({{0.4f, 0, 1, origin + a},
                 {0.9f, 1, 1, origin + a},
                 {1.6f, 1, 1, origin + b},
                 {2.3f, 1, 1, origin + c},
                 {2.7f, 0, 1, origin + c},
                 {3.6f, 1, 1, origin + a},
                 {4.3f, 1, 1, origin + b}},
                true);
    EXPECT_TRUE(finger->IsActive());

    finger->Show(true, letters, 0, true);
    // Without a delay a pass ends at 2.7 s. At 2.9 s the hand is clear but its object is still
    // active; by 3.3 s the object has to be inactive.
    Wait(2.7f + 0.2f);
    EXPECT_TRUE(finger->Owner()->ActiveSelf()) << "it fades out before it goes";
    EXPECT_EQ(_hand->Alpha(), 0);
    Wait(0.4f);
    EXPECT_FALSE(finger->Owner()->ActiveSelf());
}

TEST_F(TutorialFingerTest, AScreenFingerLoopsItsGestureWithTheDelayInEveryPass)
{
    struct Case
    {
        EFingerGesture gesture;
        std::string fields;
        float delay;
        std::vector<Pose> poses;
    };
    // Here the delay belongs to the pass. For the click, 0.3 + 0.4 + 0.25 + 0.25 + 0.2 + 0.4 + 0.5
    // = 2.3 s, so the hand is still clear at 2.5 and full again at 0.7 + 2.3 = 3.0.
    const std::vector<Case> cases = {
        // Wait 0.3 s, fade in 0.4 s, press 0.25 s and release 0.25 s, hold 0.2 s, fade out 0.4 s, rest 0.5 s.
        {EFingerGesture::Click,
         R"(zoomByClick="0.8")",
         0.3f,
         {{0.25f, 0}, {0.7f, 1}, {0.95f, 1, 0.8f}, {1.3f, 1}, {1.8f, 0}, {2.5f, 0}, {3.0f, 1}}},
        // Without a press: fade in 0.4 s, 1 unit up in 0.5 s, fade out 0.4 s, rest 0.5 s, and again from below.
        {EFingerGesture::SwipeDownToUp,
         "",
         0,
         {{0.4f, 1}, {0.9f, 1, 1, {0, 1}}, {1.7f, 0, 1, {0, 1}}, {2.2f, 1}, {2.7f, 1, 1, {0, 1}}}},
        // Pressed for the whole swipe down.
        {EFingerGesture::SwipeUpToDown,
         R"(zoomByClick="0.8" swipeLength="300" swipeDuration="1")",
         0,
         {{0.65f, 1, 0.8f}, {1.65f, 1, 0.8f, {0, -300}}, {2.05f, 0, 0.8f, {0, -300}}}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(EnumName(test.gesture));
        auto* finger = MakeFinger<UITutorialFingerController>(fmt::format(
            R"(<UITutorialFingerController fingerTransform="#Tip" fingerSprite="#Hand" {}/>)", test.fields));
        finger->Show(true, test.gesture, test.delay);
        ExpectPoses(test.poses, false);
        finger->Show(false, test.gesture);
        EXPECT_FALSE(finger->Owner()->ActiveSelf());
        // The next case makes a finger of the same name, so this one is removed first and a frame
        // is run in between.
        Destroy(finger->Owner());
        Step();
    }
}

TEST_F(TutorialFingerTest, AScreenFingerStartsItsOwnGestureWhenItBecomesActive)
{
    auto* finger = MakeFinger<UITutorialFingerController>(
        R"(<UITutorialFingerController fingerTransform="#Tip" fingerSprite="#Hand" zoomByClick="0.8")"
        R"( enabledState="Click"/>)");
    // Show is not called: activating the object is enough to start the gesture named in
    // enabledState. The press is complete at 0.4 + 0.25 = 0.65 s.
    finger->Owner()->SetActive(true);
    ExpectPoses({{0.4f, 1}, {0.65f, 1, 0.8f}}, false);

    // A gesture asked for replaces its own.
    finger->Show(true, EFingerGesture::SwipeDownToUp);
    // Times count from the second Show. The zoom set in the markup applies to the swipe as well,
    // so a press of 0.25 s comes before the 0.5 s movement and the scale stays at 0.8.
    ExpectPoses({{0.4f + 0.25f + 0.5f, 1, 0.8f, {0, 1}}}, false);
}
} // namespace
} // namespace VELKO
