#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace VELKO::LevelMaker
{
constexpr int ShortestWord = 3;
constexpr int LongestWord = 7;
/// Also that of a word without a count: the counts come from encyclopaedic text, which undervalues household words.
constexpr int LeastFamiliarity = 9;

/// What a word may be in a level, from the least to the most deserving.
enum class EWordClass
{
    /// Real, but obscure or a mere inflection: recognised and not counted.
    Trash,
    Extra,
    /// Fair to ask of any adult.
    Everyday
};

struct Word
{
    std::u16string text;
    EWordClass wordClass = EWordClass::Trash;
    /// The number of binary digits of its count in running text.
    int familiarity = 0;
    /// Its place in the vocabulary, from 0.
    std::size_t id = 0;
    /// As a dictionary lists it, not an inflected form of another word.
    bool isDictionaryForm = false;
    /// Not fair to ask for, nor to pay for, in any of its spellings.
    bool isStruck = false;
};

/// The words of one language as the wheel shows them, found by their letters.
class Vocabulary
{
public:
    /// A word that is added twice keeps the better class and familiarity.
    void Add(const Word& word);

    std::size_t Size() const { return _words.size(); }
    /// The words that these letters spell, in a fixed order.
    std::vector<const Word*> WordsFrom(const std::u16string& letters) const;
    std::vector<const Word*> EverydayWords() const;

private:
    std::map<std::u16string, Word> _words;
    std::unordered_map<std::u16string, std::vector<const Word*>> _byLetters;
};

std::u16string SortedLetters(std::u16string word);
} // namespace VELKO::LevelMaker
