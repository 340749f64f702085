/*
 * Keeps one record per spelling and indexes it by its sorted letters, so that the words of a wheel
 * are found by looking up subsets of its letters. The index and the returned lists point into the
 * map, so they last only as long as the vocabulary.
 */
#include "Vocabulary.h"

#include "puzzle/crossword/WordOrder.h"

#include <algorithm>

namespace VELKO::LevelMaker
{
std::u16string SortedLetters(std::u16string word)
{
    std::ranges::sort(word);
    return word;
}

void Vocabulary::Add(const Word& word)
{
    const auto [entry, isNew] = _words.try_emplace(word.text, word);
    Word& kept = entry->second;
    if (isNew)
    {
        kept.id = _words.size() - 1;
        // Map nodes do not move when others are added, so the pointer stays valid.
        _byLetters[SortedLetters(word.text)].push_back(&kept);
    }
    kept.wordClass = std::max(kept.wordClass, word.wordClass);
    kept.familiarity = std::max(kept.familiarity, word.familiarity);
    kept.isDictionaryForm = kept.isDictionaryForm || word.isDictionaryForm;
    kept.isStruck = kept.isStruck || word.isStruck;
}

std::vector<const Word*> Vocabulary::WordsFrom(const std::u16string& letters) const
{
    const std::u16string sorted = SortedLetters(letters);
    std::vector<const Word*> words;
    // Each bit picks one letter. Taken in sorted order, the picked letters already form an index
    // key.
    for (unsigned subset = 1; subset < 1u << sorted.size(); ++subset)
    {
        std::u16string part;
        for (std::size_t i = 0; i < sorted.size(); ++i)
        {
            if (subset >> i & 1)
                part += sorted[i];
        }
        if (const auto found = _byLetters.find(part); found != _byLetters.end())
            words.insert(words.end(), found->second.begin(), found->second.end());
    }
    std::ranges::sort(words, Words::IsWordBefore, &Word::text);
    // Repeated letters find a word more than once: in OOT, either O makes OT.
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

std::vector<const Word*> Vocabulary::EverydayWords() const
{
    std::vector<const Word*> words;
    for (const auto& [text, word] : _words)
    {
        if (word.wordClass == EWordClass::Everyday)
            words.push_back(&word);
    }
    return words;
}
} // namespace VELKO::LevelMaker
