/*
 * Checks easing shapes, keyed curves, and tweens alone, in sequences and awaited by tasks. Note
 * makes a callback that writes a word into the journal, and TakeJournal returns the words so far
 * and empties it, so the order of callbacks is compared as one string. Step(n) plays n frames of a
 * sixtieth of a second, while Runtime::Step(s) plays one frame of s seconds; long single frames
 * show that results don't hang on the frame length.
 */
#include "engine/EngineTest.h"
#include "support/Bounded.h"

namespace VELKO
{
namespace
{
struct TweenTest : EngineTest
{
    // The linear ease replaces the default one, so that half the time is half the way and
    // positions can be worked out by hand.
    Tween MoveX(float to, float seconds) { return Tweens::AnchorPosX(box, to, seconds).SetEase(Ease::Linear); }
    float X() const { return box->AnchoredPosition().x; }

    Ref<GameObject> box = GameObject::Create("Box");
};

TEST(Ease, FollowsTheUsualShapes)
{
    // The values follow from the usual formulas: InExpo at 0.9 is 2^(10 * (0.9 - 1)) = 0.5, and
    // InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625. The Back shapes leave the range from 0 to 1, and
    // InBack at 0.42 mirrors OutBack at 0.58.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutBack, 0.58f, 1.1f},      {Ease::InBack, 0.42f, -0.1f},       {Ease::OutBounce, 0.5f, 0.7656f},
        {Ease::OutBounce, 0.95f, 0.9845f}, {Ease::InExpo, 0.9f, 0.5f}};
    for (const auto& [ease, progress, expected] : cases)
        EXPECT_NEAR(Evaluate(ease, progress), expected, 0.001f) << EnumName(ease);
    EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.15f, 1), 1.3536f, 0.001f);
    // Progress just inside the ends catches a shape that jumps there, which exactly 0 and 1 could
    // hide.
    for (const Ease ease : EnumValues<Ease>())
    {
        EXPECT_NEAR(Evaluate(ease, 1e-5f), 0, 0.01f) << EnumName(ease);
        EXPECT_NEAR(Evaluate(ease, 1 - 1e-5f), 1, 0.01f) << EnumName(ease);
    }
}

TEST(AnimationCurve, PassesSmoothlyThroughItsKeysAndHoldsItsEnds)
{
    AnimationCurve curve;
    // The keys are added out of order on purpose: evaluation must go by time.
    curve.AddKey(2, 0);
    curve.AddKey(0, 0);
    curve.AddKey(1, 4);
    curve.SmoothAllTangents();
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(1), 4);
    EXPECT_EQ(curve.Evaluate(3), 0);
    // The smoothed slope is 4 at the first key and 0 at the middle one, the mean of 4 and -4.
    // Halfway that gives (0 + 4) / 2 + (4 - 0) / 8 = 2.5, where a straight line would give 2.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2.5f);
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 1, 2, 5).Evaluate(0.5f), 2);
}

TEST_F(TweenTest, TakesItsStartAfterTheDelayAndEndsOnTime)
{
    const Tween tween = Tweens::AnchorPosX(box, 200, 0.5f).SetDelay(0.5f).OnComplete(Note("done"));
    Step(10);
    // The box moves during the delay, so the tween has to start from 100. At frame 45 it is
    // halfway through its half second, where the default ease has covered 0.75 of the way: 100 +
    // 0.75 * 100 = 175. It ends on frame 60, not 59.
    box->SetAnchoredPosition({100, 0});
    Step(35);
    EXPECT_NEAR(X(), 175, 0.01f);
    Step(14);
    EXPECT_EQ(TakeJournal(), "");
    Step();
    EXPECT_EQ(TakeJournal(), "done");
    EXPECT_EQ(X(), 200);
    EXPECT_FALSE(tween);
    EXPECT_EQ(Tweens::LiveCount(), 0);
}

