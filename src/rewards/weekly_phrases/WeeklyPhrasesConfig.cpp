/*
 * Groups the balance table's phrases by language once, at the first request, and answers later
 * lookups from that result.
 */
#include "rewards/weekly_phrases/WeeklyPhrasesConfig.h"

#include "rewards/balance/BalanceConfigs.h"

namespace VELKO::Rewards
{
namespace
{
using PhrasesByLanguage = std::map<ELanguage, std::vector<WeeklyPhrasesConfig::Phrase>>;

PhrasesByLanguage SortPhrases()
{
    PhrasesByLanguage phrases;
    for (const auto& phrase : BalanceConfigs::Instance()->Phrases())
    {
        // Rows without a numeric id are dropped, so code that gets a phrase from here may
        // dereference its Index().
        if (!phrase->Index())
            Log::Error("WeeklyPhrasesConfig -> the phrase '{}' has the unreadable id '{}'", phrase->UID, phrase->Id);
        else if (phrase->Language != ELanguage::None)
            phrases[phrase->Language].push_back(phrase);
    }
    for (auto& [language, list] : phrases)
        std::ranges::stable_sort(list, {}, &WeeklyPhraseItem::Index);
    return phrases;
}
} // namespace

const std::vector<WeeklyPhrasesConfig::Phrase>& WeeklyPhrasesConfig::GetPhrases(ELanguage language)
{
    // Built once, so the balance table has to be loaded before the first call; later changes to it
    // are not picked up. An unknown language gets an empty list.
    static PhrasesByLanguage phrases = SortPhrases();
    return phrases[language];
}

WeeklyPhrasesConfig::Phrase WeeklyPhrasesConfig::GetPhraseItem(ELanguage language, std::string_view id, bool byUid)
{
    for (const Phrase& phrase : GetPhrases(language))
        if ((byUid ? phrase->UID : phrase->Id) == id)
            return phrase;
    return nullptr;
}
} // namespace VELKO::Rewards
