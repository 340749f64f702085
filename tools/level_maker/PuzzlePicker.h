#pragma once

#include "Curriculum.h"
#include "Vocabulary.h"
#include "engine/core/Random.h"

#include <optional>

namespace VELKO::LevelMaker
{
struct Puzzle
{
    Levels::ELevelType style = Levels::ELevelType::Cross;
    std::u16string letters;
    std::vector<std::u16string> words;
    std::vector<std::u16string> hardWords;
    std::vector<std::u16string> splashWords;
    std::vector<std::u16string> extraWords;
    std::vector<std::u16string> trashWords;
    std::optional<int> seed;
};

/// Finds a wheel and its words for one level after another. It uses no wheel twice, lets a word rest between two
/// uses, and prefers familiar words that have not been asked for much.
class PuzzlePicker
{
public:
    explicit PuzzlePicker(const Vocabulary& vocabulary);

    /// Throws when no wheel is left that serves the plan. With `letters`, only that wheel is considered.
    Puzzle Next(const LevelPlan& plan, std::u16string_view letters = {});

private:
    /// The letters of an everyday word, and all the everyday words that they spell, the longest last.
    struct Wheel
    {
        std::u16string letters;
        std::vector<const Word*> words;
        bool isUsed = false;
    };

    struct Usage
    {
        int count = 0;
        int lastLevel = 0;
    };

    std::vector<const Word*> RestedWords(const Wheel& wheel) const;
    int Appeal(const Word& word) const;
    std::vector<Wheel*> RankWheels(const LevelPlan& plan, std::u16string_view letters);
    std::optional<Puzzle> Compose(const Wheel& wheel, const LevelPlan& plan);
    void AddBonusWords(Puzzle& puzzle) const;
    void Record(Wheel& wheel, const Puzzle& puzzle);

    const Vocabulary& _vocabulary;
    std::vector<Wheel> _wheels;
    /// By the id of the word.
    std::vector<Usage> _usage;
    std::u16string _previousLetters;
    int _level = 0;
    /// The early levels ask only for words at least this familiar.
    int _commonFamiliarity = 0;
    /// Apart from the shared generator, which every layout re-seeds.
    RandomGenerator _random;
};
} // namespace VELKO::LevelMaker
