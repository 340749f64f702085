#pragma once

#include "foundation/json/JsonMembers.h"
#include "foundation/vocabulary/ELanguage.h"

namespace VELKO::Levels
{
class LevelItem;
}

namespace VELKO::Rewards
{
/// The cell of a level whose letter can be collected for the weekly phrase.
struct WeeklyPhraseLetterCell
{
    void Describe(JsonMembers& json);
    /// The language defaults to the current one.
    bool InLevel(const Levels::LevelItem* level, std::optional<ELanguage> language = {}) const;
    bool IsCell(std::u16string_view word, int letterId) const { return Word == word && LetterId == letterId; }

    std::string LevelId;
    ELanguage Language = ELanguage::None;
    std::u16string Word;
    int LetterId = 0;
    bool Open = false;
    bool Collect = false;
    /// The cell yields no letter in this level any more.
    bool Skipped = false;
};
} // namespace VELKO::Rewards
