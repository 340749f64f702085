/*
 * Plays through the diary and the screens that fill it, checking level cards, garments, stickers
 * and comics against the saved models, the coins and the reported events. Reach puts the player at
 * a level, and Open, Turn, Swipe, Listen and Close then work the diary by taps and drags. Where a
 * test calls Run more than once, the games share one home, so a later one starts from what an
 * earlier one saved. Several scripts alter a shared configuration object and must do so before the
 * screen that reads it opens.
 */
#include "app/player/PlayerDataManager.h"
#include "app/root/ApplicationController.h"
#include "driver/LevelPlay.h"
#include "driver/Sight.h"
#include "levels/managers/LevelsManager.h"
#include "modes/events/SpecialParisModeController.h"
#include "story/clothes/ClothesController.h"
#include "story/clothes/ClothesGameBoxController.h"
#include "story/diary/DiaryUI.h"
#include "story/stickers/StickersController.h"
#include "story/stickers/StickersDataConfig.h"
#include "story/stickers/UIStickersSelectorScreen.h"
#include "support/Journey.h"

#include <nlohmann/json.hpp>

namespace VELKO::Story
{
namespace
{
using namespace App;

class Diary : public Journey
{
protected:
    Diary() { home.SetPref("_gdpr_accept", 1); }

    /// Brings the player to this level in the menu, past all tutorials but those named.
    static void Reach(Driver& game, int location, int level, std::initializer_list<ETutorialStep> left = {})
    {
        // The menu has to be up before the managers are used.
        game.Until("Menu/Play");
        // The steps named in left stay pending, for tests that need the tutorial behind them.
        SkipTutorials(left);
        ApplicationController::SimpleLevelsManager()->OpenLevels(location, level, true, true);
        ApplicationController::SimpleLevelsManager()->Initialize();
    }

    static void Open(Driver& game)
    {
        game.TapWhenReady("OpenDiary");
        // The button only starts the opening; the diary takes taps once CanAction is true. A
        // failed ASSERT leaves this helper alone, not the calling script.
        ASSERT_TRUE(game.StepUntil([] { return DiaryUI::Instance()->CanAction(); }));
        game.Wait(0.2f);
    }

    // Returns only when the tabs have gone, so the caller can open the diary again or use the
    // menu.
    static void Close(Driver& game)
    {
        game.Tap("Tabs/Close");
        game.UntilGone("Diary/Tabs");
    }

    static void Turn(Driver& game, std::string_view button)
    {
        game.Tap(button);
        // Outlasts the turning of a page, so the next look finds the new page at rest.
        game.Wait(1.6f);
    }

    // Negative pixels drag to the left and lead on, positive ones drag to the right and lead back:
    // -200 goes from x 270 to 70.
    static void Swipe(Driver& game, float pixels)
    {
        game.Drag({270, 500}, {270 + pixels, 500});
        game.Wait(1);
    }

    /// Reads a line of one page, and gives its text.
    static std::string Listen(Driver& game)
    {
        // Lets the line type itself out, so the one tap below closes it. The text is read before
        // that tap, while it is still there.
        game.Wait(4);
        const std::string text = game.TextOf("Narrative/Message");
        game.Tap("Narrative/Backdrop");
        game.UntilGone("Narrative/Backdrop");
        return text;
    }

    static void DoubleTap(Driver& game, std::string_view target)
    {
        const GameObject* button = game.Until(target);
        game.Wait(0.5f);
        // The point is worked out once, so the second tap lands there even if the first removed
        // the button. Screen positions count up from the bottom and taps down from the top: at
        // height 960, y 100 is tapped at 860.
        const Vec2 point = Canvas::ScreenPosition(button);
        for (int taps = 0; taps < 2; ++taps)
            game.Tap(Vec2(point.x, game.ScreenSize().y - point.y));
    }

