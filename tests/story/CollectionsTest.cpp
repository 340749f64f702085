/*
 * Exercises the collectable side of the game: clothes dealt as presents, stickers drawn as cards,
 * comic frames and reused objects. Wins and session starts reach the clothes controller as game
 * events, and choices end up in stored records that are read back. The controllers are shared
 * instances, and the tests that deal clothes activate theirs first.
 */
#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfigController.h"
#include "app/sprites/SpriteDataConfigs.h"
#include "levels/model/LevelItem.h"
#include "rewards/balance/BalanceConfigs.h"
#include "story/clothes/ClothesController.h"
#include "story/clothes/ClothesGameBoxController.h"
#include "story/comics/ComicsConfigs.h"
#include "story/diary/IdleQueue.h"
#include "story/stickers/StickersController.h"
#include "story/stickers/StickersDataConfig.h"
#include "support/Bounded.h"
#include "support/PlatformTest.h"

namespace VELKO::Story
{
namespace
{
using namespace App;
using Collections = PlatformTest;

TEST_F(Collections, OnlyLevelsWonAfterTheWaitCountTowardsAPresent)
{
    // Two wins are needed. The one before the wait is over does not count; of the two after it,
    // the first leaves the main present out of reach and the second earns it. A new session takes
    // the chance away again.
    RemoteConfigController::SetValue("clothes_game_for_take", "2");
    const auto clothes = ClothesController::Instance();
    const auto win = [] { GameEventsManager::LogActionHandler(EGameAction::LevelRewarded); };
    clothes->Activate();
    clothes->SenNextDateForPresent();
    win();
    Clock::Advance(3 * 3600);
    win();
    EXPECT_TRUE(clothes->CanTakeNow());
    EXPECT_FALSE(clothes->CanTakeMainPresent());
    win();
    EXPECT_TRUE(clothes->CanTakeMainPresent());
    GameEventsManager::LogActionHandler(EGameAction::SessionStart);
    EXPECT_FALSE(clothes->CanTakeMainPresent());
}

TEST_F(Collections, EveryKindIsDealtOnceWithThreePicturesUntilTheSetIsComplete)
{
    const auto clothes = ClothesController::Instance();
    clothes->Activate();
    for (int kind = 1; kind <= 7; ++kind)
    {
        const auto variants = clothes->GetClothesForSelector();
        ASSERT_EQ(variants.size(), 3U);
        for (const ClothesModel& variant : variants)
        {
            EXPECT_EQ(ToInt(variant.ClothesType()), kind);
            EXPECT_TRUE(SpriteDataConfigs::Instance()->GetClothesSprite(variant.ClothesType(), variant.id));
            clothes->ClothesSelect(variant, true);
        }
        // All three variants were selected, yet the first one stays stored: later picks of the
        // same kind do not replace it, and the count of dates rises by one per round.
        EXPECT_EQ(ClothesSaveModel::Load().items[variants[0].ClothesType()], variants[0].id);
        EXPECT_EQ(std::ranges::count(clothes->Params().ClothesDates(), true), kind);
    }
    EXPECT_TRUE(clothes->IsComplete());
}

TEST_F(Collections, APresentLiesOnAClosedLetterAndStaysWithItsLevelInItsLanguage)
{
    ClothesController::Instance()->Activate();
    const auto box = ClothesGameBoxController::Instance();
    Levels::LevelItem level;
    level.LevelIndex = 4;
    const Words::WordList words = {u"TEA", u"EAT", u"ATE"};
    // The star marks a closed letter, so the first letter of EAT is the one place where a present
    // can lie. Repeated draws must therefore agree.
    const Words::WordsStatus status = {{u"TEA", u"TEA"}, {u"EAT", u"*AT"}, {u"ATE", u"ATE"}};
    for (int draw = 0; draw < 20; ++draw)
    {
        box->ClearWeeklyPhraseLetterCell();
        ASSERT_TRUE(box->CheckCurrentLetterCell(&level, ELanguage::English, words, status));
        EXPECT_EQ(box->LetterCell()->word, u"EAT");
        EXPECT_EQ(box->LetterCell()->letterId, 0);
    }

    ClothesLetterCellModel opened = *box->LetterCell();
    opened.open = opened.collect = true;
    box->SetWeeklyPhraseLetterCell(opened);
    // The same level and language keep the opened cell, even with an empty status. Another
    // language gets a new, closed one.
    EXPECT_TRUE(box->CheckCurrentLetterCell(&level, ELanguage::English, words, {}));
    EXPECT_TRUE(box->LetterCell()->open);

    EXPECT_TRUE(box->CheckCurrentLetterCell(&level, ELanguage::Russian, words, {}));
    EXPECT_FALSE(box->LetterCell()->open);
    EXPECT_EQ(box->LetterCell()->language, ELanguage::Russian);

    Levels::LevelItem solved;
    solved.LevelIndex = 5;
    // With no closed letter left there is no cell, and the stored record is emptied too.
    EXPECT_FALSE(box->CheckCurrentLetterCell(&solved, ELanguage::Russian, {u"TEA"}, {{u"TEA", u"TEA"}}));
    EXPECT_FALSE(box->LetterCell());
    EXPECT_EQ(PlayerPrefsManager::GetString(EPlayerPrefsKey::clothes_letter_cell, "", EPrefsScope::Global), "");
}

TEST_F(Collections, DamagedRecordsReadAsEmpty)
{
    for (const auto key : {EPlayerPrefsKey::clothes, EPlayerPrefsKey::clothes_dates, EPlayerPrefsKey::stickers})
        PlayerPrefsManager::SetString(key, R"({"items": [)", EPrefsScope::Global);
    EXPECT_EQ(ClothesController::Instance()->CountCollectClothes(), 0);
    EXPECT_TRUE(ClothesController::Instance()->Params().ClothesDates().empty());
    EXPECT_EQ(StickersController::Instance()->GetUncollecteStickers().size(), 6U);
}

TEST_F(Collections, AStickersShareOfTheDrawFollowsWhatThePlayerHolds)
{
    const auto config = StickersDataConfig::Instance();
    config->Stickers = {{EStickersType::cat, 1, 0.8f}, {EStickersType::bee, 1000, 0.2f}};
    // 4000 certain cards make the share steady: at 2/3 the standard deviation is about 0.0075, so
    // the tolerance of 0.03 is four times that.
    config->CardPropabilities.assign(4000, 1);
    const auto stickers = StickersController::Instance();
    const auto shareOf = [&](EStickersType type)
    { return static_cast<double>(std::ranges::count(stickers->GenerateCards(), type)) / 4000; };

    stickers->StickerSelect(EStickersType::cat);
    EXPECT_NEAR(shareOf(EStickersType::cat), 0.8, 0.03);
    stickers->StickerSelect(EStickersType::cat);
    // 2/3 is the share of 0.4 against 0.2, as if the second cat halved its weight of 0.8. After
    // 100 opened cards cat to bee is 1 to 2.
    EXPECT_NEAR(shareOf(EStickersType::cat), 2.0 / 3, 0.03);
    RepeatWhile(
        "opening cards", 1000, [&] { return stickers->Params().OpenCardCount() < 100; },
        [&] { stickers->StickerSelect(EStickersType::bee); });
    EXPECT_NEAR(shareOf(EStickersType::cat), 1.0 / 3, 0.03);
    config->CardPropabilities.assign(4000, 0.25f);
    // With a chance of 0.25 per card, the other three quarters become coins.
    EXPECT_NEAR(shareOf(EStickersType::coins), 0.75, 0.03);
}

TEST_F(Collections, EveryStickerHasItsPictureAndItsReward)
{
    // Ties the configured stickers to the pictures and rewards: adding one without both fails
    // here.
    for (const StickerModel& sticker : StickersDataConfig::Instance()->Stickers)
    {
        EXPECT_TRUE(SpriteDataConfigs::Instance()->GetStickerSprite(sticker.StickerType));
        EXPECT_TRUE(Rewards::BalanceConfigs::Instance()->GetReward(sticker.RewardId, true, true)) << sticker.RewardId;
    }
}

TEST_F(Collections, FramesAreIndexedByPageAndThenByItem)
{
    ComicsConfigs comic;
    ASSERT_TRUE(JsonExtensions::TryPopulateObject(R"({
        "items": [{"page_id": 2, "item_id": 1}, {"page_id": 1, "item_id": 3}, {"page_id": 1, "item_id": 1}],
        "bubbles": [{"page_id": 1, "item_id": 3}, {"page_id": 5, "item_id": 1}]})",
                                                  comic));
    // Sorted, the frames are (1,1), (1,3), (2,1). Index -1 is held to the first and 9 to the last.
    // The bubble of page 5 has no frame, so it adds no page and is not found.
    EXPECT_EQ(comic.PagesCount(), 2);
    EXPECT_EQ(comic.GetComicsItemByIndex(-1)->ItemId, 1);
    EXPECT_EQ(comic.GetComicsItemByIndex(1)->ItemId, 3);
    EXPECT_EQ(comic.GetComicsItemByIndex(9)->PageId, 2);
    EXPECT_EQ(comic.GetBubblesByItem(1, 3).size(), 1U);
    EXPECT_TRUE(comic.GetBubblesByItem(5, 1).empty());
}

TEST_F(Collections, AnIdleQueueSkipsWhatDiedWithItsScene)
{
    IdleQueue<Image> queue;
    const Prefab<Image> letter("Diary/Letter");
    GameObject* page = GameObject::Create("Page");
    Image* survivor = letter.Instantiate();
    queue.Return(queue.Take(letter, page));
    // The page's letter was returned first and dies with the page once the step has run; taking
    // must pass over it and return the survivor instead of making a new one.
    queue.Return(survivor);
    Destroy(page);
    Step();
    EXPECT_EQ(queue.Take(letter, GameObject::Create("NextPage")), survivor);
}
} // namespace
} // namespace VELKO::Story
