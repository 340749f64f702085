#pragma once

#include "foundation/singletons/BaseProjectConfigs.h"

namespace VELKO::Words
{
/// The descriptions of one language's words that begin with one letter.
class WordsDictionaryConfig : public BaseProjectConfigs<WordsDictionaryConfig>
{
public:
    void Describe(JsonMembers& json);

    std::optional<std::string> GetDescription(const std::u16string& word) const;
    /// The word as its language writes it (CAFÉ for CAFE), or the word itself.
    std::u16string GetWrittenForm(const std::u16string& word) const;

private:
    std::map<std::u16string, std::string> _wordsDictionary;
    /// Only the words whose written form differs from the levels' spelling.
    std::map<std::u16string, std::u16string> _writtenForms;
};
} // namespace VELKO::Words
