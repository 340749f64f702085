/*
 * Cleans a phrase's text and splits it into the lines to show and the letters to collect.
 */
#include "rewards/weekly_phrases/WeeklyPhraseItem.h"

#include "foundation/json/JsonMembers.h"

namespace VELKO::Rewards
{
bool WeeklyPhraseItem::IsServiceLetter(char16_t letter)
{
    return std::u16string_view(u" ,-.:?!\r\n").find(letter) != std::u16string_view::npos;
}

void WeeklyPhraseItem::CheckData()
{
    // Replaces the eight characters of a spelled-out break pair with the two real control
    // characters.
    Phrase = Replace(std::move(Phrase), "\\r\\n", "\r\n");
}

std::vector<std::u16string> WeeklyPhraseItem::GetLines() const
{
    std::vector<std::u16string> lines;
    // Splitting at the line feed leaves a carriage return behind, which Trim removes.
    for (const std::string& line : Split(Phrase, '\n'))
        lines.push_back(ToUtf16(Trim(line)));
    return lines;
}

std::u16string WeeklyPhraseItem::GetLetters() const
{
    std::u16string letters = ToUtf16(Phrase);
    // Repeated letters stay: "AN, NA" gives "ANNA".
    std::erase_if(letters, IsServiceLetter);
    return letters;
}

void WeeklyPhraseItem::Describe(JsonMembers& json)
{
    json("id", Id);
    json("uid", UID);
    json("active", Active);
    json("phrase", Phrase);
    json("reward_id", RewardId);
    json("language", Language);
}
} // namespace VELKO::Rewards