    static int Coins() { return ApplicationController::PlayerDataManager()->CoinsCount(); }
};

TEST_F(Diary, PagesTurnByTabButtonAndDrag)
{
    Run(
        [](Driver& game)
        {
            Reach(game, 2, 30);
            Open(game);
            EXPECT_TRUE(game.CanTap("LocationPage_2/LevelCard_2_30"));
            // The rows are one walk and their order matters: each button is pressed on the page
            // the row above led to, so Next after Clothes must reach 1001.
            const std::pair<const char*, const char*> tabs[] = {
                {"Tabs/Stickers", "StickePagecat"}, {"Tabs/Comics", "ComicsPage_1"}, {"Tabs/Clothes", "ClothesPage"},
                {"Next", "LocationPage_1001"},      {"Tabs/Home", "LocationPage_2"}, {"Next", "LocationPage_3"},
                {"Previous", "LocationPage_2"}};
            for (const auto& [button, page] : tabs)
            {
                Turn(game, button);
                // The page's own Next can be tapped only when that page is showing, which tells it
                // from the others.
                EXPECT_TRUE(game.CanTap(std::string(page) + "/Next")) << button;
            }

            // Starts on page 2. Drags of 40 pixels are too short to turn it; those of 200 turn one
            // page each, to 3, back to 2 and on to 1.
            const std::pair<float, const char*> drags[] = {{-40, "2"}, {40, "2"}, {-200, "3"}, {200, "2"}, {200, "1"}};
            for (const auto& [pixels, page] : drags)
            {
                Swipe(game, pixels);
                EXPECT_EQ(game.TextOf("PageNumber"), page) << pixels;
            }
            EXPECT_FALSE(game.Sees("Previous"));
            // There is no page before the first, so the same drag closes the diary.
            Swipe(game, 200);
            game.UntilGone("Diary/Tabs");
            EXPECT_TRUE(game.Stats().missing.empty());
        });
}

TEST_F(Diary, TheFirstTapOnPlayOnceTheMenuShowsAgainStartsTheLevel)
{
    Run(
        [](Driver& game)
        {
            Reach(game, 1, 6);
            Open(game);
            const std::vector<GameObject*> covers = Sight::Matches("FadeScreen/Cover");
            // The list is checked here because its first entry is used directly below.
            ASSERT_FALSE(covers.empty());
            const Graphic* cover = covers.front()->GetComponent<Graphic>();
            // The centre is kept as a plain point, so a tap can be sent there while the cover
            // still lies over the button.
            const Vec2 play = Sight::RectOf(game.Find("Menu/Play")).Center();
            game.Tap("Tabs/Close");
            // Waits for the dark first. Otherwise the next wait, for less than 0.5, could be met
            // before the fade has begun.
            ASSERT_TRUE(game.StepUntil([&] { return cover->Alpha() > 0.9f; }));

            // A tap while the menu still shows through a dark cover is held back.
            ASSERT_TRUE(game.StepUntil([&] { return cover->Alpha() < 0.5f; }));
            game.Tap(play);
            ASSERT_TRUE(game.StepUntil([&] { return cover->Alpha() <= 0.1f; }, 1));
            // Shows that the earlier tap was dropped and not kept for later.
            EXPECT_EQ(LevelPlay::CurrentLevel(), nullptr);

            // Once the cover is faint the menu looks ready, and its first tap counts.
            game.Tap(play);
            EXPECT_TRUE(game.StepUntil([] { return LevelPlay::CurrentLevel() != nullptr; }, 5));
        });
}

TEST_F(Diary, OnlyTheCurrentCardStartsItsLevel)
{
    Run(
        [](Driver& game)
        {
            Reach(game, 1, 6);
            Open(game);
            // The player stands at level 6, so card 5 is already played, card 7 is still locked,
            // and both answer with a line instead of a level.
            game.Tap("LevelCard_1_5");
            EXPECT_TRUE(Listen(game).starts_with("We have dug up"));
            game.Tap("LevelCard_1_7");
            EXPECT_TRUE(Listen(game).starts_with("Not so fast"));
            // The second tap must do no harm: the level still starts, and it is the right one.
            DoubleTap(game, "LevelCard_1_6");
            ASSERT_TRUE(game.StepUntil([] { return LevelPlay::CurrentLevel() != nullptr; }));
            EXPECT_EQ(LevelPlay::CurrentLevel()->LevelIndexString(), "1_6");
        });
}

TEST_F(Diary, AnEventsOpenCardsExplainThatItsLevelsArePlayedFromTheEventAndItsLockedOnesWhatTheyWaitFor)
{
    Run(
        [](Driver& game)
        {
            Reach(game, 2, 30);
            // Opens the event as far as its level 2, so cards 1 and 2 are open and card 3 is
            // locked.
            ApplicationController::GetLevelManager(Levels::ELocationType::Special_Paris)
                ->OpenLevels(ToInt(Levels::ELocationType::Special_Paris), 2, true, true);
            Open(game);
            // The event has no tab of its own; its page follows the clothes page.
            Turn(game, "Tabs/Clothes");
            Turn(game, "Next");
            // The open levels are played from the event; a locked one has the Chef tell what it waits for.
            const std::pair<const char*, const char*> cards[] = {
                {"LevelCard_1001_1", "Narrative/Narrative_GameInDevelopment_SpecialLevels"},
                {"LevelCard_1001_2", "Narrative/Narrative_GameInDevelopment_SpecialLevels"},
                {"LevelCard_1001_3", "Narrative/Narrative_SpecialLevel_LockedLevel"},
            };
            for (const auto& [card, line] : cards)
            {
                game.TapWhenReady(card);
                EXPECT_EQ(Listen(game), Localization::Get(line)) << card;
            }
            for (const char* card : {"LevelCard_1001_1", "LevelCard_1001_2"})
                EXPECT_FALSE(game.Sees(std::string(card) + "/Score")) << card;
            EXPECT_EQ(LevelPlay::CurrentLevel(), nullptr);
        });
}

TEST_F(Diary, FiftyVisitsLeaveNoTexturesOrObjectsBehind)
{
    options.size = {270, 480};
    Run(
        [this](Driver& game)
        {
            Reach(game, 1, 6);
            const auto visit = [&]
            {
                Open(game);
                Turn(game, "Next");
                // A bare tap with a short wait, not Turn, so the screenshot catches the page while
                // it is still turning.
                game.Tap("Previous");
                game.Wait(0.5f);
                game.Shot(home.Folder() / "turning.png");
                Close(game);
                game.Wait(1);
                return game.Stats();
            };
            // Nothing is uploaded before the first screenshot, which comes late in the first visit.
            visit();
            const Statistics first = visit();
            // With the two visits before and the one after, this makes fifty.
            for (int i = 0; i < 47; ++i)
                visit();
            const Statistics last = visit();
            // Texture memory may shrink but not grow, while the number of objects must match
            // exactly. The comparison starts from the second visit, when first-time loading is
            // over.
            EXPECT_LE(last.textureMb, first.textureMb);
            EXPECT_EQ(last.objects, first.objects);
        });
}

TEST_F(Diary, APresentSurvivesARestartAndItsGarmentShowsInTheDiary)
{
    // Looks the cell up anew at each call and needs a present to be on the level, as the result is
    // dereferenced.
    const auto cell = [] { return *ClothesGameBoxController::Instance()->LetterCell(); };
    Run(
        [&](Driver& game)
        {
            Reach(game, 3, 4, {ETutorialStep::Clothes_GetFirstItem});
            Do(game, "enter");
            game.Until("Present/Box");
        });
    // Read between the two games, so it is what the first one really saved.
    const Json stored = home.Pref("_clothes_letter_cell");
    Run(
        [&](Driver& game)
        {
            Do(game, "enter");
            game.Until("Present/Box");
            EXPECT_EQ(game.Pref("_clothes_letter_cell"), stored);
            // Spelling the word that holds the present's cell wins the present and brings up the
            // cards.
            LevelPlay::Spell(game, cell().word);
            game.Until("ClothesSelector/Crate");
            game.Wait(5);
            game.Tap("Card2");
            DoubleTap(game, "ClothesSelector/Pick");
            game.TapWhenReady("Narrative/Yes");
            game.Until("ClothesPage/Countdown");
            game.Wait(2);
            // The picture carries the number of the card tapped, here 2.
            EXPECT_EQ(game.Find("Outerwear/Picture")->GetComponent<Image>()->GetSprite().Name(), "clothes/outerwear_2");
            EXPECT_EQ(ClothesController::Instance()->CountCollectClothes(), 1);
            // The countdown starts from three hours, and a little of that has passed by now.
            EXPECT_TRUE(game.TextOf("Countdown").starts_with("02:59"));

            // Moves the clock by 10800 seconds, the full three hours, so the countdown ends
            // without a real wait.
            game.MoveClock(3 * 3600);
            game.UntilGone("Countdown");
            Close(game);
            Do(game, "play 1");
            Do(game, "enter");
            game.Until("Present/Box");
        });
}

TEST_F(Diary, AKillOnTheCardsBeforeThePickOffersThemAgainAndThePickEndsThem)
{
    Run(
        [this](Driver& game)
        {
            Reach(game, 3, 4, {ETutorialStep::Clothes_GetFirstItem});
            Do(game, "enter");
            game.Until("Present/Box");
            LevelPlay::Spell(game, ClothesGameBoxController::Instance()->LetterCell()->word);
            game.Until("ClothesSelector/Crate");
            game.Wait(5);
            game.Tap("Card2");
            game.Wait(1);
            // The card is chosen but Pick has not been tapped, so nothing is settled yet.
            Kill();
        });
    Run(
        [](Driver& game)
        {
            // Play must lead back to the cards that are still owed.
            game.TapWhenReady("Menu/Play");
            game.Until("ClothesSelector/Crate");
            game.Wait(5);
            game.Tap("Card2");
            DoubleTap(game, "ClothesSelector/Pick");
            game.TapWhenReady("Narrative/No");
            game.UntilGone("ClothesSelector/Fade");
            // The save holds the chosen card's number as text under its kind of garment.
            EXPECT_EQ(ClothesSaveModel::Load().items[EClothesType::outerwear], "2");
        });
    Run(
        [](Driver& game)
        {
            Do(game, "enter");
            // Once picked, the offer must not return in a third game, and the garment is counted
            // once.
            EXPECT_FALSE(game.Sees("ClothesSelector/Crate"));
            EXPECT_EQ(ClothesController::Instance()->CountCollectClothes(), 1);
        });
}

TEST_F(Diary, TheLastGarmentOpensParis)
{
    home.SetPref("_clothes_enable", 1);
    // Six kinds are owned and only trousers are missing, so one more garment completes the set.
    home.SetPref("_clothes", R"({"items": {"outerwear": "1", "headdress": "1", "jewelry": "1", "footwear": "1",
                                           "handbag": "1", "perfume": "1"}})");
    Run(
        [](Driver& game)
        {
            Reach(game, 3, 4);
            Do(game, "enter");
            game.Until("Present/Box");
            LevelPlay::Spell(game, ClothesGameBoxController::Instance()->LetterCell()->word);
            game.Until("ClothesSelector/Crate");
            game.Wait(5);
            game.Tap("Card3");
            // The third card has to be earned with a video before Pick can be tapped.
            game.TapWhenReady("ClothesSelector/Watch");
            game.TapWhenReady("ClothesSelector/Pick");
            game.UntilGone("ClothesSelector/Fade");
            EXPECT_EQ(ClothesSaveModel::Load().items[EClothesType::trousers], "3");
            EXPECT_TRUE(Modes::SpecialParisModeController::IsAvailable());
        });
}

