/*
 * Invents a fixed cast of rivals and computes their weekly scores on demand, with nothing stored.
 * Seeded generators make both repeatable, so the order and number of random draws are part of the
 * result.
 */
#include "platform/backend/Rivals.h"

#include "engine/core/Random.h"
#include "platform/backend/Avatars.h"

#include <array>
#include <cmath>
#include <fmt/core.h>

namespace VELKO
{

namespace
{
// Also seeds the cast and spaces the seeds in Score, so another count changes ids and scores
// alike.
constexpr int RivalCount = 150;
// Friends are numbers 6, 18, 30 and so on. They are exempt from the two rules below: 102 is a
// multiple of 17 but keeps its name.
constexpr int FriendEvery = 12;
constexpr int NamelessEvery = 17;
constexpr int FacelessEvery = 9;
constexpr int SittingsPerWeek = 28;

// A level is worth about 15 points: one evening reaches the middle of the table, and the top takes daily play.
constexpr double LeastAppetite = 25;
constexpr double GreatestAppetite = 2200;

// The list lengths, 41 and 23, share no factor, so full names repeat only after 943 rivals. Number
// 41 is "Alba Wren".
constexpr std::array FirstNames = {"Alba",  "Boris", "Clara",  "Dario", "Edith",  "Felix",  "Greta",  "Hugo",  "Inés",
                                   "Jonas", "Katya", "Lucas",  "Marta", "Nico",   "Olive",  "Pablo",  "Quinn", "Rosa",
                                   "Sasha", "Tilda", "Ugo",    "Vera",  "Walter", "Ximena", "Yuri",   "Zoe",   "Agnes",
                                   "Bruno", "Celia", "Dmitri", "Elsa",  "Fiona",  "Gael",   "Hattie", "Igor",  "Juana",
                                   "Kit",   "Lidia", "Milo",   "Nadia", "Oscar"};
constexpr std::array LastNames = {"Ash",   "Brook", "Campos", "Dale",  "Elm",   "Flores", "Gorin", "Heath",
                                  "Ivy",   "Lesna", "Moss",   "Nogal", "Orlov", "Pine",   "Reed",  "Sorrel",
                                  "Thyme", "Vega",  "Wren",   "Yew",   "Zarza", "Clover", "Linden"};

Rival MakeRival(int number, RandomGenerator& random)
{
    Rival rival{.isFriend = number % FriendEvery == FriendEvery / 2, .number = number};
    // Appetite grows by a constant factor: number 0 gets 25, the middle about 235 and number 149
    // gets 2200.
    rival.appetite = LeastAppetite * std::pow(GreatestAppetite / LeastAppetite, number / (RivalCount - 1.0));
    // The number in the lower half keeps ids distinct whatever is drawn.
    rival.profile.id = fmt::format("{:08X}{:08X}", random.Next(), number);
    if (rival.isFriend || number % NamelessEvery != 0)
        rival.profile.displayName =
            fmt::format("{} {}", FirstNames[number % FirstNames.size()], LastNames[number % LastNames.size()]);
    if (!rival.profile.displayName.empty() && (rival.isFriend || number % FacelessEvery != 0))
        rival.profile.avatarUrl = Avatars::RivalUrl(random.Next());
    return rival;
}
} // namespace

const std::vector<Rival>& Rival::All()
{
    static const std::vector<Rival> rivals = []
    {
        RandomGenerator random(RivalCount);
        std::vector<Rival> made;
        for (int number = 0; number < RivalCount; ++number)
            made.push_back(MakeRival(number, random));
        return made;
    }();
    return rivals;
}

int Rival::Score(int week, double elapsed) const
{
    // Each pair of week and number has its own seed, as numbers stay below RivalCount. Repeated
    // calls replay the same draws, so a score never falls as the week goes on.
    RandomGenerator random(static_cast<std::int64_t>(week) * RivalCount + number);
    const double pointsPerSitting = appetite * random.Range(0.6f, 1.4f) / SittingsPerWeek;

    // Everyone has played a little when the week opens, so that the table is never empty.
    double points = 1 + pointsPerSitting * random.Value();
    for (int sitting = 0; sitting < SittingsPerWeek; ++sitting)
    {
        const double time = (sitting + random.Value()) / SittingsPerWeek;
        // Times rise with each sitting, so the first one still ahead ends the count. At an elapsed
        // value of 0.5, sittings 0 to 13 are over.
        if (time > elapsed)
            break;
        points += pointsPerSitting * random.Range(0.f, 2.f);
    }
    return static_cast<int>(points);
}

} // namespace VELKO
