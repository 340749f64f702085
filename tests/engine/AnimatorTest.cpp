/*
 * Drives an Animator and particle systems built from XML through frames of chosen length, then
 * checks the pose, the events and the particles. The animator tests share one chest, whose states
 * move its parts and whose events go into a journal in the order they fire. TakeJournal returns
 * them as one line and empties the journal, so a later check sees only newer events.
 */
#include "engine/EngineTest.h"

namespace VELKO
{
namespace
{
struct AnimatorTest : EngineTest
{
    // Members are initialised before this body and in the order declared, so chest must stay above
    // animator and lid.
    AnimatorTest()
    {
        animator->onEvent.Add(this, [this](const std::string& text) { journal.push_back(text); });
    }

    GameObject* chest = Make(R"(
        <Object name="Chest">
          <Animator>
            <State id="Closed"><Track target="Lid" rotation="0"/><Transition to="Opening" when="open keys>1"/></State>
            <State id="Opening" next="Open">
              <Track target="Lid" ease="Linear" rotation="0: 0; 1: 90"/>
              <Track target="Glow" active="0.5: true"/>
              <Event at="0" text="begin"/><Event at="0.5" text="invoke"/><Event at="1" text="finish"/>
            </State>
            <State id="Open" loop="true" length="1"><Event at="0.5" text="twinkle"/></State>
            <State id="Hop"><Track target="Lid" offset="0: 0 0; 1: 0 40 Linear"/><Event at="1" text="landed"/></State>
            <State id="Vanish"><Track active="1: false"/><Event at="1" text="gone"/></State>
            <Transition to="Hop" when="hop"/>
          </Animator>
          <Object name="Lid" at="0 100"/>
          <Object name="Glow" active="false"/>
        </Object>)");
    Animator* animator = chest->GetComponent<Animator>();
    GameObject* lid = chest->Find("Lid");
};

TEST_F(AnimatorTest, FollowsItsParametersAndMovesItsParts)
{
    animator->SetBool("open", true);
    Step(5);
    // The condition needs both halves, and keys has not been set yet.
    EXPECT_TRUE(animator->IsInState("Closed"));
    animator->SetInteger(Animator::StringToHash("keys"), 2);
    Runtime::Step(0.25f);
    EXPECT_FLOAT_EQ(lid->Rotation(), 22.5f);
    EXPECT_FALSE(chest->Find("Glow")->ActiveSelf());
    animator->SetSpeed(2);
    Runtime::Step(0.25f);
    // At double speed the quarter second counts as half: the clip stands at 0.75, which gives 67.5
    // degrees and is past the glow's start at 0.5.
    EXPECT_FLOAT_EQ(lid->Rotation(), 67.5f);
    EXPECT_TRUE(chest->Find("Glow")->ActiveSelf());
}

TEST_F(AnimatorTest, EachEventFiresOnceAtAnyFrameLength)
{
    for (const int frames : {1, 7, 240})
    {
        animator->Play("Opening");
        // Four seconds in all: one of Opening, then three rounds of Open with a twinkle each. With
        // a single frame, one step has to cross the change of state and all the loops.
        for (int i = 0; i < frames; ++i)
            Runtime::Step(4.0f / static_cast<float>(frames));
        EXPECT_EQ(TakeJournal(), "begin invoke finish twinkle twinkle twinkle") << frames;
    }
}

TEST_F(AnimatorTest, AListenerMayStopOrRedirectIt)
{
    animator->onEvent.Add(this,
                          [this](const std::string& text)
                          {
                              if (text == "invoke")
                                  animator->Play("Hop");
                              if (text == "landed")
                                  animator->SetEnabled(false);
                          });
    animator->Play("Opening");
    for (int i = 0; i < 3; ++i)
        Runtime::Step(5);
    // Hop took over at 0.5, in the middle of a step, so the finish of Opening never fires.
    EXPECT_EQ(TakeJournal(), "begin invoke landed");
    EXPECT_EQ(lid->Rotation(), 90) << "a clip cut short jumps to its end";

    animator->SetEnabled(true);
    Runtime::Step(5);
    EXPECT_EQ(TakeJournal(), "");
}

TEST_F(AnimatorTest, ATriggerIsUsedUpAndRestartsItsStateWithoutDrift)
{
    animator->SetTrigger("hop");
    Runtime::Step(0.5f);
    animator->SetTrigger("hop");
    Runtime::Step(0.5f);
    // Half of the 40 units on top of the lid's own 100. Had the second hop started from the lid's
    // raised place, this would be 140.
    EXPECT_EQ(lid->AnchoredPosition(), Vec2(0, 120));
    Runtime::Step(5);
    // The first hop was cut short half way, so only the second one lands.
    EXPECT_EQ(TakeJournal(), "landed");

    lid->SetAnchoredPosition({7, 7});
    Step();
    EXPECT_EQ(lid->AnchoredPosition(), Vec2(7, 7)) << "a finished clip lets go";
}

TEST_F(AnimatorTest, PlayingAtTheEndSkipsEventsAndDeactivatingResets)
{
    animator->Play("Opening", 1);
    // Play sets the pose at once, before any step.
    EXPECT_EQ(lid->Rotation(), 90);
    Step();
    EXPECT_EQ(TakeJournal(), "");

    chest->SetActive(false);
    chest->SetActive(true);
    Step();
    EXPECT_TRUE(animator->IsInState("Closed"));
    EXPECT_EQ(lid->Rotation(), 0);
}

TEST_F(AnimatorTest, AClipThatHidesItsOwnObjectStillReportsItsEnd)
{
    // The track names no target and so acts on the chest itself, which goes inactive at the very
    // moment the event is due.
    animator->Play("Vanish");
    Step(90);
    EXPECT_FALSE(chest->ActiveSelf());
    EXPECT_EQ(TakeJournal(), "gone");
}

TEST_F(AnimatorTest, ReportsMistakesInItsXml)
{
    Make(R"(<Object name="Bad"><Animator>
              <State id="A" next="Nowhere"><Track scale="0: big"/><Track target="Nobody" alpha="1"/></State>
            </Animator></Object>)");
    using testing::HasSubstr;
    // ElementsAre checks order and number: the unreadable value comes first, then the two unknown
    // names.
    EXPECT_THAT(std::exchange(errors, {}),
                testing::ElementsAre(HasSubstr("0: big"), HasSubstr("Nowhere"), HasSubstr("Nobody")));
}

using ParticleTest = EngineTest;

TEST_F(ParticleTest, ReportsItsStopOnceAfterTheSystemsBelowAndLeavesTheSharedGeneratorAlone)
{
    Random::InitState(5);
    GameObject* effect = Make(R"(
        <ParticleSystem name="Burst" burst="12" duration="0.1" lifetime="0.3 0.5">
          <ParticleSystem name="Stream" rate="20" delay="0.5" duration="1" lifetime="2"/>
        </ParticleSystem>)");
    auto* burst = effect->GetComponent<ParticleSystem>();
    burst->onStopped.Add(this, Note("stopped"));

    Step(10);
    EXPECT_EQ(burst->Particles().size(), 12u);
    Step(110);
    // Two seconds in, the burst's particles have outlived their 0.5 seconds at most, while the
    // stream has sent out 20 between 0.5 and 1.5 seconds, none of them two seconds old yet.
    EXPECT_EQ(burst->Particles().size(), 0u);
    EXPECT_EQ(effect->Find("Stream")->GetComponent<ParticleSystem>()->Particles().size(), 20u);
    EXPECT_EQ(TakeJournal(), "");
    Step(120);
    EXPECT_EQ(TakeJournal(), "stopped");
    // The first number after seed 5 still comes next only if the systems drew nothing from the
    // shared generator.
    EXPECT_EQ(Random::Shared().Next(), RandomGenerator(5).Next());
}

TEST_F(ParticleTest, ASystemRunFasterLivesThroughItsParticlesSooner)
{
    GameObject* effect =
        Make(R"(<ParticleSystem name="Sparks" burst="10" duration="0.1" lifetime="1 1" speed="60 60"/>)");
    auto* burst = effect->GetComponent<ParticleSystem>();
    Step(6);
    ASSERT_EQ(burst->Particles().size(), 10u);
    const float distance = Length(burst->Particles()[0].position);

    burst->SetSimulationSpeed(4);
    Step(6);
    ASSERT_EQ(burst->Particles().size(), 10u);
    // A tenth of a second of the game's clock, four tenths of the system's.
    EXPECT_NEAR(Length(burst->Particles()[0].position), distance + 60 * 0.4f, 1);
    // The particles are 0.5 seconds old by the system's clock; 0.2 seconds at four times the speed
    // bring them to 1.3, past their lifetime of 1. At normal speed they would still be alive.
    Step(12);
    EXPECT_TRUE(burst->Particles().empty());
}
} // namespace
} // namespace VELKO
