/*
 * Answers lookups by exact word from two maps filled through JSON: descriptions, and spellings
 * that differ from the key.
 */
#include "puzzle/dictionary/WordsDictionaryConfig.h"

namespace VELKO::Words
{
void WordsDictionaryConfig::Describe(JsonMembers& json)
{
    json("wordsDictionary", _wordsDictionary);
    json("writtenForms", _writtenForms);
}

// A stored empty description still counts as found; only a missing key gives nullopt.
std::optional<std::string> WordsDictionaryConfig::GetDescription(const std::u16string& word) const
{
    const auto entry = _wordsDictionary.find(word);
    return entry == _wordsDictionary.end() ? std::nullopt : std::optional(entry->second);
}

std::u16string WordsDictionaryConfig::GetWrittenForm(const std::u16string& word) const
{
    const auto entry = _writtenForms.find(word);
    return entry == _writtenForms.end() ? word : entry->second;
}
} // namespace VELKO::Words