TEST_F(TweenTest, SequenceKeepsItsOrderAtAnyFrameLength)
{
    for (const float frame : {FrameSeconds, 0.7f, 60.0f})
    {
        // The joined tween runs beside the long one and adds no time, so the duration is 1 + 1 + 0
        // = 2. The callback inserted at 0.5 must read 50 even when one frame of 60 seconds covers
        // the whole sequence, so the steps have to be brought to each callback's own time. The
        // nested move of no length puts the box back to 0 for the next round, and an empty
        // callback is allowed.
        const Sequence sequence = Sequence(this)
                                      .AppendCallback(Note("first"))
                                      .Append(MoveX(100, 1).OnComplete(Note("long")))
                                      .Join(Tweens::Scale(box, 2, 0.25f).OnComplete(Note("joined")))
                                      .InsertCallback(0.5f, [this] { journal.push_back(fmt::format("{:.0f}", X())); })
                                      .AppendInterval(1)
                                      .Append(Sequence(this).Append(MoveX(0, 0)).AppendCallback(Note("nested")))
                                      .AppendCallback({})
                                      .OnComplete(Note("end"));
        EXPECT_FLOAT_EQ(sequence.Duration(), 2);
        RepeatWhile(
            "playing the sequence", 1000, [&] { return bool(sequence); }, [&] { Runtime::Step(frame); });
        EXPECT_EQ(TakeJournal(), "first joined 50 long nested end") << frame;
        EXPECT_EQ(X(), 0);
    }
}

TEST_F(TweenTest, LoopsTweensAndSequences)
{
    const std::tuple<LoopType, float, float> cases[] = {
        {LoopType::Restart, 25, 100}, {LoopType::Yoyo, 75, 0}, {LoopType::Incremental, 125, 200}};
    for (const auto& [type, inSecondCycle, atEnd] : cases)
        for (const bool asSequence : {false, true})
        {
            box->SetAnchoredPosition({0, 0});
            const Tween tween = asSequence ? Tween(Sequence(this).Append(MoveX(100, 1))) : MoveX(100, 1);
            tween.SetLoops(2, type);
            // This is a quarter into the second cycle: Restart is at 25 again, Yoyo on its way
            // back at 75, and Incremental at 100 + 25.
            Runtime::Step(1.25f);
            EXPECT_FLOAT_EQ(X(), inSecondCycle) << EnumName(type) << asSequence;
            Runtime::Step(5);
            EXPECT_FLOAT_EQ(X(), atEnd) << EnumName(type) << asSequence;
        }
}

TEST_F(TweenTest, EndlessLoopsRepeatTheirCallbacksAndCanBeCompleted)
{
    const Sequence pulse = Sequence(this).AppendCallback(Note("a")).Append(MoveX(10, 1)).SetLoops(Tween::Forever);
    Runtime::Step(2.5f);
    // Cycles begin at 0, 1 and 2 seconds, hence three entries. Completing an endless loop finishes
    // its current cycle and adds no further "a".
    EXPECT_EQ(TakeJournal(), "a a a");
    pulse.Kill(true);
    EXPECT_EQ(X(), 10);

    // An endless step holds up what follows it. A loop without any length must run once a frame,
    // not spin for ever within one.
    Sequence(this).Append(MoveX(0, 1).SetLoops(Tween::Forever)).Append(MoveX(5, 0).OnComplete(Note("never")));
    Sequence(this).AppendCallback(Note("empty")).SetLoops(Tween::Forever);
    Step(2);
    EXPECT_EQ(TakeJournal(), "empty empty");
}

TEST_F(TweenTest, KillingRunsWhatIsDueOnlyWhenCompleting)
{
    for (const bool complete : {false, true})
    {
        box->SetAnchoredPosition({0, 0});
        // Completing jumps to the end and runs what was still due, without repeating "a". A plain
        // kill leaves the box at 50 and drops the rest.
        Sequence(box).AppendCallback(Note("a")).Append(MoveX(100, 1)).AppendCallback(Note("b")).OnComplete(Note("end"));
        Runtime::Step(0.5f);
        Tweens::Kill(box, complete);
        Runtime::Step(1);
        EXPECT_EQ(TakeJournal(), complete ? "a b end" : "a");
        EXPECT_EQ(X(), complete ? 100 : 50);
    }
}

