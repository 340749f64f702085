/*
 * Builds one puzzle per call: it chooses the letters of a wheel and sorts the words they spell
 * into grid, hard, splash, extra and trash words. The constructor makes the wheels once; after
 * that Next ranks those that fit, composes a puzzle from the best one that works, adds the bonus
 * words and records the result. Word usage, the level counter and the previous letters carry over
 * between calls, so puzzles must be asked for in the order of play.
 */
#include "PuzzlePicker.h"

#include "LayoutSearch.h"
#include "puzzle/crossword/WordOrder.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace VELKO::LevelMaker
{
namespace
{
using Levels::ELevelType;

/// A word is in no grid of the next ten levels.
constexpr int RestLevels = 10;

// The weights of a word's appeal. Beyond the cap, being more frequent makes a word no more familiar.
constexpr int FamiliarityCap = 13;
// Up to the cap, one step of familiarity (4) outweighs one more letter (3).
constexpr int FamiliarityWeight = 4;
constexpr int LengthWeight = 3;
constexpr int RepeatPenalty = 5;

// The weights of a wheel's rank. Wheels with words to spare are saved for the levels that need them.
constexpr int SpareWordPenalty = 1;
constexpr int MissingHardWordPenalty = 5;
constexpr int SharedLetterPenalty = 1;
constexpr int RankJitter = 6;

/// The first location asks only for the commonest words: the more familiar half of the everyday ones.
constexpr int EarlyLevels = 20;
constexpr int CommonShareDivisor = 2;

constexpr std::size_t ShortestSplashWord = 4;
constexpr std::size_t WordsForTwoSplashWords = 9;

bool Contains(const std::vector<std::u16string>& words, const std::u16string& word)
{
    return std::ranges::find(words, word) != words.end();
}

/// The words that count on a level, spelled with Е for their Ё, as Russian often prints them: so spelled, a word is
/// that word again, not one more.
std::set<std::u16string> RespelledWithoutYo(const Puzzle& puzzle, const std::vector<const Word*>& others)
{
    std::vector<std::u16string> counted = puzzle.words;
    counted.insert(counted.end(), puzzle.hardWords.begin(), puzzle.hardWords.end());
    for (const Word* word : others)
    {
        // A trash word with Ё does not count, so it does not turn its spelling with Е into trash.
        if (word->wordClass != EWordClass::Trash)
            counted.push_back(word->text);
    }
    std::set<std::u16string> respelled;
    // Taken by value, since the loop changes it: ЁЛКА puts ЕЛКА into the set.
    for (std::u16string word : counted)
    {
        if (std::ranges::count(word, u'Ё') == 0)
            continue;
        std::ranges::replace(word, u'Ё', u'Е');
        respelled.insert(word);
    }
    return respelled;
}

// Both strings must be sorted. A repeated letter counts as often as both have it: AAB and AAC
// share 2.
int CountSharedLetters(const std::u16string& sortedA, const std::u16string& sortedB)
{
    std::u16string shared;
    std::ranges::set_intersection(sortedA, sortedB, std::back_inserter(shared));
    return static_cast<int>(shared.size());
}

// The styles that need a seed from FindSeed; puzzles of the other two leave theirs unset, which is
// written as null.
bool IsOnCrossword(ELevelType style)
{
    return style != ELevelType::Plain && style != ELevelType::SpecialScore;
}
} // namespace

// Everyday words that are anagrams of one another share one wheel, because the set holds their
// sorted letters once.
PuzzlePicker::PuzzlePicker(const Vocabulary& vocabulary) : _vocabulary(vocabulary), _usage(vocabulary.Size())
{
    std::set<std::u16string> letterSets;
    std::vector<int> familiarities;
    for (const Word* word : vocabulary.EverydayWords())
    {
        letterSets.insert(SortedLetters(word->text));
        familiarities.push_back(word->familiarity);
    }
    if (!familiarities.empty())
    {
        // Sorted downwards, familiarities 9, 7, 5, 4, 2 have 5 at index 2, so words of 5 and more
        // count as common. Ties with the middle pass too, so it can be more than half.
        const auto middle = familiarities.begin() + familiarities.size() / CommonShareDivisor;
        std::ranges::nth_element(familiarities, middle, std::greater{});
        _commonFamiliarity = *middle;
    }
    for (const std::u16string& letters : letterSets)
    {
        Wheel wheel{letters, vocabulary.WordsFrom(letters)};
        // Grid and hard words are thus everyday ones; the other classes come in through
        // AddBonusWords, which asks the vocabulary again.
        std::erase_if(wheel.words, [](const Word* word) { return word->wordClass != EWordClass::Everyday; });
        _wheels.push_back(std::move(wheel));
    }
}

// Lowers the word count only when no wheel works at the present one: a plan of 8 words and at
// least 6 tries 8, 7 and 6, with the same number of hard words. Wheels are ranked anew each time,
// as a lower count lets in more of them. A failed wheel is not marked as used.
Puzzle PuzzlePicker::Next(const LevelPlan& wanted, std::u16string_view letters)
{
    for (LevelPlan plan = wanted; plan.words >= plan.fewestWords; --plan.words)
    {
        for (Wheel* wheel : RankWheels(plan, letters))
        {
            if (std::optional<Puzzle> puzzle = Compose(*wheel, plan))
            {
                AddBonusWords(*puzzle);
                Record(*wheel, *puzzle);
                return *puzzle;
            }
        }
    }
    throw std::runtime_error(fmt::format("No wheel of {} letters with {} words is left for level {}", wanted.letters,
                                         wanted.fewestWords, _level + 1));
}

// A word used on level 5 stays out through level 15 and returns on 16. The order of the wheel's
// words is kept, and must be: callers take the front for the shortest and the back for the
// longest.
std::vector<const Word*> PuzzlePicker::RestedWords(const Wheel& wheel) const
{
    std::vector<const Word*> words = wheel.words;
    std::erase_if(words,
                  [this](const Word* word)
                  {
                      const Usage& usage = _usage[word->id];
                      return (usage.count > 0 && _level - usage.lastLevel <= RestLevels) ||
                             (_level < EarlyLevels && word->familiarity < _commonFamiliarity);
                  });
    return words;
}

// Familiarity 15, six letters and two earlier uses give 4 * 13 + 3 * 6 - 5 * 2 = 60.
int PuzzlePicker::Appeal(const Word& word) const
{

    return FamiliarityWeight * std::min(word.familiarity, FamiliarityCap) +
           LengthWeight * static_cast<int>(word.text.size()) - RepeatPenalty * _usage[word.id].count;
}

// The pointers lead into _wheels, which must not grow or be reordered while they are in use.
std::vector<PuzzlePicker::Wheel*> PuzzlePicker::RankWheels(const LevelPlan& plan, std::u16string_view letters)
{
    std::vector<std::pair<int, Wheel*>> ranked;
    for (Wheel& wheel : _wheels)
    {
        if (wheel.isUsed || std::ssize(wheel.letters) != plan.letters ||
            (!letters.empty() && wheel.letters != SortedLetters(std::u16string(letters))))
            continue;
        const std::vector<const Word*> words = RestedWords(wheel);
        const int count = static_cast<int>(words.size());
        // The count is checked first, so with at least one word planned, an empty list reaches
        // neither back() nor the division below.
        if (count < plan.words || words.back()->text.size() != wheel.letters.size())
            continue;

        // The word that uses every letter is the one that a player remembers, so it counts as much as all together.
        int appeal = 0;
        for (const Word* word : words)
            appeal += Appeal(*word);
        const int wanted = plan.words + plan.hardWords;
        // With 7 words and 1 hard word wanted, a wheel of 12 words loses 12 - 8 - 1 = 3 for
        // spares, one spare being free. If just 7 of them are rested, it loses 5 more for the
        // missing hard word.
        const int rank = appeal / count + Appeal(*words.back()) / 2 + _random.Range(0, RankJitter) -
                         SpareWordPenalty * std::max(static_cast<int>(wheel.words.size()) - wanted - 1, 0) -
                         MissingHardWordPenalty * std::max(wanted - count, 0) -
                         SharedLetterPenalty * CountSharedLetters(wheel.letters, _previousLetters);
        ranked.emplace_back(rank, &wheel);
    }

    std::ranges::stable_sort(ranked, std::greater{}, &std::pair<int, Wheel*>::first);
    std::vector<Wheel*> wheels;
    for (const auto& [rank, wheel] : ranked)
        wheels.push_back(wheel);
    return wheels;
}

// Expects a wheel that RankWheels let through on this same level: then the rested words are not
// empty and include one of full length. Gives nothing when no seed lays the words out.
std::optional<Puzzle> PuzzlePicker::Compose(const Wheel& wheel, const LevelPlan& plan)
{
    std::vector<const Word*> words = RestedWords(wheel);
    const std::size_t shortest = words.front()->text.size();
    std::ranges::stable_sort(words, std::greater{}, [this](const Word* word) { return Appeal(*word); });

    // The grid always has a word of every letter, and one of the shortest, which lets short extra words count.
    for (std::size_t length : {shortest, wheel.letters.size()})
    {
        // The most appealing word of that length moves to the front and the others keep their
        // order. The full-length word moves last, so it ends up first, with the shortest behind
        // it.
        const auto best = std::ranges::find(words, length, [](const Word* word) { return word->text.size(); });
        std::rotate(words.begin(), best, best + 1);
    }

    Puzzle puzzle{plan.style, wheel.letters};
    std::vector<std::u16string> hardCandidates;
    // The leftovers stay in order of appeal, which FindSeed relies on when it looks at just the
    // first few.
    for (const Word* word : words)
        (std::ssize(puzzle.words) < plan.words ? puzzle.words : hardCandidates).push_back(word->text);
    puzzle.words = Words::SortedWords(puzzle.words);

    if (!IsOnCrossword(plan.style))
    {
        // The minimum keeps resize from padding the list with empty words.
        hardCandidates.resize(std::min(hardCandidates.size(), static_cast<std::size_t>(plan.hardWords)));
        puzzle.hardWords = Words::SortedWords(hardCandidates);
        return puzzle;
    }
    const std::optional<SeedChoice> choice = FindSeed(puzzle.words, hardCandidates, plan.hardWords);
    if (!choice)
        return std::nullopt;
    puzzle.seed = choice->seed;
    puzzle.hardWords = choice->hardWords;
    return puzzle;
}

void PuzzlePicker::AddBonusWords(Puzzle& puzzle) const
{
    std::vector<const Word*> others = _vocabulary.WordsFrom(puzzle.letters);
    std::erase_if(others,
                  [&](const Word* word)
                  {
                      // Words shorter than the first grid word are dropped here, so they end up in
                      // none of the lists.
                      return word->text.size() < puzzle.words.front().size() || Contains(puzzle.words, word->text) ||
                             Contains(puzzle.hardWords, word->text);
                  });

    const std::set<std::u16string> respelled = RespelledWithoutYo(puzzle, others);
    // A splash word pays coins, so it should be a find to be proud of: well known, and long.
    std::vector<const Word*> finds = others;
    std::erase_if(finds,
                  [&respelled](const Word* word)
                  {
                      const bool isKnown = word->wordClass == EWordClass::Everyday ||
                                           (word->wordClass == EWordClass::Extra && word->isDictionaryForm &&
                                            word->familiarity > LeastFamiliarity);
                      return !isKnown || word->isStruck || word->text.size() < ShortestSplashWord ||
                             respelled.contains(word->text);
                  });
    // Class decides first, then length, then familiarity.
    std::ranges::stable_sort(finds, std::greater{},
                             [](const Word* word)
                             { return std::tuple(word->wordClass, word->text.size(), word->familiarity); });
    // Eight grid words allow one splash word, nine allow two; there may be fewer finds.
    const std::size_t splashCount = puzzle.words.size() < WordsForTwoSplashWords ? 1 : 2;
    finds.resize(std::min(finds.size(), splashCount));

    for (const Word* word : others)
    {
        if (std::ranges::count(finds, word) > 0)
            puzzle.splashWords.push_back(word->text);
        else
            (word->wordClass == EWordClass::Trash || respelled.contains(word->text) ? puzzle.trashWords
                                                                                    : puzzle.extraWords)
                .push_back(word->text);
    }
}

// Bonus words are not recorded, so they may stand in a grid on the very next level. The level goes
// up last, because the usage must carry the number of the level just made.
void PuzzlePicker::Record(Wheel& wheel, const Puzzle& puzzle)
{
    for (const Word* word : wheel.words)
    {
        if (Contains(puzzle.words, word->text) || Contains(puzzle.hardWords, word->text))
            _usage[word->id] = {_usage[word->id].count + 1, _level};
    }
    wheel.isUsed = true;
    _previousLetters = wheel.letters;
    ++_level;
}
} // namespace VELKO::LevelMaker
