#include "LocationWriter.h"

#include "ScoreOdds.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace VELKO::LevelMaker
{
namespace
{
using namespace Levels;

constexpr int UidsPerLocation = 1000;
constexpr int LeastGold = 5;
constexpr int TierCount = 4;

/// Prices are shares of the location's stars. The first of them is cheap, so that the first level can pay for it.
constexpr int PriceShares[][TierCount] = {
    {5, 10, 13, 16}, {8, 10, 12, 15}, {8, 11, 13, 16}, {9, 11, 14, 17}, {9, 12, 14, 18}};

int Stars(const Puzzle& puzzle)
{
    return static_cast<int>(puzzle.letters.size() + puzzle.words.size());
}

/// About a third of a hint, with the splash words.
int Gold(const Puzzle& puzzle)
{
    return std::max(LeastGold, static_cast<int>(puzzle.letters.size()) + 1);
}

/// The first level of an event teaches its rule, so a player wins it whatever order the words come in; most players
/// win the others too.
constexpr double ShareOfOrdersWon = 0.9;
/// A level of points whose least sum is common is won in fewer orders once it can be lost; below this share it tries
/// one turn more or fewer.
constexpr double LeastShareOfOrdersWon = 0.85;

/// Turns, bumblebees to collect, bumblebees at once. Each turn aimed at a bumblebee collects one at least, but the
/// letters that bumblebees open finish words too, which leaves fewer turns: so they ask for fewer than the turns.
std::vector<std::string> ItemsParams(int words, bool isFirst)
{
    constexpr int AtOnce = 3;
    return {std::to_string(words - 1), std::to_string(words / 2 - (isFirst ? 1 : 0)), std::to_string(AtOnce)};
}

/// A number of turns with its target of points, and the share of the orders of the words that reach it.
struct ScoreTarget
{
    int turns = 0;
    int points = 0;
    double share = 1;
};

/// The points that the words spelled in the turns earn in most orders of the words, or in all of them on a first level.
/// Past the first level the target lies above the least that the turns can earn, so that a level can be lost.
ScoreTarget TargetOfTurns(const std::vector<std::u16string>& words, int turns, bool isFirst)
{
    const std::vector<int> sums = PointsOfMoves(words, turns);
    const double share = isFirst ? 1.0 : ShareOfOrdersWon;
    const auto reached = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sums.size())));
    int points = sums[std::clamp<std::size_t>(reached, 1, sums.size()) - 1];
    const int least = sums.back();
    if (!isFirst && points == least)
    {
        // The least sum is common: ask for the next one up, where there is one.
        const auto above = std::find_if(sums.rbegin(), sums.rend(), [least](int sum) { return sum > least; });
        if (above != sums.rend())
            points = *above;
    }
    return {turns, points, ShareReaching(sums, points)};
}

/// Turns and points. A level has two turns fewer than words; where it then can't be lost or is won in too few orders,
/// one turn more or fewer may do better.
std::vector<std::string> ScoreParams(const std::vector<std::u16string>& words, bool isFirst)
{
    constexpr int SpareWords = 2;
    const int count = static_cast<int>(words.size());
    ScoreTarget best = TargetOfTurns(words, count - SpareWords, isFirst);
    const auto canLose = [](const ScoreTarget& target) { return target.share < 1; };
    if (!isFirst && (!canLose(best) || best.share < LeastShareOfOrdersWon))
    {
        for (const int turns : {count - SpareWords + 1, count - SpareWords - 1})
        {
            if (turns < 1 || turns >= count)
                continue;
            const ScoreTarget other = TargetOfTurns(words, turns, isFirst);
            if (canLose(other) && (!canLose(best) || other.share > best.share))
                best = other;
        }
    }
    return {std::to_string(best.turns), std::to_string(best.points)};
}

/// Good foods, bad foods, animal. Each food gets a word of its own, and some words stay free of both.
std::vector<std::string> FoodParams(int words, int levelIndex)
{
    constexpr std::string_view Animals[] = {"PANDA", "GIRAFFE", "FISH", "ELEPHANT", "CAT", "MONKEY", "LION"};
    constexpr int WordsForTwoBadFoods = 8;
    return {std::to_string(words / 2), std::to_string(words < WordsForTwoBadFoods ? 1 : 2),
            std::string(Animals[(levelIndex - 1) % std::size(Animals)])};
}

std::vector<std::string> Params(const Puzzle& puzzle, int levelIndex)
{
    constexpr int SecondsToLook = 30;
    constexpr int SecondsPerWord = 15;
    const int words = static_cast<int>(puzzle.words.size());
    switch (puzzle.style)
    {
    case ELevelType::SpecialItems: return ItemsParams(words, levelIndex == 1);
    case ELevelType::SpecialScore: return ScoreParams(puzzle.words, levelIndex == 1);
    case ELevelType::SpecialFood: return FoodParams(words, levelIndex);
    case ELevelType::SpecialTimer: return {std::to_string(SecondsToLook + SecondsPerWord * words)};
    default: return {};
    }
}

