/*
 * Keeps the sticker progress as one JSON text in the global preferences, with the number of opened
 * cards as a separate integer beside it. A loaded model is a plain copy: changes reach the
 * preferences only through Save, which GotRewardForSticker calls itself and AddSticker does not.
 */
#include "story/stickers/StickersSaveModel.h"

#include "app/preferences/PlayerPrefsManager.h"
#include "foundation/json/JsonExtensions.h"

namespace VELKO::Story
{
using namespace App;

StickersSaveModel StickersSaveModel::Load()
{
    return JsonExtensions::SafeDeserializeObject<StickersSaveModel>(
        PlayerPrefsManager::GetString(EPlayerPrefsKey::stickers, "", EPrefsScope::Global));
}

void StickersSaveModel::Save() const
{
    // A model that cannot be serialized leaves the text stored earlier as it was.
    if (std::string text; JsonExtensions::TrySerializeObject(*this, text))
        PlayerPrefsManager::SetString(EPlayerPrefsKey::stickers, text, EPrefsScope::Global);
}

int StickersSaveModel::GetStickerCount(EStickersType type) const
{
    const auto found = items.find(type);
    return found != items.end() ? found->second : 0;
}

void StickersSaveModel::GotRewardForSticker(EStickersType type)
{
    rewards.push_back(type);
    Save();
}

void StickersSaveModel::Describe(JsonMembers& json)
{
    // These names are part of the stored text, so renaming one would lose sight of progress
    // already saved.
    json("items", items);
    json("rewards", rewards);
}

int StickersParam::OpenCardCount() const
{
    return PlayerPrefsManager::GetInt(EPlayerPrefsKey::stickers_opened_cards, 0, EPrefsScope::Global);
}

void StickersParam::IncOpenCards()
{
    PlayerPrefsManager::IncInt(EPlayerPrefsKey::stickers_opened_cards, 1, EPrefsScope::Global);
}
} // namespace VELKO::Story
