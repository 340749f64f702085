#include "puzzle/crossword/WordOrder.h"

#include <algorithm>

namespace VELKO::Words
{
namespace
{

/// Doubling leaves a free rank after each letter for the two that Unicode keeps apart from their alphabets.
int Rank(char16_t letter)
{
    switch (letter)
    {
    case u'Ñ': return 2 * u'N' + 1;
    case u'Ё': return 2 * u'Е' + 1;
    default: return 2 * letter;
    }
}

} // namespace

bool IsWordBefore(std::u16string_view a, std::u16string_view b)
{
    if (a.size() != b.size())
        return a.size() < b.size();
    return std::ranges::lexicographical_compare(a, b, {}, Rank, Rank);
}

std::vector<std::u16string> SortedWords(std::vector<std::u16string> words)
{
    std::ranges::stable_sort(words, IsWordBefore);
    return words;
}

std::u16string TrimmedWord(std::u16string_view word)
{
    constexpr std::u16string_view Blanks = u" \t\r\n";
    const std::size_t first = word.find_first_not_of(Blanks);
    if (first == std::u16string_view::npos)
        return {};
    return std::u16string(word.substr(first, word.find_last_not_of(Blanks) - first + 1));
}

} // namespace VELKO::Words