TEST_F(TweenTest, ACallbackMayKillAndReplaceItsOwnSequence)
{
    for (const bool complete : {false, true})
    {
        Sequence sequence;
        // A completing kill runs "rest" and "end" before it returns, so they come ahead of the new
        // sequence, which takes over the same variable while the old one is still in its callback.
        const auto replace = [&]
        {
            journal.push_back("kill");
            sequence.Kill(complete);
            sequence = Sequence(this).AppendCallback(Note("next"));
        };
        sequence = Sequence(this).AppendCallback(replace).AppendCallback(Note("rest")).OnComplete(Note("end"));
        Step(3);
        EXPECT_EQ(TakeJournal(), complete ? "kill rest end next" : "kill next");
    }

    Tween tween = MoveX(1, 0);
    // Completing the tween from its own completion callback must not call that callback again.
    tween.OnComplete(
        [&]
        {
            journal.push_back("once");
            tween.Kill(true);
        });
    Step(2);
    EXPECT_EQ(TakeJournal(), "once");
}

TEST_F(TweenTest, DiesWithItsTargetOrOwner)
{
    GameObject* other = GameObject::Create("Other");
    MoveX(100, 1).OnComplete(Note("target"));
    Tweens::Scale(other, 2, 1).SetOwner(box).OnComplete(Note("owner"));
    // The sequence belongs to the test and outlives the box. Its step is dropped without a
    // callback, but the sequence still goes on to its own.
    Sequence(this).Append(MoveX(100, 1).OnComplete(Note("step"))).AppendCallback(Note("sequence"));
    Destroy(box);
    Step(70);
    EXPECT_EQ(TakeJournal(), "sequence");
    EXPECT_EQ(Tweens::LiveCount(), 0);
    EXPECT_FALSE(MoveX(1, 1));
}

TEST_F(TweenTest, PausesRestartsAndFollowsTimeScales)
{
    // Without auto-kill the tween survives its end, which Restart below depends on. At a time
    // scale of 4, a quarter of a second plays the full second.
    const Tween tween = MoveX(100, 1).SetAutoKill(false).Pause();
    Runtime::Step(0.5f);
    EXPECT_EQ(X(), 0);
    tween.Play().SetTimeScale(4);
    Runtime::Step(0.25f);
    EXPECT_EQ(X(), 100);

    tween.SetTimeScale(1).Restart();
    Time::SetTimeScale(0);
    Runtime::Step(0.5f);
    EXPECT_EQ(X(), 0);
    tween.SetUnscaled();
    Runtime::Step(0.5f);
    EXPECT_EQ(X(), 50);
    Time::SetTimeScale(1);
}

TEST_F(TweenTest, JumpsAndPunchesLeaveTheStraightWayAndComeBack)
{
    // Halfway the jump is at its crest of 30 and the punch adds its full 0.2. Both must come back
    // exactly, without a remainder.
    Tweens::Jump(box, {100, 0}, 30, 1, 1);
    Tweens::PunchScale(box, Vec2(0.2f), 1, 1);
    Runtime::Step(0.5f);
    EXPECT_EQ(box->Position(), Vec2(50, 30));
    EXPECT_FLOAT_EQ(box->LocalScale().x, 1.2f);
    Runtime::Step(0.5f);
    EXPECT_EQ(box->Position(), Vec2(100, 0));
    EXPECT_EQ(box->LocalScale(), Vec2(1));
}

TEST_F(TweenTest, TypesTextWithoutBreakingItsTags)
{
    auto* label = box->AddComponent<Text>();
    Tweens::Type(label, "<b>При</b>вет", 1);
    // 0.4 of six letters is 2.4, which shows two; the tags don't count as letters.
    Runtime::Step(0.4f);
    EXPECT_EQ(label->PlainText(), "Пр");
    Runtime::Step(0.6f);
    EXPECT_EQ(label->PlainText(), "Привет");
}

// Both parameters are taken by value, so they live in the coroutine while it is suspended.
Task After(Tween tween, Action then)
{
    co_await tween;
    then();
}

TEST_F(TweenTest, ATaskGoesOnWhenTheTweenEndsEitherWay)
{
    const Tween killed = MoveX(1, 9);
    Tasks::Start(After(killed, Note("killed")));
    Tasks::Start(After(MoveX(1, 1), Note("completed")));
    Step(60);
    EXPECT_EQ(TakeJournal(), "completed");
    killed.Kill();
    Step();
    EXPECT_EQ(TakeJournal(), "killed");
}
} // namespace
} // namespace VELKO
