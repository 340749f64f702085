/*
 * Maps the clothes records to JSON and keeps the collected set in the global preferences. Each
 * Describe pairs stored names with members. For ClothesSaveModel that one list serves both Load
 * and Save, so a renamed entry would no longer match text already stored.
 */
#include "story/clothes/ClothesModels.h"

#include "app/localization/LocalizationManager.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "foundation/json/JsonExtensions.h"
#include "levels/model/LevelItem.h"

namespace VELKO::Story
{
using namespace App;

void ClothesModel::Describe(JsonMembers& json)
{
    json("uid", uid);
    json("type", type);
    json("id", id);
    json("ads", ads);
    json("priority", priority);
}

ClothesSaveModel ClothesSaveModel::Load()
{
    return JsonExtensions::SafeDeserializeObject<ClothesSaveModel>(
        PlayerPrefsManager::GetString(EPlayerPrefsKey::clothes, "", EPrefsScope::Global));
}

void ClothesSaveModel::Save() const
{
    // When serialization fails nothing is written, and the set stored before stays as it was.
    if (std::string text; JsonExtensions::TrySerializeObject(*this, text))
        PlayerPrefsManager::SetString(EPlayerPrefsKey::clothes, text, EPrefsScope::Global);
}

void ClothesSaveModel::Describe(JsonMembers& json)
{
    json("items", items);
}

bool ClothesLetterCellModel::InLevel(const Levels::LevelItem* level) const
{
    return InLevel(level, LocalizationManager::CurrentLanguage());
}

bool ClothesLetterCellModel::InLevel(const Levels::LevelItem* level, ELanguage levelLanguage) const
{
    // A null level never matches. The language has to agree as well as the index, since the stored
    // word belongs to one language.
    return level && language == levelLanguage && levelId == level->LevelIndexString();
}

void ClothesLetterCellModel::Describe(JsonMembers& json)
{
    json("level_id", levelId);
    json("language", language);
    json("word", word);
    json("letter_id", letterId);
    json("open", open);
    json("collect", collect);
    json("skipped", skipped);
}
} // namespace VELKO::Story
