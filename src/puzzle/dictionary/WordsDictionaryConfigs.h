#pragma once

#include "foundation/vocabulary/ELanguage.h"
#include "puzzle/dictionary/WordsDictionaryConfig.h"

namespace VELKO::Words
{
/// Explains words, in the languages that have a dictionary. Loads one first letter's descriptions at a time.
class WordsDictionaryConfigs : public BaseSingletonProjectConfigs<WordsDictionaryConfigs>
{
public:
    static constexpr std::string_view PREFAB_PATH = "Configs/WordsDictionaryConfigs";
    static constexpr std::string_view ConfigsFolder = "WordsDictionary/Configs/";

    void Describe(JsonMembers& json);

    bool HasDescriptions(ELanguage language) const { return _configsDictionary.contains(language); }
    /// The word must be spelled as in the levels, in capitals.
    std::optional<std::string> GetDescription(ELanguage language, const std::u16string& word);
    /// The word as a heading of its description: with the accents that the levels' capitals leave out.
    std::u16string GetWrittenForm(ELanguage language, const std::u16string& word);
    /// Null for a letter without descriptions. Valid until the cache is cleared.
    const WordsDictionaryConfig* GetWordsDictionaryConfig(ELanguage language, char16_t letter);
    void ClearRuntimeDictionary() { _languagesWordsItems.clear(); }

private:
    /// By language and first letter, the resource path of the descriptions.
    std::map<ELanguage, std::map<std::u16string, std::string>> _configsDictionary;
    std::map<std::pair<ELanguage, char16_t>, std::unique_ptr<WordsDictionaryConfig>> _languagesWordsItems;
};
} // namespace VELKO::Words
