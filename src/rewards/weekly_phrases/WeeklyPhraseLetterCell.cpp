/*
 * Stores the marked cell of a level as JSON and tells whether it belongs to a given level and
 * language.
 */
#include "rewards/weekly_phrases/WeeklyPhraseLetterCell.h"

#include "app/localization/LocalizationManager.h"
#include "levels/model/LevelItem.h"

namespace VELKO::Rewards
{
void WeeklyPhraseLetterCell::Describe(JsonMembers& json)
{
    json("level_id", LevelId);
    json("language", Language);
    json("word", Word);
    json("letter_id", LetterId);
    json("open", Open);
    json("collect", Collect);
    json("skipped", Skipped);
}

bool WeeklyPhraseLetterCell::InLevel(const Levels::LevelItem* level, std::optional<ELanguage> language) const
{
    // A null level matches nothing. The language counts too, as the same level index can occur in
    // several languages.
    return level && Language == language.value_or(App::LocalizationManager::CurrentLanguage()) &&
           level->LevelIndexString() == LevelId;
}
} // namespace VELKO::Rewards
