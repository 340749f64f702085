#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace VELKO::Words
{

/// Shorter words first, then by alphabet, with Ñ after N and Ё after Е.
bool IsWordBefore(std::u16string_view a, std::u16string_view b);

/// The order in which a grid hands words to a generator. A layout depends on it, and so does every level's seed.
std::vector<std::u16string> SortedWords(std::vector<std::u16string> words);

std::u16string TrimmedWord(std::u16string_view word);

} // namespace VELKO::Words
