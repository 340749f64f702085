/*
 * Reads the sticker settings from JSON and looks up a sticker's entry by its type.
 */
#include "story/stickers/StickersDataConfig.h"

namespace VELKO::Story
{
void StickerModel::Describe(JsonMembers& json)
{
    json.ByName("StickerType", StickerType);
    json("CollectionCount", CollectionCount);
    json("PercentForFirstNCard", PercentForFirstNCard);
    json("RewardId", RewardId);
}

void StickersDataConfig::Describe(JsonMembers& json)
{
    json("Stickers", Stickers);
    json("CardPropabilities", CardPropabilities);
    json("CoinsCount", CoinsCount);
}

StickerModel StickersDataConfig::Find(EStickersType type) const
{
    const auto found = std::ranges::find(Stickers, type, &StickerModel::StickerType);
    // An unknown type yields a default entry rather than an error. The result is a copy, so
    // changing it leaves the config as it is.
    return found != Stickers.end() ? *found : StickerModel();
}
} // namespace VELKO::Story
