/*
 * Reads the five balance tables from JSON, strips the rows that cannot be used, and compares a new
 * set of tables with the one it is to replace. Describe fills the tables but does not call
 * CheckData, so the filtering is a separate step that has to follow a read. CheckData works in
 * place and hands the phrases on to CheckPhrases. CheckLostItems changes neither model and
 * compares uids alone.
 */
#include "rewards/balance/BalanceModel.h"

#include "foundation/json/JsonMembers.h"
#include "rewards/granting/RewardsConverter.h"
#include "story/clothes/ClothesModels.h"

namespace VELKO::Rewards
{
namespace
{
// Both limits are inclusive: 8 lines of length 9 pass, while a ninth line or a length of 10 is
// reported.
constexpr std::size_t MaxPhraseLines = 8;
constexpr std::size_t MaxPhraseLineLength = 9;

// Only logs; the row stays in the table whatever is found. Too many lines ends the checks at once,
// so one call reports either the line count or at most one long line and one bad symbol.
void ReportPhraseProblems(const WeeklyPhraseItem& item)
{
    const auto lines = item.GetLines();
    if (lines.size() > MaxPhraseLines)
        return Log::Error("BalanceModel -> CheckPhrases -> text = '{0}' lines count = '{1}'", item.Phrase,
                          lines.size());

    // Finds the first line that is too long, and the log counts its place from 0.
    const auto line = std::ranges::find_if(lines, [](const auto& text) { return text.size() > MaxPhraseLineLength; });
    if (line != lines.end())
        Log::Error("BalanceModel -> CheckPhrases -> text = '{0}' line = '{1}' Length = '{2}'", item.Phrase,
                   line - lines.begin(), line->size());

    const std::u16string letters = item.GetLetters();
    if (const auto symbol = std::ranges::find_if_not(letters, IsLetter); symbol != letters.end())
        Log::Error("BalanceModel -> CheckPhrases -> text = '{0}' symbol = '{1}'", item.Phrase, ToUtf8(*symbol));
}

/// One line naming the uids that only the old rows have; empty when there are none.
template <class Rows, class UidOf>
std::string LostRows(std::string_view rowType, const Rows& oldRows, const Rows& newRows, UidOf uidOf)
{
    // Searches the new rows once for each old one and keeps the order of the old table. Old uids
    // a, b, c against a new table with only b give "rowType: a, c" and a line break.
    std::vector<std::string> lost;
    for (const auto& row : oldRows)
        if (const std::string& uid = std::invoke(uidOf, row); std::ranges::find(newRows, uid, uidOf) == newRows.end())
            lost.push_back(uid);
    return lost.empty() ? "" : fmt::format("{}: {}\n", rowType, Join(lost, ", "));
}
} // namespace

void BalanceModel::CheckData()
{
    // Type and item kind must both be set, since "none" in either leaves nothing to match a task
    // by.
    std::erase_if(Tasks,
                  [](const auto& row)
                  {
                      return row->UID().empty() || row->AchievementId() == EAchievementTaskItem::none ||
                             row->Type() == EAchievementType::none;
                  });

    // Each reward checks itself first, so the filter below judges the RewardItems as that check
    // leaves them.
    for (const RewardPtr& row : Rewards)
        row->CheckData();
    std::erase_if(Rewards, [](const auto& row)
                  { return row->UID().empty() || row->RewardId().empty() || row->RewardItems.empty(); });

    std::erase_if(Clothes, [](const auto& row)
                  { return row->uid.empty() || row->id.empty() || row->ClothesType() == EClothesType::none; });
    CheckPhrases();
    // NONE is also what a fresh row starts with, so a row whose field or relation was not filled
    // in is dropped here too.
    std::erase_if(Conditions,
                  [](const auto& row)
                  {
                      return row->UID.empty() || row->Relation == ETaskConditionRelation::NONE ||
                             row->Field == ETaskConditionField::NONE;
                  });
}

void BalanceModel::CheckPhrases()
{
    // Filtering comes first, so only the rows that stay are checked and reported.
    std::erase_if(Phrases, [](const auto& row)
                  { return row->UID.empty() || row->RewardId.empty() || row->Language == ELanguage::None; });
    for (const auto& row : Phrases)
    {
        row->CheckData();
        ReportPhraseProblems(*row);
    }
}

bool BalanceModel::CheckLostItems(const BalanceModel* oldBalance, std::string& problems) const
{
    // Cleared even when there is no old balance to compare with, so the text is empty exactly when
    // the result is true. Rows found only in the new tables are no problem.
    problems.clear();
    if (!oldBalance)
        return true;

    problems += LostRows("AchievementTaskModel", oldBalance->Tasks, Tasks, &AchievementTaskModel::UID);
    problems += LostRows("RewardModel", oldBalance->Rewards, Rewards, &RewardModel::UID);
    problems += LostRows("ClothesModel", oldBalance->Clothes, Clothes, &Story::ClothesModel::uid);
    problems += LostRows("WeeklyPhraseItem", oldBalance->Phrases, Phrases, &WeeklyPhraseItem::UID);
    problems += LostRows("MTaskConditionItem", oldBalance->Conditions, Conditions, &MTaskConditionItem::UID);
    if (!problems.empty())
        Log::Error("BalanceModel -> CheckLostItems -> problems = '{0}'", problems);
    return problems.empty();
}

void BalanceModel::Describe(JsonMembers& json)
{
    json("Tasks", Tasks);
    // The converter returns a whole table, which replaces the rewards held so far instead of
    // adding to them.
    json.Value().Member("Rewards", [this](JsonValue rows) { Rewards = RewardsConverter::ReadJson(rows); });
    json("Clothes", Clothes);
    json("Phrases", Phrases);
    json("Conditions", Conditions);
}
} // namespace VELKO::Rewards
