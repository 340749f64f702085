/*
 * Draws hands of sticker cards by weight and books the card the player takes. GenerateCards asks
 * WeightOf for each sticker, which depends on the cards opened so far and on the stickers held, so
 * what StickerSelect records shapes later draws. The save model is loaded on first use and then
 * kept in memory.
 */
#include "story/stickers/StickersController.h"

#include "app/player/PlayerDataManager.h"
#include "app/root/ApplicationController.h"
#include "foundation/helpers/CollectionExtensions.h"
#include "story/stickers/StickersDataConfig.h"

namespace VELKO::Story
{
namespace
{
constexpr EStickersType ActiveStickers[] = {EStickersType::cat,   EStickersType::bee,   EStickersType::wizzard,
                                            EStickersType::mouse, EStickersType::hippo, EStickersType::parrot};
/// After this many cards all stickers are equally likely.
constexpr int FirstCards = 100;
constexpr float EvenWeight = 0.1f;
constexpr float SurplusFactor = 0.5f;
} // namespace

void StickersController::OnCreate()
{
    AutoSingleton::OnCreate();
    // A duplicate stops here, so it does not subscribe and the events are handled once.
    if (!IsInstance())
        return;
    SetDontDestroy();
    GameEventsManager::onHappenedGlobalAction.Add(this, &StickersController::OnHappenedActionHandler);
}

void StickersController::OnHappenedActionHandler(EGameAction action, const ActionData&)
{
    if (action == EGameAction::ClearData)
        Destroy(Owner());
}

StickersSaveModel& StickersController::SaveModel()
{
    if (!_saveModel)
        _saveModel = StickersSaveModel::Load();
    return *_saveModel;
}

float StickersController::WeightOf(const StickerModel& sticker)
{
    const float weight = _params.OpenCardCount() >= FirstCards ? EvenWeight : sticker.PercentForFirstNCard;
    // The weight is halved only beyond the needed count: with 5 needed, a fifth sticker keeps 0.1
    // and a sixth lowers it to 0.05.
    return SaveModel().GetStickerCount(sticker.StickerType) > sticker.CollectionCount ? weight * SurplusFactor : weight;
}

std::vector<EStickersType> StickersController::GenerateCards()
{
    const auto config = StickersDataConfig::Instance();
    float sum = 0;
    for (const StickerModel& sticker : config->Stickers)
        sum += WeightOf(sticker);

    std::vector<EStickersType> cards;
    for (const float stickerChance : config->CardPropabilities)
    {
        // Each weight is taken off the roll until nothing is left: with weights 0.1, 0.3 and 0.6,
        // a roll of 0.35 leaves 0.25 and then -0.05, so the second sticker wins. Slots are drawn
        // independently, so a sticker can come up twice in a hand.
        float rest = Random::Range(0.0f, sum);
        for (const StickerModel& sticker : config->Stickers)
        {
            rest -= WeightOf(sticker);
            if (rest > 0)
                continue;
            // A second roll decides whether the slot keeps its sticker; above the slot's chance it
            // turns into coins.
            cards.push_back(Random::Value() <= stickerChance ? sticker.StickerType : EStickersType::coins);
            break;
        }
    }
    return cards;
}

void StickersController::StickerSelect(EStickersType type)
{
    if (type == EStickersType::coins)
    {
        App::ApplicationController::PlayerDataManager()->ChangeCoinsCount(CoinsCardReward, true, true,
                                                                          ERewardsReason::GAME_STICKER_COINS);
        // Coin cards leave before the counter, so they do not bring FirstCards closer.
        return;
    }
    SaveModel().AddSticker(type);
    SaveModel().Save();
    _params.IncOpenCards();
}

std::vector<EStickersType> StickersController::GetUncollecteStickers()
{
    std::vector<EStickersType> types;
    for (const EStickersType type : ActiveStickers)
    {
        const bool isComplete =
            SaveModel().GetStickerCount(type) >= StickersDataConfig::Instance()->GetCountForSticker(type);
        // A complete set stays in the list until its reward is claimed.
        if (!isComplete || !ClaimedRewardForSticker(type))
            types.push_back(type);
    }
    return types;
}

bool StickersController::ClaimedRewardForSticker(EStickersType type)
{
    return Contains(SaveModel().rewards, type);
}
} // namespace VELKO::Story
