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

private:
    std::map<std::u16string, std::string> _wordsDictionary;
};
} // namespace VELKO::Words
