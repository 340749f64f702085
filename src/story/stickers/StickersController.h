#pragma once

#include "engine/Engine.h"
#include "foundation/events/GameEventsManager.h"
#include "foundation/singletons/AutoSingleton.h"
#include "story/stickers/StickersSaveModel.h"

namespace VELKO::Story
{
struct StickerModel;

/// The sticker collection: draws the hands of the card screen and keeps what the player takes.
class StickersController : public AutoSingleton<StickersController>
{
public:
    static constexpr int CoinsCardReward = 25;

    bool CanGetStickers() const { return true; }
    /// One card per slot; fewer when there is no sticker to draw.
    std::vector<EStickersType> GenerateCards();
    void StickerSelect(EStickersType type);

    StickersSaveModel& SaveModel();
    const StickersParam& Params() const { return _params; }
    /// The sets that are incomplete, or whose reward is still to be taken.
    std::vector<EStickersType> GetUncollecteStickers();
    bool ClaimedRewardForSticker(EStickersType type);
    void GotRewardForSticker(EStickersType type) { SaveModel().GotRewardForSticker(type); }

    void OnCreate() override;

private:
    float WeightOf(const StickerModel& sticker);
    void OnHappenedActionHandler(EGameAction action, const ActionData& data);

    StickersParam _params;
    std::optional<StickersSaveModel> _saveModel;
};
} // namespace VELKO::Story
