/*
 * Checks the engine's basic types without running a frame: references that notice a dead target,
 * events, random numbers, enum names, dates, the clock and 2D maps. The tests build their own
 * objects, but the clock and the time zone belong to the whole process, so the clock test sets
 * both before it reads them. Expected results are largely literals, so a change in rounding, order
 * or text format shows up here.
 */
#include "engine/Engine.h"

#include <gmock/gmock.h>

namespace VELKO
{
namespace
{
// Apple is 0 and Pear 16, so Plum follows as 17. The gap leaves values such as 5 without a name.
VELKO_ENUM(EFruit, int, None = -1, Apple, Pear = 0x10, Plum);

struct Ear : Object
{
    void Hear(int value) { heard.push_back(value); }
    std::vector<int> heard;
};

TEST(Ref, TestsFalseAndRefusesAccessOnceItsTargetIsGone)
{
    auto ear = std::make_unique<Ear>();
    const Ref<Ear> ref = ear.get();
    const Ref<Object> base = ref;
    EXPECT_TRUE(ref && base);
    ear.reset();
    EXPECT_FALSE(ref || base);
    EXPECT_THROW(ref->Hear(1), NullReferenceError);
}

// The message leads to the fault: the type that was expected and the line that last gave the handle its target.
TEST(Ref, NamesTheExpectedTypeAndWhereItWasSetWhenFollowedEmpty)
{
    const auto message = [](const auto& ref)
    {
        try
        {
            (void)ref.operator->();
        }
        catch (const NullReferenceError& error)
        {
            return std::string(error.what());
        }
        return std::string("nothing thrown");
    };
    auto ear = std::make_unique<Ear>();
    Ref<Ear> ref;
    EXPECT_EQ(message(ref),
              "An empty or destroyed reference to 'VELKO::{anonymous}::Ear' was used; it was never given a target");
    // Names the line directly below, so the assignment has to stay there.
    const int line = __LINE__ + 1;
    ref = ear.get();
    // A copied reference keeps the place where its source was set: the message for base quotes the
    // assignment above and not this line.
    const Ref<Object> base = ref;
    ear.reset();
    // Named from the checkout's root, whichever checkout the compiler cache first built this file in.
    const std::string where = "tests/engine/CoreTest.cpp:" + std::to_string(line);
    EXPECT_EQ(message(ref),
              "An empty or destroyed reference to 'VELKO::{anonymous}::Ear' was used; it was last set at " + where);
    EXPECT_EQ(message(base),
              "An empty or destroyed reference to 'VELKO::Object' was used; it was last set at " + where);
}

TEST(Event, KnowsAListenerByOwnerAndMethodAndDropsItWithItsOwner)
{
    Event<int> event;
    Ear stays;
    auto dies = std::make_unique<Ear>();
    event.Add(&stays, &Ear::Hear);
    // The same owner and method count once: stays hears the 1 a single time, and one Remove takes
    // it out again.
    event.Add(&stays, &Ear::Hear);
    event.Add(dies.get(), &Ear::Hear);
    dies.reset();
    event(1);
    event.Remove(&stays, &Ear::Hear);
    event(2);
    EXPECT_THAT(stays.heard, testing::ElementsAre(1));
    EXPECT_FALSE(event.HasListeners());
}

TEST(Event, SurvivesChangesReentryAndItsOwnDeathDuringDelivery)
{
    auto event = std::make_unique<Event<int>>();
    Ear removed, added, last;
    event->Add(nullptr,
               [&](int value)
               {
                   if (value == 1)
                   {
                       // A delivery goes to the listeners present when it began, so removed still
                       // gets the 1 and added does not. The nested delivery of 2 sees the changed
                       // list and finishes first, hence last hears 2 before 1.
                       event->Remove(&removed, &Ear::Hear);
                       event->Add(&added, &Ear::Hear);
                       (*event)(2);
                   }
                   // Destroying the event ends the delivery under way: the listeners after this
                   // one never hear the 3.
                   if (value == 3)
                       event.reset();
               });
    event->Add(&removed, &Ear::Hear);
    // The exception reaches neither the caller nor the listeners that follow.
    event->Add(nullptr, [](int) { throw std::runtime_error("a faulty listener"); });
    event->Add(&last, &Ear::Hear);
    (*event)(1);
    (*event)(3);
    EXPECT_THAT(removed.heard, testing::ElementsAre(1));
    EXPECT_THAT(added.heard, testing::ElementsAre(2));
    EXPECT_THAT(last.heard, testing::ElementsAre(2, 1));
}

/// Stored levels name their layouts by seed, so these numbers may never change, on any compiler.
TEST(RandomGenerator, KeepsItsSequenceForEverySeed)
{
    const std::pair<std::int64_t, std::array<std::uint32_t, 3>> sequences[] = {
        {0, {3894649422, 2055130073, 2315086854}},
        {42, {3270867926, 1795671209, 1924641435}},
        {-7, {1797701579, 796151307, 2791111476}},
    };
    for (const auto& [seed, expected] : sequences)
    {
        RandomGenerator generator(seed);
        for (const std::uint32_t value : expected)
            EXPECT_EQ(generator.Next(), value) << "seed " << seed;
    }

    RandomGenerator ranges(42);
    std::vector<int> drawn;
    // Range scales a draw to the width of the interval. The first number for seed 42 is about
    // 0.7616 of 2^32; times 7 that is 5.33, and 5 - 3 gives 2.
    for (int i = 0; i < 6; ++i)
        drawn.push_back(ranges.Range(-3, 4));
    EXPECT_THAT(drawn, testing::ElementsAre(2, -1, 0, -2, 3, -1));
    EXPECT_EQ(ranges.Range(5, 5), 5);
    EXPECT_EQ(ranges.Range(5, -5), 5);
    RandomGenerator values(42);
    EXPECT_FLOAT_EQ(values.Value(), 0.761558235f);
}

TEST(Enum, ConvertsToAndFromNames)
{
    EXPECT_EQ(fmt::format("{} {} {}", EFruit::Apple, EFruit::Plum, EFruit(5)), "Apple Plum 5");
    EXPECT_EQ(ParseEnum<EFruit>("17"), EFruit::Plum);
    EXPECT_EQ(ParseEnum<EFruit>("pear", true), EFruit::Pear);
    EXPECT_FALSE(ParseEnum<EFruit>("pear"));
    EXPECT_FALSE(ParseEnum<EFruit>("5"));
}

TEST(DateTime, ReachesYearOneAndRefusesImpossibleDates)
{
    constexpr auto Pattern = "yyyyMMddHHmmssfff";
    // Results beyond the calendar stop at year 1 or 9999 instead of overflowing.
    EXPECT_EQ(DateTime().AddDays(-1e30).ToString(Pattern), "00010101000000000");
    EXPECT_EQ(DateTime().AddDays(1e30).Year(), 9999);
    EXPECT_EQ(DateTime::ParseExact("20280229235958007", Pattern), DateTime(2028, 2, 29, 23, 59, 58, 7));
    EXPECT_EQ(DateTime(2027, 1, 4).DayOfWeek(), EDayOfWeek::Monday);
    for (const char* bad : {"20270229000000000", "20271301000000000", "2027010124000000x", "2027", ""})
        EXPECT_FALSE(DateTime::ParseExact(bad, Pattern)) << bad;
}

TEST(Clock, LocalTimeFollowsTheZoneAndIsoTextsRoundTrip)
{
    // POSIX counts the other way round: XXX-3 is three hours ahead of UTC.
    setenv("TZ", "XXX-3", 1);
    tzset();
    Clock::Set(DateTime(2027, 1, 4, 22));
    // 3600 frames make one minute only if the fractions of a millisecond in 1/60 s are carried
    // over. Cut to 16 ms a frame they would add up to 57.6 s.
    for (int frame = 0; frame < 3600; ++frame)
        Clock::Advance(1.0 / 60);
    EXPECT_EQ(Clock::LocalToIso(Clock::Now()), "2027-01-05T01:01:00.000+03:00");
    EXPECT_EQ(Clock::ParseIsoAsUtc("2027-01-05T01:01:00.000+03:00"), Clock::UtcNow());
    EXPECT_EQ(Clock::ParseIsoAsUtc("2027-01-04T22:01:00Z"), Clock::UtcNow());
    EXPECT_FALSE(Clock::ParseIsoAsUtc("2027-01-04T22:01:00?"));
}

TEST(Affine, InvertsMirroredMapsAndSurvivesCollapsedOnes)
{
    const Affine mirrored = Affine::From({3, 4}, 30, {-2, 0.5f});
    EXPECT_LT(Distance(mirrored.Inverse().Point(mirrored.Point({7, -1})), {7, -1}), 1e-4f);
    // A scale of 0 on one axis cannot be undone, so the inverse gives the origin instead of
    // dividing by zero.
    EXPECT_EQ(Affine::From({3, 4}, 0, {0, 1}).Inverse().Point({1, 1}), Vec2(0));
}
} // namespace
} // namespace VELKO
