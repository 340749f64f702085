#pragma once

#include "engine/Engine.h"
#include "foundation/singletons/BaseProjectConfigs.h"
#include "foundation/vocabulary/EStickersType.h"

namespace VELKO::Story
{
struct StickerModel
{
    EStickersType StickerType = EStickersType::none;
    /// How many cards complete the set.
    int CollectionCount = 0;
    /// The weight in the draw during the player's first hundred cards.
    float PercentForFirstNCard = 0;
    std::string RewardId;

    void Describe(JsonMembers& json);
};

class StickersDataConfig : public BaseSingletonProjectConfigs<StickersDataConfig>
{
public:
    static constexpr std::string_view PREFAB_PATH = "Configs/StickerDataConfigs";

    std::vector<StickerModel> Stickers;
    /// For each card of a hand, the chance that it is a sticker rather than coins.
    std::vector<float> CardPropabilities;
    int CoinsCount = 0;

    /// These give 0 and an empty text for a type that is not configured.
    int GetCountForSticker(EStickersType type) const { return Find(type).CollectionCount; }
    std::string GetRewardForSticker(EStickersType type) const { return Find(type).RewardId; }
    void Describe(JsonMembers& json);

private:
    StickerModel Find(EStickersType type) const;
};
} // namespace VELKO::Story