TEST_F(Diary, ASetWithoutARewardRowStaysUnclaimed)
{
    home.SetPref("_stickers", R"({"items": {"cat": 6}})");
    Run(
        [](Driver& game)
        {
            Reach(game, 1, 6);
            // Gives the full cat set a reward id without a matching row. It is done before the
            // diary opens, so the page works with it.
            StickersDataConfig::Instance()->Stickers.front().RewardId = "unknown";
            Open(game);
            Turn(game, "Tabs/Stickers");
            game.Tap("StickePagecat/Claim");
            EXPECT_FALSE(StickersController::Instance()->ClaimedRewardForSticker(EStickersType::cat));
            // The failed claim must also be reported in the log, not passed over in silence.
            EXPECT_FALSE(game.Stats().errors.empty());
        });
}

TEST_F(Diary, AStickerIsPickedOnceAfterALevelAndAFullSetPaysOnce)
{
    // One sticker short of the full set of six.
    home.SetPref("_stickers", R"({"items": {"cat": 5}})");
    Run(
        [](Driver& game)
        {
            Reach(game, 2, 13);
            const auto config = StickersDataConfig::Instance();
            // Leaves cat as the only set, so the card drawn is certain to be a cat sticker.
            config->Stickers.resize(1);
            config->CardPropabilities = {1, 1, 1};
            Do(game, "enter");
            // The unsolved words are asked for again after each one, so the loop always works from
            // the present state of the level.
            for (auto words = LevelPlay::UnsolvedWords(); !words.empty(); words = LevelPlay::UnsolvedWords())
            {
                Do(game, "enter");
                LevelPlay::Spell(game, words.front());
                game.Wait(2);
            }
            game.TapWhenReady("LevelEnd/Sticker");
            game.TapWhenReady("StickersSelector/Watch");
            DoubleTap(game, "StickersSelector/Pick");
            game.TapWhenReady("StickersSelector/Continue");
            game.UntilGone("StickersSelector/Fade");
            // The double tap on Pick may count only once: 5 becomes 6, not 7.
            EXPECT_EQ(StickersSaveModel::Load().GetStickerCount(EStickersType::cat), 6);
        });
    Run(
        [](Driver& game)
        {
            Open(game);
            Turn(game, "Tabs/Stickers");
            const int coins = Coins();
            DoubleTap(game, "StickePagecat/Claim");
            // The double tap on Claim must pay 40 coins once; 80 more would mean it paid twice.
            EXPECT_EQ(Coins(), coins + 40);
            Close(game);
            Open(game);
            Turn(game, "Tabs/Stickers");
            EXPECT_TRUE(game.Sees("StickePagebee"));
        });
}

