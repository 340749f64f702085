#pragma once

#include "engine/Engine.h"
#include "foundation/helpers/OrderedMap.h"

namespace VELKO::Words
{
using WordList = std::vector<std::u16string>;
/// Each word with its state: its own text, with a star for every closed letter.
using WordsStatus = OrderedMap<std::u16string, std::u16string>;
/// Each word with some of its positions.
using WordsIndexes = OrderedMap<std::u16string, std::vector<int>>;
/// The words through one cell, each with the cell's position in it.
using WordsAtCell = OrderedMap<std::u16string, int>;

/// One letter of one word.
struct WordLetter
{
    std::u16string word;
    int index = -1;

    bool operator==(const WordLetter&) const = default;
};
} // namespace VELKO::Words