/// Nothing that we write needs escaping.
std::string JsonArray(const std::vector<std::string>& texts)
{
    return texts.empty() ? "[]" : "[\"" + Join(texts, "\",\"") + "\"]";
}

template <class Texts>
std::string JsonWords(const Texts& words)
{
    std::vector<std::string> texts;
    for (const auto& word : words)
        texts.push_back(ToUtf8(word));
    return JsonArray(texts);
}

/// The intro of a level shows its name over its number, so only free play, which shows no number, names the number.
std::string LevelName(const Language& language, Levels::ELocationType type, int levelIndex)
{
    return type == Levels::ELocationType::FreeGame ? fmt::format("{} {}", language.levelName, levelIndex)
                                                   : std::string(language.levelName);
}

std::string WriteLevel(const Language& language, const LocationPlan& location, int levelIndex, const Puzzle& puzzle)
{
    const std::vector<std::string> params = Params(puzzle, levelIndex);
    const int locationIndex = location.index;
    return fmt::format(R"(    {{"location_index":{},"level_uid":{},"level_index":{},"level_name":"{}","score":{},)"
                       R"("gold":{},"table_style":{},"letters":{},"words":{},"extra_words":{},"splash_words":{},)"
                       R"("trash_words":{},"hard_words":{},"seed":{},"params":{}}})",
                       locationIndex, locationIndex * UidsPerLocation + levelIndex, levelIndex,
                       LevelName(language, location.type, levelIndex), Stars(puzzle), Gold(puzzle), ToInt(puzzle.style),
                       JsonWords(puzzle.letters), JsonWords(puzzle.words), JsonWords(puzzle.extraWords),
                       JsonWords(puzzle.splashWords), JsonWords(puzzle.trashWords), JsonWords(puzzle.hardWords),
                       puzzle.seed ? std::to_string(*puzzle.seed) : "null",
                       params.empty() ? "null" : JsonArray(params));
}

/// Twenty prices, item by item, that add up to exactly `stars`.
std::vector<int> SplitIntoPrices(int stars)
{
    int allShares = 0;
    for (const auto& item : PriceShares)
        allShares += std::accumulate(std::begin(item), std::end(item), 0);
    std::vector<int> prices;
    for (const auto& item : PriceShares)
    {
        for (int share : item)
            prices.push_back(stars * share / allShares);
    }

    // What the rounding left over goes to the highest tiers.
    int leftOver = stars - std::accumulate(prices.begin(), prices.end(), 0);
    for (int tier = TierCount - 1; tier >= 0; --tier)
    {
        for (int item = std::size(PriceShares) - 1; item >= 0 && leftOver > 0; --item, --leftOver)
            ++prices[item * TierCount + tier];
    }
    return prices;
}

std::string WriteUpgrades(int stars, Levels::ELocationType type)
{
    std::vector<int> prices = SplitIntoPrices(stars);
    // Paris offers its upgrades one by one, so the one on offer must always be the cheapest.
    if (type == Levels::ELocationType::Special_Paris)
        std::ranges::sort(prices);
    std::vector<std::string> items;
    for (int item = 0; item < std::ssize(PriceShares); ++item)
    {
        std::vector<std::string> costs;
        for (int tier = 0; tier < TierCount; ++tier)
            costs.push_back(fmt::format(R"("{}":{})", EUpgradeState(tier + 1), prices[item * TierCount + tier]));
        items.push_back(
            fmt::format(R"(    "{}":{{"item":{},"costs":{{{}}}}})", EUpgradeItem(item), item, Join(costs, ",")));
    }
    return "\n" + Join(items, ",\n") + "\n  ";
}
} // namespace

std::string WriteLocation(const Language& language, const LocationPlan& location, const std::vector<Puzzle>& puzzles)
{
    std::vector<std::string> levels;
    int stars = 0;
    for (const Puzzle& puzzle : puzzles)
    {
        levels.push_back(WriteLevel(language, location, static_cast<int>(levels.size()) + 1, puzzle));
        stars += Stars(puzzle);
    }
    return fmt::format(R"({{
  "language":{},
  "balance":"DEFAULT",
  "location_index":{},
  "levels":[
{}
  ],
  "upgrades":{{"items":{{{}}}}},
  "location_type":{}
}}
)",
                       language.number, location.index, Join(levels, ",\n"),
                       location.hasUpgrades ? WriteUpgrades(stars, location.type) : "", ToInt(location.type));
}
} // namespace VELKO::LevelMaker