TEST_F(Diary, TheStickerScreenPaysForAnEmptyHandAndGoesOnOnce)
{
    Run(
        [](Driver& game)
        {
            Reach(game, 2, 13);
            Do(game, "enter");
            // With no sets left there is no sticker to give, and the pick pays coins instead.
            StickersDataConfig::Instance()->Stickers.clear();
            int calls = 0;
            const int coins = Coins();
            UIStickersSelectorScreen::Instance()->Show([&] { ++calls; });
            game.TapWhenReady("StickersSelector/Watch");
            DoubleTap(game, "StickersSelector/Pick");
            EXPECT_EQ(Coins(), coins + StickersController::CoinsCardReward);
            // After the pick another card must not bring back the offer of a video.
            game.Tap("Card1");
            EXPECT_FALSE(game.Sees("StickersSelector/Watch"));
            DoubleTap(game, "StickersSelector/Continue");
            game.Wait(1);
            // Continue was tapped twice, but the caller may go on only once.
            EXPECT_EQ(calls, 1);
        });
}

TEST_F(Diary, AStickerVideoThatFailsToShowIsReportedAsAFailureAndOneThatShowsInTurn)
{
    // Set before the game starts, so the first rewarded video fails to show.
    home.SetBehaviour(R"({"ads": {"show_rewarded": {"fail": true}}})");
    Run(
        [this](Driver& game)
        {
            Reach(game, 2, 13);
            Do(game, "enter");
            UIStickersSelectorScreen::Instance()->Show(nullptr);
            game.TapWhenReady("StickersSelector/Watch");
            game.Wait(3);
            EXPECT_FALSE(game.Sees("StickersSelector/Pick"));

            // Lifts the failure while the game runs, so the second try on the same screen
            // succeeds.
            home.SetBehaviour("{}");
            game.Wait(5);
            game.TapWhenReady("StickersSelector/Watch");
            game.Until("StickersSelector/Pick", 10);
        });
    std::vector<std::string> reported;
    // Keeps only the events about the video, so others in between do not disturb the order.
    for (const std::string& event : home.Events("AppMetrica"))
        if (event.starts_with("Rewarded") || event == "StickerShowAds")
            reported.push_back(event);
    // The failed try leaves just the first event. StickerShowAds belongs to the second try and
    // comes between shown and complete.
    EXPECT_THAT(reported,
                testing::ElementsAre("RewardedShowFailed", "RewardedShown", "StickerShowAds", "RewardedComplete"));
}

