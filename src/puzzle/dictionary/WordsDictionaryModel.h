#pragma once

#include "foundation/json/JsonMembers.h"

namespace VELKO::Words
{
struct WordItemModel
{
    std::string Word;
    std::string Description;

    void Describe(JsonMembers& json)
    {
        json("Word", Word);
        json("Description", Description);
    }
};

/// The form in which descriptions are written by hand. The game itself neither reads nor writes it.
struct WordsDictionaryModel
{
    std::vector<WordItemModel> WordsDictionary;

    void Describe(JsonMembers& json) { json("words_dictionary", WordsDictionary); }
};
} // namespace VELKO::Words
