#pragma once

#include "engine/Engine.h"
#include "foundation/vocabulary/ELanguage.h"

namespace VELKO
{
class JsonMembers;
}

namespace VELKO::Rewards
{
/// A phrase row of the balance table.
struct WeeklyPhraseItem
{
    /// Blanks, punctuation and line breaks, which are shown from the start.
    static bool IsServiceLetter(char16_t letter);

    /// The place among the phrases of its language; nothing when the id is no number.
    std::optional<int> Index() const { return ParseInt(Id); }
    /// Turns spelled-out line breaks into real ones.
    void CheckData();
    /// Trimmed, with the empty ones kept.
    std::vector<std::u16string> GetLines() const;
    /// The letters to collect, in reading order.
    std::u16string GetLetters() const;
    void Describe(JsonMembers& json);

    std::string Id;
    std::string UID;
    bool Active = true;
    std::string Phrase;
    std::string RewardId;
    ELanguage Language = ELanguage::None;
};
} // namespace VELKO::Rewards
