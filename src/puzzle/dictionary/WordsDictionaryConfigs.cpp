/*
 * Picks the dictionary for a word by language and first letter, loads it on first use and passes
 * the lookup on to it. Descriptions and written forms share the cache in _languagesWordsItems,
 * which owns the loaded dictionaries.
 */
#include "puzzle/dictionary/WordsDictionaryConfigs.h"

namespace VELKO::Words
{
void WordsDictionaryConfigs::Describe(JsonMembers& json)
{
    json("configsDictionary", _configsDictionary);
}

std::optional<std::string> WordsDictionaryConfigs::GetDescription(ELanguage language, const std::u16string& word)
{
    // front() needs a non-empty word, so an empty one is treated like a letter without a
    // dictionary.
    const WordsDictionaryConfig* config = word.empty() ? nullptr : GetWordsDictionaryConfig(language, word.front());
    return config ? config->GetDescription(word) : std::nullopt;
}

std::u16string WordsDictionaryConfigs::GetWrittenForm(ELanguage language, const std::u16string& word)
{
    const WordsDictionaryConfig* config = word.empty() ? nullptr : GetWordsDictionaryConfig(language, word.front());
    return config ? config->GetWrittenForm(word) : word;
}

const WordsDictionaryConfig* WordsDictionaryConfigs::GetWordsDictionaryConfig(ELanguage language, char16_t letter)
{
    // Both path lookups come before the cache, so an unknown language or letter adds no slot to
    // it.
    const auto paths = _configsDictionary.find(language);
    if (paths == _configsDictionary.end())
        return nullptr;
    const auto path = paths->second.find(std::u16string(1, letter));
    if (path == paths->second.end())
        return nullptr;

    // A load that fails leaves the slot empty, so the next request tries again.
    std::unique_ptr<WordsDictionaryConfig>& config = _languagesWordsItems[{language, letter}];
    if (!config)
        config = WordsDictionaryConfig::GetByPath(path->second);
    return config.get();
}
} // namespace VELKO::Words
