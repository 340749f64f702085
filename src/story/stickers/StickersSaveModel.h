#pragma once

#include "engine/Engine.h"
#include "foundation/helpers/OrderedMap.h"
#include "foundation/vocabulary/EStickersType.h"

namespace VELKO
{
class JsonMembers;
}

namespace VELKO::Story
{
/// The cards held of each sticker, and the sets whose reward was taken.
struct StickersSaveModel
{
    OrderedMap<EStickersType, int> items;
    std::vector<EStickersType> rewards;

    static StickersSaveModel Load();
    void Save() const;
    void AddSticker(EStickersType type) { ++items[type]; }
    int GetStickerCount(EStickersType type) const;
    void GotRewardForSticker(EStickersType type);
    void Describe(JsonMembers& json);
};

/// Counts the sticker cards that the player has taken.
struct StickersParam
{
    int OpenCardCount() const;
    void IncOpenCards();
};
} // namespace VELKO::Story
