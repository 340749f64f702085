#include "board/effects/BoosterCellEffects.h"
#include "board/effects/EffectItems.h"
#include "support/PlatformTest.h"

namespace VELKO::Board
{
using BoosterCellEffectTest = PlatformTest;

TEST_F(BoosterCellEffectTest, CallsBackOncePerPlayThoughBothAnimationAndParticlesReport)
{
    auto* effect = PartOf<BaseBoosterCellEffect>(Instantiate(Templates::Parse(R"(
        <BaseBoosterCellEffect name="Effect" visual="#Visual" animator="#Visual" particleSystem="#Sparks">
          <Animator name="Visual">
            <State id="Play"><Event at="0.1" text="invoke"/><Event at="0.2" text="invoke"/><Event at="1" text="finish"/></State>
            <ParticleSystem name="Sparks" sprites="ui/fx_dot" burst="1" duration="0.1" lifetime="0.5"/>
          </Animator>
        </BaseBoosterCellEffect>)")));
    std::string calls;
    for (int play = 0; play < 2; ++play)
    {
        effect->Play([&calls] { calls += "open "; }, [&calls] { calls += "finish "; });
        Wait(2);
    }
    EXPECT_EQ(calls, "open finish open finish ");
}

using EffectAnimationItemTest = PlatformTest;

TEST_F(EffectAnimationItemTest, EachPlayLastsUntilTheEndEvent)
{
    auto* effect = PartOf<EffectAnimationItem>(Instantiate(Templates::Parse(R"(
        <EffectAnimationItem name="Effect" visual="#Visual" animator="#Visual">
          <Animator name="Visual" active="false">
            <State id="Play"><Event at="0.2" text="other"/><Event at="1" text="end"/></State>
          </Animator>
        </EffectAnimationItem>)")));
    const GameObject* visual = effect->Owner()->Find("Visual");
    int ends = 0;
    for (int play = 0; play < 2; ++play)
    {
        effect->Play([&ends] { ++ends; });
        Wait(0.8f);
        EXPECT_EQ(std::pair(ends, visual->ActiveSelf()), std::pair(play, true));
        Wait(0.4f);
        EXPECT_EQ(std::pair(ends, visual->ActiveSelf()), std::pair(play + 1, false));
    }
}
} // namespace VELKO::Board