TEST_F(Diary, OpenedChestsUnlockFramesWhoseBubblesShowOnATap)
{
    home.SetPref("en_keys_and_chests_completed_tasks", R"(["keys_1", "keys_2", "keys_3", "keys_4"])");
    Run(
        [](Driver& game)
        {
            // Both comics steps are left pending, since the spoken line and the pointing hand
            // below come from them.
            Reach(game, 2, 9, {ETutorialStep::Comics_Page_Narrative, ETutorialStep::Comics_Page_Action});
            Open(game);
            Turn(game, "Tabs/Comics");
            Listen(game);
            game.Until("Finger/Hand");
            Turn(game, "Frame_1/Read");
            EXPECT_TRUE(game.TextOf("Bubbles").starts_with("Odd. My silver spoon"));
            // Reading a frame fulfils the hint, so the hand goes away.
            EXPECT_FALSE(game.Sees("Finger/Hand"));
            Turn(game, "Frame_3/Read");
            EXPECT_TRUE(game.TextOf("Bubbles").starts_with("Me, a thief?"));
            // A second tap on the same frame hides its bubbles again.
            Turn(game, "Frame_3/Read");
            EXPECT_FALSE(game.Sees("Bubbles/Words"));

            Turn(game, "Next");
            // The four completed tasks reach as far as the first frame of the second page; the
            // next frame still shows its key.
            EXPECT_TRUE(game.CanTap("ComicsPage_2/Frame_1/Read"));
            EXPECT_TRUE(game.Sees("ComicsPage_2/Frame_2/Key"));
            Turn(game, "Next");
            EXPECT_TRUE(game.Sees("StickePagecat"));
        });
}
} // namespace
} // namespace VELKO::Story
