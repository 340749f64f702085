#include "Curriculum.h"

#include <algorithm>
#include <array>

namespace VELKO::LevelMaker
{
namespace
{
using Levels::ELevelType;
using Levels::ELocationType;

constexpr int StoryLocations = 11;
constexpr int FirstLocationLevels = 20;
constexpr int LocationLevels = 40;
constexpr int FreePlayLevels = 100;
constexpr int EventLevels = 20;

/// The story's trend: from this level on, counted from 0 through all locations, wheels and grids are this large.
struct Stage
{
    int firstLevel;
    int letters;
    int words;
};
constexpr Stage Stages[] = {{0, 3, 2},   {2, 4, 3},    {6, 4, 4},    {12, 5, 4},  {17, 5, 5},
                            {35, 5, 6},  {60, 6, 6},   {80, 6, 7},   {120, 6, 8}, {180, 6, 9},
                            {220, 7, 9}, {260, 7, 10}, {320, 7, 11}, {380, 7, 12}};

/// Within every ten levels the number of words swings around the trend; a dip of two also takes a letter away.
constexpr std::array WordSwing = {0, 0, 1, 0, -2, 0, 1, -1, 0, 2};
constexpr int BreatherSwing = -2;

constexpr int FirstLevelWithHardWords = 6;
constexpr int PlainTablePeriod = 7;
constexpr int MostPlainWords = 10;
constexpr int WordsForTwoHardWords = 9;
constexpr int MostMissingWords = 2;

LevelPlan Plan(ELevelType style, int letters, int words, int hardWords)
{
    return {style, letters, words, std::max(words - MostMissingWords, std::min(words, 3)), hardWords};
}

/// A story or free-play level. `position` counts on through a run of levels, for the swing and the plain tables.
LevelPlan PlanClassic(const Stage& stage, int position)
{
    const int swing = position < FirstLocationLevels ? 0 : WordSwing[position % WordSwing.size()];
    const int letters = stage.letters - (swing == BreatherSwing ? 1 : 0);
    int words = stage.words + swing;

    const bool isPlain = position > PlainTablePeriod && position % PlainTablePeriod == PlainTablePeriod - 1;
    if (isPlain)
        words = std::min(words, MostPlainWords);
    const int hardWords = position < FirstLevelWithHardWords ? 0 : words < WordsForTwoHardWords ? 1 : 2;
    return Plan(isPlain ? ELevelType::Plain : ELevelType::Cross, letters, words, hardWords);
}

const Stage& StageAt(int storyLevel)
{
    return *std::prev(std::ranges::upper_bound(Stages, storyLevel, {}, &Stage::firstLevel));
}

LocationPlan PlanFreePlay()
{
    // Free play is for after the story: it mixes wheels of five to seven letters and gets no harder.
    constexpr Stage Mix[] = {{0, 6, 7}, {0, 7, 9}, {0, 6, 8}, {0, 5, 6}, {0, 7, 10}, {0, 6, 7}};
    LocationPlan location{0, ELocationType::FreeGame, false};
    for (int level = 0; level < FreePlayLevels; ++level)
        location.levels.push_back(PlanClassic(Mix[level % std::size(Mix)], FirstLocationLevels + level));
    return location;
}

/// Event levels have no hard words: their targets are set for one list of words.
LocationPlan PlanEvent(ELocationType type, const std::vector<ELevelType>& styles)
{
    constexpr Stage Steps[] = {{0, 5, 6}, {5, 6, 6}, {10, 6, 7}, {15, 6, 8}};
    LocationPlan location{ToInt(type), type, true};
    for (int level = 0; level < EventLevels; ++level)
    {
        const Stage& step = Steps[level * std::size(Steps) / EventLevels];
        location.levels.push_back({styles[level % styles.size()], step.letters, step.words, step.words - 1, 0});
    }
    return location;
}
} // namespace

std::vector<LocationPlan> PlanLocations()
{
    std::vector<LocationPlan> locations;
    int storyLevel = 0;
    for (int index = 1; index <= StoryLocations; ++index)
    {
        LocationPlan location{index, ELocationType::Simple, index < StoryLocations};
        for (int count = index == 1 ? FirstLocationLevels : LocationLevels; count > 0; --count, ++storyLevel)
            location.levels.push_back(PlanClassic(StageAt(storyLevel), storyLevel));
        locations.push_back(std::move(location));
    }
    locations.push_back(PlanEvent(ELocationType::Special_Paris, {ELevelType::SpecialItems, ELevelType::SpecialScore}));
    locations.push_back(PlanEvent(ELocationType::Special_Zoo, {ELevelType::SpecialFood}));
    locations.push_back(PlanEvent(ELocationType::Special_Clinic, {ELevelType::SpecialTimer}));
    locations.push_back(PlanFreePlay());
    return locations;
}
} // namespace VELKO::LevelMaker
