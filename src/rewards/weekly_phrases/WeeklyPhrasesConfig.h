#pragma once

#include "rewards/weekly_phrases/WeeklyPhraseItem.h"

namespace VELKO::Rewards
{
/// The balance table's phrases by language, in the order of their ids.
class WeeklyPhrasesConfig
{
public:
    using Phrase = std::shared_ptr<const WeeklyPhraseItem>;

    static const std::vector<Phrase>& GetPhrases(ELanguage language);
    static int GetCount(ELanguage language) { return static_cast<int>(GetPhrases(language).size()); }
    /// Null when there is none.
    static Phrase GetPhraseItem(ELanguage language, std::string_view id, bool byUid);
};
} // namespace VELKO::Rewards
