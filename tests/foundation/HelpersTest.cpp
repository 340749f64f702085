/*
 * Checks the small helpers shared by the game: singletons, delayed calls, pools, text formatting,
 * statistics, screen scaling, cameras and texture downloads. Several tests load a scene or destroy
 * an object halfway, since the helpers have to forget what has died and must not hand it out
 * again. Wait and Step let time pass for work that is put off to later frames. Downloads are
 * answered by a handler inside the test, which counts the requests.
 */
#include "foundation/effects/Wave.h"
#include "foundation/helpers/CollectionExtensions.h"
#include "foundation/helpers/MathExtensions.h"
#include "foundation/helpers/StringTools.h"
#include "foundation/scaling/AutoScalingGroupData.h"
#include "foundation/scaling/CamerasController.h"
#include "foundation/tasks/CoroutineExecutor.h"
#include "foundation/tasks/PoolManager.h"
#include "foundation/web/MailSender.h"
#include "foundation/web/TexturesLoader.h"
#include "platform/Platform.h"
#include "support/PlatformTest.h"

#include <gmock/gmock.h>

namespace VELKO
{
namespace
{
using HelpersTest = PlatformTest;
using testing::ElementsAre;

struct Lamp : AutoSingleton<Lamp>
{
};

TEST_F(HelpersTest, AnAutoSingletonIsUniqueDiesWithItsSceneAndIsNotRebuiltWhileQuitting)
{
    const Ref<Lamp> first = Lamp::Instance();
    const Ref<Lamp> duplicate = GameObject::Create("Second")->AddComponent<Lamp>();
    Step();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(Lamp::Instance(), first);

    SceneManager::LoadScene("L5_Empty");
    // HasInstance only looks, while Instance builds a missing singleton, so the check for absence
    // has to come first. After the shutdown Instance builds nothing and returns null.
    EXPECT_FALSE(first || Lamp::HasInstance());
    EXPECT_TRUE(Lamp::Instance());
    Runtime::Shutdown();
    EXPECT_FALSE(Lamp::Instance());
}

TEST_F(HelpersTest, ADelayedCallWaitsAtLeastAFrameAndIsDroppedWithItsTarget)
{
    std::vector<int> calls;
    GameObject* target = GameObject::Create("Target");
    // Even a negative delay doesn't run the call at once. The second call would be due after one
    // second, but its target is destroyed after half of that.
    CoroutineExecutor::Perform([&] { calls.push_back(1); }, -1);
    CoroutineExecutor::Perform([&] { calls.push_back(2); }, 1, target);
    CoroutineExecutor::Perform([&] { calls.push_back(3); }, 1);
    EXPECT_TRUE(calls.empty());
    Wait(0.5f);
    Destroy(target);
    Wait(1);
    EXPECT_THAT(calls, ElementsAre(1, 3));
}

TEST_F(HelpersTest, APoolNeverHandsOutOneObjectTwiceOrADeadOne)
{
    PoolManager pool(Prefab<Image>(Templates::Parse(R"(<Image name="Dot"/>)")), GameObject::Create("Root"));
    Image* returnedTwice = pool.GetObject();
    pool.EnqueueCreatedObject(returnedTwice);
    // The second return must be ignored. Otherwise the object would sit in the pool twice, and
    // both calls below would hand it out.
    pool.EnqueueCreatedObject(returnedTwice);
    EXPECT_EQ(pool.GetObject(), returnedTwice);
    EXPECT_NE(pool.GetObject(), returnedTwice);

    pool.ClearUsedObjects();
    // The object dies while the pool still knows it, so GetObject has to pass it over and give a
    // living, active one.
    Destroy(returnedTwice->Owner());
    Step();
    EXPECT_TRUE(pool.GetObject()->Owner()->ActiveInHierarchy());

    PoolManager<Image> withoutTemplate;
    // Without a template nothing can be created, and GetObject answers with null.
    withoutTemplate.CreateObjects(5);
    EXPECT_FALSE(withoutTemplate.GetObject());
}

TEST_F(HelpersTest, ShuffleKeepsAPairAndAlwaysMovesTheThirdItem)
{
    std::set<std::string> triples;
    for (int round = 0; round < 50; ++round)
    {
        std::string pair = "ab", triple = "abc";
        CollectionExtensions::Shuffle(pair);
        CollectionExtensions::Shuffle(triple);
        EXPECT_EQ(pair, "ab");
        triples.insert(triple);
    }
    // The last item is swapped with one of those before it: with b it gives "acb", with a "cba".
    // The first two are not swapped with each other, which is why a pair stays as it is.
    EXPECT_THAT(triples, ElementsAre("acb", "cba"));
}

TEST_F(HelpersTest, TextsAreFormattedAndEscaped)
{
    // 86465 seconds are one day and 65 seconds: the zero hours between day and minutes are shown
    // and the seconds dropped. Units that are zero in front are left out, so 59 seconds give just
    // "0m". Numbers are rounded to two decimals and lose their trailing zeros, and a space in a
    // URL becomes %20, not a plus.
    const std::pair<std::string, std::string> cases[] = {
        {StringTools::IntMoneyToString(-123456789), "-123 456 789"},
        {StringTools::ToPerfectString(2.504f), "2.5"},
        {StringTools::ToPerfectString(3.004f), "3"},
        {StringTools::FloatTimeTo24hTextFormat(86465, "d", "h", "m", "s"), "1d\u20040h\u20041m"},
        {StringTools::FloatTimeTo24hTextFormat(59, "d", "h", "m"), "0m"},
        {StringTools::FloatTimeTo24hClockFormat(3725), "1:02:05"},
        {StringTools::StringDictionaryToJSON({{"a\"", "b\n"}}), R"({"a\"":"b\n"})"},
        {StringTools::Base64Encode("ёж!"), "0ZHQtiE="},
        {*StringTools::Base64Decode("0ZHQtiE="), "ёж!"},
        {MailSender::EscapeURL("a b+c&"), "a%20b%2Bc%26"}};
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST_F(HelpersTest, VarianceOfTooFewValuesIsZero)
{
    const std::vector values = {1.0, 2.0, 6.0};
    // The second argument is the index to start from. That leaves 2 and 6 with a mean of 4, and (4
    // + 4) / (2 - 1) = 8. A single value would divide by zero, so it gives 0.
    EXPECT_DOUBLE_EQ(MathExtensions::Variance(values, 1), 8);
    EXPECT_EQ(MathExtensions::Variance(values, 2), 0);
    EXPECT_EQ(MathExtensions::Variance({}), 0);
}

TEST_F(HelpersTest, AWaveShrunkToNothingHasNoDisplacement)
{
    GameObject* ripple = Instantiate(Templates::Parse(R"(<Object name="Ripple">
        <Wave duration="1" scaleProgress="0: 0; 1: 0" scalePower="1 1" propertyProgress="0: 1; 1: 1" propertyPower="2"
              alphaProgress="0: 1; 1: 0"/></Object>)"));
    Step(3);
    EXPECT_EQ(ripple->LocalScale().x, 0);
    // The property curve and its power alone would give 2; the zero scale must cancel that.
    EXPECT_EQ(ripple->GetComponent<DisplacementEffect::Wave>()->DisplacementPower(), 0);
}

TEST_F(HelpersTest, ScaleModesAndRulesFitATallScreen)
{
    using namespace MultiResolution2D;
    const Vec2 screen(1080, 2340);
    // The ratios are 1080 / 640 = 1.6875 and 2340 / 1136 = 2.0599. Fit takes the smaller and fill
    // the larger, and 2 is the whole number nearest to both.
    const std::pair<ScaleMode, float> factors[] = {
        {ScaleMode::AspectFit, 1.6875f}, {ScaleMode::AspectFill, 2.0599f}, {ScaleMode::ClosestWholeNumber, 2}};
    for (const auto& [mode, factor] : factors)
        EXPECT_NEAR(AutoScalingGroupData{{mode}}.GetAutoScaleFactor({640, 1136}, screen), factor, 1e-4)
            << EnumName(mode);

    // 1080 / 2340 is about 0.46, below 9 / 16 = 0.5625. A screen of 1080 by 1920 is exactly 9 to
    // 16, and the comparison is strict.
    const ScreenMatchingRule taller{MatchByType::Aspect, ComparisonOperator::LessThan, "9", "16"};
    EXPECT_TRUE(taller.IsValidWithScreenSize(screen));
    EXPECT_FALSE(taller.IsValidWithScreenSize({1080, 1920}));
}

TEST_F(HelpersTest, ADestroyedCameraIsAnsweredAsNone)
{
    GameObject* camera = Instantiate(Templates::Parse(R"(<Camera name="Camera" style="camera" role="GAME"/>)"));
    EXPECT_EQ(CamerasController::GetCamera(ECameraType::GAME)->Owner(), camera);
    SceneManager::LoadScene("L5_Empty");
    EXPECT_FALSE(CamerasController::GetCamera(ECameraType::GAME));
}

TEST_F(HelpersTest, APictureIsDownloadedOnceForAllWhoHoldIt)
{
    const std::string url = "https://pictures.test/a.png";
    int downloads = 0;
    Platform::Http().Serve("https://pictures.test/",
                           [&](const std::string&)
                           {
                               ++downloads;
                               return Bitmap(2, 2).EncodePng();
                           });
    std::vector<TexturePtr> received;
    const auto receive = [&](const std::string&, const TexturePtr& texture) { received.push_back(texture); };
    const auto loader = TexturesLoader::Instance();

    loader->LoadTexture(url, receive);
    loader->LoadTexture(url, receive);
    // This gives up one of two holds, so the download goes on and both callbacks get the same
    // texture.
    loader->UnloadTexture(url, true);
    Wait(1);
    EXPECT_THAT(received, ElementsAre(testing::NotNull(), received.at(0)));
    EXPECT_EQ(downloads, 1);

    loader->UnloadTexture(url, true);
    loader->LoadTexture(url, receive);
    // The last hold is gone before the picture arrives, so its callback must not run and the count
    // stays at two.
    loader->UnloadTexture(url, true);
    Wait(1);
    EXPECT_EQ(received.size(), 2u);
}
} // namespace
} // namespace VELKO
