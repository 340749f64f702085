#include "app/localization/LocalizationManager.h"
#include "app/player/PlayerDataManager.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "app/root/ApplicationController.h"
#include "board/grid/UIBaseWordsGrid.h"
#include "board/grid/UILetterCell.h"
#include "board/hints/CasperHintManager.h"
#include "board/hints/UIHintNextLetterButton.h"
#include "board/inventory/InventoryController.h"
#include "driver/Autoplay.h"
#include "driver/Command.h"
#include "driver/Layout.h"
#include "driver/LevelPlay.h"
#include "driver/RulePlay.h"
#include "driver/Sight.h"
#include "foundation/state/GameStateController.h"
#include "levels/managers/LevelsManager.h"
#include "levels/model/LocationItem.h"
#include "levels/screen/CurrentPlay.h"
#include "modes/lives/SpecialModeLivesController.h"
#include "monetization/offers/UISpecialOffer1Screen.h"
#include "monetization/offers/UISpecialOfferStarterKitScreen.h"
#include "puzzle/controller/SelectorLettersController.h"
#include "screens/menu/MenuUIManager.h"
#include "story/diary/DiaryUI.h"
#include "story/stickers/UIStickersSelectorScreen.h"
#include "support/Bounded.h"
#include "support/Journey.h"

#include <fstream>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace VELKO
{
namespace
{
using namespace App;

/// Checks what shows now; with TALLOWFERN_LAYOUT_SHOTS set to a folder, also draws it there to be looked at.
void ExpectFits(Driver& game, std::string_view moment)
{
    const Json ui = Command::Run(game, "ui");
    EXPECT_THAT(LayoutFaults(ui, game.ScreenSize()), testing::IsEmpty()) << moment;
    if (const char* folder = std::getenv("TALLOWFERN_LAYOUT_SHOTS"))
    {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = fmt::format("{}-{}", test->name(), moment);
        std::ranges::replace(name, '/', '-');
        game.Shot(std::filesystem::path(folder) / (name + ".png"));
        std::ofstream(std::filesystem::path(folder) / (name + ".json")) << ui.dump(1);
    }
}

/// Things that the layout checks cannot see, such as empty cells, must not touch either.
void ExpectApart(Driver& game, std::string_view one, std::string_view other)
{
    const Rect both = Sight::RectOf(game.Until(one)).Intersection(Sight::RectOf(game.Until(other)));
    EXPECT_TRUE(both.size.x <= 0 || both.size.y <= 0) << one << " touches " << other;
}

/// The letters of a text, rather than its box, must keep this many pixels from the thing.
void ExpectTextApart(Driver& game, std::string_view text, const GameObject* thing, float gap = 0)
{
    const std::vector<Sight::ShownText> shown = Sight::TextsBelow(game.Until(text));
    ASSERT_FALSE(shown.empty()) << text;
    const Rect rect = Sight::RectOf(thing);
    const Rect both = shown.front().rect.Intersection({rect.position - gap, rect.size + 2 * gap});
    EXPECT_TRUE(both.size.x <= 0 || both.size.y <= 0) << text << " touches " << thing->Path();
}

/// The board's cells, which the layout check does not see: each whole in the window and none over another.
void ExpectCellsFit(Driver& game, std::string_view moment)
{
    const Board::UIBaseWordsGrid* grid = Words::SelectorLettersController::Instance()->CurrentWordsGrid();
    ASSERT_NE(grid, nullptr) << moment;
    constexpr float Slack = 1;
    const Vec2 window = game.ScreenSize();
    std::set<const GameObject*> seen;
    std::vector<Rect> placed;
    for (const auto& [word, cells] : grid->CurrentWords())
        for (const Board::UILetterCell* cell : cells)
        {
            if (!seen.insert(cell->Owner()).second || !Sight::IsVisible(cell->Owner()))
                continue;
            const Rect rect = Sight::RectOf(cell->Owner());
            const bool inside = rect.Min().x >= -Slack && rect.Min().y >= -Slack && rect.Max().x <= window.x + Slack &&
                                rect.Max().y <= window.y + Slack;
            EXPECT_TRUE(inside) << moment << ": a cell of " << ToUtf8(word) << " is cut by the window";
            for (const Rect& other : placed)
            {
                const Rect both = rect.Intersection(other);
                EXPECT_FALSE(both.size.x > Slack && both.size.y > Slack)
                    << moment << ": a cell of " << ToUtf8(word) << " lies over another";
            }
            placed.push_back(rect);
        }
}

const Vec2Int Sizes[] = {{540, 960}, {540, 1260}, {768, 1024}};

/// The size after this one in the list, as a player drags the window's border.
Vec2Int NextSize(Vec2 size)
{
    const auto at = std::ranges::find(Sizes, Vec2Int(size));
    return at == std::end(Sizes) || at + 1 == std::end(Sizes) ? Sizes[0] : *(at + 1);
}

/// The window takes each of the other sizes in turn, then its first one again; what shows must fit at each.
void ResizeAround(Driver& game, std::string_view moment, void (*alsoExpect)(Driver&, std::string_view) = nullptr)
{
    for (std::size_t step = 0; step < std::size(Sizes); ++step)
    {
        const Vec2Int size = NextSize(game.ScreenSize());
        game.Resize(size);
        game.Wait(0.5f);
        const std::string at = fmt::format("{}-{}x{}", moment, size.x, size.y);
        ExpectFits(game, at);
        if (alsoExpect)
            alsoExpect(game, at);
    }
}

PlayerDataManager& Player()
{
    return *ApplicationController::PlayerDataManager();
}

/// Makes this level of the first location the one that Play opens, with no tutorial step left to take.
Levels::LevelItem& SkipTo(Driver& game, int location, int levelIndex)
{
    game.StepUntil([] { return ApplicationController::SimpleLevelsManager() != nullptr; });
    Journey::SkipTutorials();
    Levels::LevelsManager& story = *ApplicationController::SimpleLevelsManager();
    story.OpenLevels(location, levelIndex, true, true);
    return *story.GetFirstGameLevelItem()->LevelLocation()->GetLevelItemByIndex(levelIndex);
}

/// A level whose crossword reaches the top and the bottom of its area, with words known in every language.
Levels::LevelItem& SetUpLevel(Driver& game)
{
    Levels::LevelItem& level = SkipTo(game, 1, 5);
    level.Letters = u"ACHRT";
    level.Words = {u"CAR", u"HAT", u"CAT", u"ARCH", u"CHART", u"TRACH"};
    level.ExtraWords = {u"RAT", u"ART", u"TAR", u"ACT", u"ARC", u"CART"};
    level.Seed.reset();
    return level;
}

void EnterLevel(Driver& game)
{
    SetUpLevel(game);
    Autoplay::Enter(game);
}

/// Level 1_5 with coins to spare and both offers running.
void EnterLevelWithBothOffers(Driver& game)
{
    SkipTo(game, 1, 5);
    game.Until("Menu/Play");
    Player().ChangeCoinsCount(1000, true, false, ERewardsReason::NONE);
    Shop::UISpecialOffer1Screen::Activate();
    Shop::UISpecialOfferStarterKitScreen::Activate();
    EnterLevel(game);
}

void WaitForTheTopBand(Driver& game)
{
    game.Until("SpecialOfferTimer/Open");
    game.Until("StarterKitTimer/Open");
    game.Wait(2);
}

/// The top band with both offers running, the helper waiting and then at work, and the lines under the grid.
void Level(Driver& game)
{
    EnterLevelWithBothOffers(game);
    WaitForTheTopBand(game);
    ExpectFits(game, "offers");
    LevelPlay::Spell(game, u"HAT");
    game.Wait(1.5f);
    LevelPlay::Spell(game, u"CAT");
    game.Until("EasyMode/RunPanel");
    game.Wait(1);
    ExpectApart(game, "EasyMode/RunPanel", "SpecialOfferTimer/Open");
    ExpectFits(game, "run");

    Board::CasperHintManager::AddCasperHint(60);
    game.Until("Helper/Wake");
    LevelPlay::Spell(game, u"CA");
    game.Wait(0.5f);
    ExpectFits(game, "message");
    game.TapWhenReady("Helper/Wake");
    game.Wait(1);
    LevelPlay::Spell(game, u"CAR");
    game.Wait(1);
    LevelPlay::Spell(game, u"CAR");
    game.Wait(0.5f);
    ExpectFits(game, "helper");
}

/// Seconds of rest before the shop's tip comes, in the screens that show it.
constexpr int BubbleDelay = 4;

/// The shop's tip under the coins, which comes when the player rests.
void ShopBubble(Driver& game)
{
    SkipTo(game, 1, 5);
    game.Until("Menu/Play");
    Player().ChangeCoinsCount(1000, true, false, ERewardsReason::NONE);
    EnterLevel(game);
    game.Until("TopBar/ChestsBubble");
    game.Wait(1);
    ExpectFits(game, "bubble");
    ExpectApart(game, "TopBar/ChestsBubble", "GridArea");
}

void OpenTheEvent(const TestHome& home)
{
    home.SetPref("_special_mode_active", 1);
}

/// An event level whose rule panel lies across the band above the board, where the shop's tip has no room.
void ScoreBubble(Driver& game)
{
    game.Until("Menu/Play");
    game.Wait(1);
    Journey::SkipTutorials();
    Player().ChangeCoinsCount(1000, true, false, ERewardsReason::NONE);
    Levels::LevelItem& level =
        *ApplicationController::GetLevelManager(Levels::ELocationType::Special_Paris)->GetFirstGameLevelItem();
    level.TableStyle = Levels::ELevelType::SpecialScore;
    level.Params = {"9", "999"};
    // Two long words, whose rows the width of the window decides.
    level.Letters = u"ACHRT";
    level.Words = {u"CHART", u"TRACH"};
    level.ExtraWords = {u"CART"};
    level.Seed.reset();
    Screens::MenuUIManager::PlaySpecialParisLevel();
    game.UntilGone("Menu/Play");
    Autoplay::Enter(game);
    constexpr float Rest = 8;
    EXPECT_FALSE(game.StepUntil([&] { return game.Sees("TopBar/ChestsBubble"); }, Rest))
        << "the tip comes over the rule's panel";
    ExpectFits(game, "rest");
    LevelPlay::Spell(game, u"CHART");
    game.Wait(1.5f);
    ResizeAround(game, "word", ExpectCellsFit);
}

/// Everything that comes into the band above the grid: the level number, both offers' countdowns, the run of words
/// and the shop's tip, which comes when the player rests. Its right side holds one of the last three at a time: the
/// run first, then the tip, then the kit's countdown.
void Band(Driver& game)
{
    EnterLevelWithBothOffers(game);
    game.Until("TopBar/ChestsBubble");
    game.Wait(1);
    ExpectFits(game, "tip");
    EXPECT_TRUE(game.Sees("SpecialOfferTimer/Open"));
    EXPECT_FALSE(game.Sees("StarterKitTimer/Open")) << "the kit's countdown makes way for the tip";
    game.UntilGone("TopBar/ChestsBubble");
    game.Until("StarterKitTimer/Open");
    game.Wait(1);
    ExpectFits(game, "kit");

    LevelPlay::Spell(game, u"HAT");
    game.Until("TopBar/ChestsBubble");
    LevelPlay::Spell(game, u"CAT");
    game.Until("EasyMode/RunPanel");
    game.Wait(1);
    ExpectFits(game, "run");
    ExpectApart(game, "EasyMode/RunPanel/Icon", "SpecialOfferTimer/Open");
    EXPECT_FALSE(game.Sees("TopBar/ChestsBubble")) << "the tip makes way for the run of words";
    game.Wait(BubbleDelay + 2);
    ExpectFits(game, "rest");
    EXPECT_FALSE(game.Sees("TopBar/ChestsBubble")) << "the tip waits while the run shows";
    EXPECT_TRUE(game.Sees("LevelNumber"));
}

/// The discount on the next letter, and the mode that picks a cell.
void Hints(Driver& game)
{
    SkipTo(game, 1, 5);
    game.Until("Menu/Play");
    Player().ChangeCoinsCount(100, true, false, ERewardsReason::NONE);
    EnterLevel(game);
    // A day's discount has the widest countdown.
    PlayerPrefsManager::SetInt(EPlayerPrefsKey::hint_next_letter_discount_seconds, 24 * 60 * 60, EPrefsScope::Global);
    game.TapWhenReady("NextLetter/Button");
    game.Until("NextLetter/Discount");
    game.Wait(1);
    ExpectApart(game, "NextLetter/Discount", "ToLocation/Button");
    ExpectFits(game, "discount");

    Board::InventoryController::Instance()->Increment(EInventoryItem::LETTER_SELECT, 2);
    game.TapWhenReady("PickLetter/Button");
    game.Wait(1.5f);
    ExpectApart(game, "CancelPick/Prompt", "GridArea");
    ExpectFits(game, "pick");
}

void ReadDialogue(Driver& game)
{
    const auto inDialogue = [] { return static_cast<bool>(GameStateController::Instance()->InNarrative); };
    for (int taps = 0; taps < 40 && game.StepUntil(inDialogue, 2); ++taps)
    {
        game.Tap(game.ScreenSize() / 2.0f);
        game.Wait(0.7f);
    }
}

/// The way to the room over the crossword on screen: the line, where it shows, clear of every cell, and the hand clear
/// of its letters all through the hand's pass.
void ExpectSwipeTutorialClear(Driver& game, std::string_view moment)
{
    game.Until("SwipeFinger/Tip/Hand");
    game.Wait(1);
    ExpectFits(game, moment);
    const GameObject* line = game.Find("SwipeFinger/Say");
    if (!line)
        return;
    const auto grid = Words::SelectorLettersController::Instance()->CurrentWordsGrid();
    for (const Board::UILetterCell* cell : grid->Owner()->GetComponentsInChildren<Board::UILetterCell>())
    {
        const Rect both = Sight::RectOf(line).Intersection(Sight::RectOf(cell->Owner()));
        EXPECT_TRUE(both.size.x <= 0 || both.size.y <= 0) << moment << ": the line touches " << cell->Owner()->Path();
    }
    const Rect letters = Sight::TextsBelow(game.Until("SwipeFinger/Say/Label")).front().rect;
    bool touched = false;
    constexpr int Frames = 3 * 60;
    for (int frame = 0; frame < Frames && !touched; ++frame)
    {
        if (const GameObject* hand = game.Find("SwipeFinger/Tip/Hand"))
        {
            const Rect both = letters.Intersection(Sight::RectOf(hand));
            touched = both.size.x > 0 && both.size.y > 0;
        }
        game.Step();
    }
    EXPECT_FALSE(touched) << moment << ": the hand passes over the line";
}

void ReachTheWayToTheRoom(Driver& game)
{
    Journey::Do(game, "play 1");
    game.Wait(2);
    game.TapWhenReady("Continue");
    ASSERT_TRUE(game.StepUntil([] { return static_cast<bool>(GameStateController::Instance()->InNarrative); }));
    ReadDialogue(game);
}

/// The second level's way to the room: a hand that swipes up, and a line that says so.
void SwipeTutorial(Driver& game)
{
    ReachTheWayToTheRoom(game);
    game.Until("SwipeFinger/Say");
    ExpectSwipeTutorialClear(game, "caption");
    EXPECT_TRUE(game.Sees("SwipeFinger/Say")) << "the second level's crossword leaves room for the line";
}

/// A player who plays on without going to the room meets the way to it again, over the larger crosswords of the
/// next levels.
void SwipeTutorialLater(Driver& game)
{
    ReachTheWayToTheRoom(game);
    constexpr int FourthLevel = 4;
    RepeatWhile(
        "playing on to the fourth level", FourthLevel,
        [] { return LevelPlay::CurrentLevel()->LevelIndex < FourthLevel; },
        [&game]
        {
            Journey::SpellAllAndContinue(game);
            ReadDialogue(game);
            ASSERT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));
        });
    ExpectSwipeTutorialClear(game, "larger");
}

/// A chest's prizes as they come, and again once doubled.
void ExpectPrizesFit(Driver& game)
{
    game.Until("ChestOpen/Double");
    game.Wait(5);
    ExpectFits(game, "prizes");
    game.TapWhenReady("ChestOpen/Double");
    game.UntilGone("ChestOpen/Double");
    game.Until("ChestOpen/Prizes");
    game.Wait(0.3f);
    ExpectFits(game, "doubled");
    game.Wait(1.5f);
    ExpectFits(game, "settled");
}

/// The kitchen with its first chest full of keys.
void FullChest(Driver& game)
{
    game.Until("Menu/Play");
    game.Wait(2);
    Journey::SkipTutorials();
    Journey::Do(game, "enter");
    game.Drag(game.ScreenSize() * Vec2(0.5f, 0.4f), game.ScreenSize() * Vec2(0.5f, 0.15f));
    game.Until("Renovate");
    ReadDialogue(game);
    Player().ChangeScoreCount(60, true);
    for (int keys = 0; keys < 4; ++keys)
    {
        game.TapWhenReady("Renovate");
        game.TapWhenReady(
            fmt::format("Upgrades/{}/Buy", Levels::CurrentPlay::Location()->UpgradesItem()->GetItemWithMinPrice()));
        game.Wait(3);
        ReadDialogue(game);
    }
    game.Until("KeysPanel/Ready");
    game.Wait(1);
    ExpectFits(game, "full");

    game.TapWhenReady("OpenChest");
    ExpectPrizesFit(game);
}

void Turn(Driver& game, std::string_view button)
{
    ASSERT_TRUE(game.StepUntil([] { return Story::DiaryUI::Instance()->CanAction(); }));
    game.TapWhenReady(button);
    game.Wait(1.6f);
}

void FillTheDiary(const TestHome& home)
{
    home.SetPref("_stickers", R"({"items": {"cat": 6}})");
    for (const char* language : {"en", "ru", "es"})
        home.SetPref(fmt::format("{}_keys_and_chests_completed_tasks", language), R"(["keys_1", "keys_2"])");
}

/// The pages of the diary: a location's level cards, comics with locked frames, a full sticker set, an event.
void Diary(Driver& game)
{
    game.Until("Menu/Play");
    Journey::SkipTutorials();
    ApplicationController::SimpleLevelsManager()->OpenLevels(2, 9, true, true);
    ApplicationController::SimpleLevelsManager()->Initialize();
    game.TapWhenReady("OpenDiary");
    ASSERT_TRUE(game.StepUntil([] { return Story::DiaryUI::Instance()->CanAction(); }));
    game.Wait(0.5f);
    ExpectFits(game, "location");
    for (const GameObject* letter : game.Until("LevelCard_2_9/Letters")->Children())
        ExpectTextApart(game, "LevelCard_2_9/Number", letter);
    Turn(game, "Tabs/Comics");
    ExpectFits(game, "comics");
    Turn(game, "Tabs/Stickers");
    game.Until("StickePagecat/Claim");
    ExpectFits(game, "stickers");
    Turn(game, "Tabs/Clothes");
    ExpectFits(game, "clothes");
    Turn(game, "Next");
    ExpectFits(game, "event");
}

/// The sticker cards that a level's end offers, face down, and one turned over by a video.
void StickerCards(Driver& game)
{
    game.Until("Menu/Play");
    Journey::SkipTutorials();
    ApplicationController::SimpleLevelsManager()->OpenLevels(2, 13, true, true);
    Journey::Do(game, "enter");
    Story::UIStickersSelectorScreen::Instance()->Show({});
    game.Until("StickersSelector/Watch");
    game.Wait(2);
    ExpectFits(game, "cards");
    constexpr float IconGap = 5;
    ExpectTextApart(game, "StickersSelector/Watch/Face/Label", game.Until("StickersSelector/Watch/Face/Icon"), IconGap);

    game.TapWhenReady("StickersSelector/Watch");
    game.Until("StickersSelector/Pick", 40);
    game.Wait(1.5f);
    ExpectFits(game, "turned");
}

/// The chest of extra words: its prizes, the same doubled after a video, and the chest once emptied.
void ExtraWordsChest(Driver& game)
{
    EnterLevel(game);
    for (const char16_t* word : {u"RAT", u"ART", u"TAR", u"ACT", u"ARC"})
    {
        ASSERT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));
        LevelPlay::Spell(game, word);
        game.Wait(1.5f);
    }
    game.Until("ExtraWords/Waiting", 3);
    game.TapWhenReady("ExtraWords/Button");
    game.Wait(2.5f);
    if (game.CanTap("ExtraWordsScreen/Dots/Left"))
        game.Tap("ExtraWordsScreen/Dots/Left");
    game.TapWhenReady("ExtraWordsScreen/Claim");
    ExpectPrizesFit(game);
    game.StepUntil([&] { return game.CanTap("ExtraWordsScreen/Close"); });
    game.Wait(2);
    ExpectFits(game, "emptied");
    EXPECT_EQ(game.TextOf("ChestPage/Count"), "0/10");
    EXPECT_FALSE(game.Sees("ChestPage/Chest/Heap")) << "an emptied chest holds no coins";
}

/// The intro names a level over its number, so the name itself must carry no number.
void ExpectOneNumber(Driver& game, std::string_view number)
{
    game.Until("LevelIntro/Number");
    game.Wait(0.6f);
    EXPECT_EQ(game.TextOf("LevelIntro/Number"), number);
    const std::string name = game.TextOf("LevelIntro/Name");
    EXPECT_FALSE(std::ranges::any_of(name, [](char c) { return c >= '0' && c <= '9'; })) << name;
}

/// The intro of a story level.
void StoryIntro(Driver& game)
{
    SkipTo(game, 2, 7);
    game.TapWhenReady("Menu/Play");
    ExpectOneNumber(game, "2-7");
    ExpectFits(game, "intro");
}

/// The intro of the first level of Paris.
void EventIntro(Driver& game)
{
    SkipTo(game, 1, 5);
    game.Until("Menu/Play");
    game.Wait(1);
    Screens::MenuUIManager::PlaySpecialParisLevel();
    ASSERT_TRUE(game.StepUntil(
        [&]
        {
            if (game.CanTap("Narrative/Backdrop"))
                game.Tap("Narrative/Backdrop");
            return game.Sees("LevelIntro/Number");
        }));
    ExpectOneNumber(game, "1");
    ExpectFits(game, "intro");
}

/// A location's first visit: its intro names it, and only then does its opening dialogue begin.
void LocationIntro(Driver& game)
{
    game.StepUntil([] { return ApplicationController::SimpleLevelsManager() != nullptr; });
    const auto opening = static_cast<ETutorialStep>(ToInt(ETutorialStep::FirstKitchenNarrative) + 1);
    Journey::SkipTutorials({opening});
    ApplicationController::SimpleLevelsManager()->OpenLevels(2, 1, true, true);
    game.TapWhenReady("Menu/Play");
    game.Until("LevelIntro/Name");
    game.Wait(0.6f);
    ExpectFits(game, "intro");
    bool together = false;
    const auto talks = [] { return static_cast<bool>(GameStateController::Instance()->InNarrative); };
    ASSERT_TRUE(game.StepUntil(
        [&]
        {
            together = together || (talks() && game.Sees("LevelIntro/Name"));
            return talks();
        },
        20))
        << "the opening dialogue";
    EXPECT_FALSE(together) << "the dialogue began while the intro still named the location";
    game.Wait(2);
    ExpectFits(game, "dialogue");
    // Behind the dialogue's backdrop the layout check leaves the room alone, but the box's lower edge is in sight.
    if (const GameObject* renovate = game.Find("Renovate"))
    {
        const Rect both = Sight::RectOf(renovate).Intersection(Sight::RectOf(game.Until("Seat/Bubble")));
        EXPECT_TRUE(both.size.x <= 0 || both.size.y <= 0) << "Renovate sticks out from under the dialogue's box";
    }
}

/// The settings in a level, and the question that a change of language asks.
void Settings(Driver& game)
{
    EnterLevel(game);
    game.TapWhenReady("TopBar/OpenSettings");
    game.Wait(1);
    ExpectFits(game, "settings");
    const bool spanish = LocalizationManager::CurrentLanguageCodeString() == "es";
    game.TapWhenReady(spanish ? "Settings/Russian" : "Settings/Spanish");
    game.Until("LoseProgress/Cancel");
    game.Wait(1);
    ExpectFits(game, "question");
}

/// The lucky wheel that a won level brings, before and after a spin.
void Wheel(Driver& game)
{
    SkipTo(game, 1, 5);
    Autoplay::Enter(game);
    Journey::SpellAllAndContinue(game);
    game.Until("LuckyWheel/Spin");
    game.Wait(1.5f);
    ExpectFits(game, "wheel");
    game.TapWhenReady("LuckyWheel/Spin");
    game.Until("CoinsWon/Prize", 20);
    game.UntilGone("CoinsWon/Prize", 5);
    game.Wait(3);
    ExpectFits(game, "won");
}

/// The question of consent that a first start asks, with the way to the privacy policy.
void Consent(Driver& game)
{
    game.Until("Consent/AboveBanner/Panel/Privacy");
    game.Wait(1.5f);
    ExpectFits(game, "consent");
}

void RefuseConsent(const TestHome& home)
{
    home.SetPref("_gdpr_accept", 0);
}

/// The first hint's tip in level 1-3, as it speaks of the button on screen.
void HintTip(Driver& game, int coins)
{
    game.StepUntil([] { return ApplicationController::SimpleLevelsManager() != nullptr; });
    Journey::SkipTutorials();
    ApplicationController::SimpleLevelsManager()->OpenLevels(1, 3, true, true);
    Board::UIHintNextLetterButton::SetUsedForceTutorial(false);
    game.Until("Menu/Play");
    Player().ChangeCoinsCount(coins - Player().CoinsCount(), true, false, ERewardsReason::NONE);
    game.TapWhenReady("Menu/Play");
    game.Until("Tip/Message", 10);
    game.Wait(3);
    ExpectFits(game, coins > 0 ? "bulb" : "video");
}

void HintTipWithCoins(Driver& game)
{
    HintTip(game, 500);
}

void HintTipWithoutCoins(Driver& game)
{
    HintTip(game, 0);
}

/// The line that explains the counter of words in a row as it first opens.
void RunTip(Driver& game)
{
    EnterLevel(game);
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::ETutorialStep, "Level_Words_Combo_For_Easy", false,
                                EPrefsScope::Global);
    for (const char16_t* word : {u"CAR", u"HAT"})
    {
        ASSERT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));
        LevelPlay::Spell(game, word);
        game.Wait(1);
    }
    game.Until("Narrative/Message", 8);
    game.Wait(4);
    ExpectFits(game, "tip");
}

/// The pages of the shop that a story level opens.
void Shop(Driver& game)
{
    SkipTo(game, 1, 5);
    game.Until("Menu/Play");
    Player().ChangeCoinsCount(1000, true, false, ERewardsReason::NONE);
    EnterLevel(game);
    game.TapWhenReady("TopBar/Coins");
    game.Until("Shop/Close");
    game.Wait(1);
    for (const char* page : {"coins", "boosters", "chests"})
    {
        ExpectFits(game, page);
        game.TapWhenReady("Shop/Dots/Right");
        game.Wait(1);
    }
}

/// The toast that a tap on the shop's video countdown brings, over the shop's coins.
void ShopToast(Driver& game)
{
    SkipTo(game, 1, 5);
    EnterLevel(game);
    game.TapWhenReady("TopBar/Coins");
    game.TapWhenReady("Shop/Video/Watch");
    game.Until("Shop/Video/Wait", 10);
    game.Wait(1);
    game.Tap("Shop/Video/Wait");
    game.Until("Toast/Card/Label");
    game.Wait(0.5f);
    ExpectFits(game, "toast");
}

/// Plays an event level to its loss.
void LoseAnEventLevel(Driver& game)
{
    game.Until("Menu/Play");
    game.Wait(1);
    Journey::SkipTutorials();
    Levels::LevelItem& level =
        *ApplicationController::GetLevelManager(Levels::ELocationType::Special_Paris)->GetFirstGameLevelItem();
    level.TableStyle = Levels::ELevelType::SpecialFood;
    level.Params = {"3", "1", "LION"};
    Screens::MenuUIManager::PlaySpecialParisLevel();
    game.UntilGone("Menu/Play");
    Autoplay::Enter(game);
    const auto playing = [] { return Words::SelectorLettersController::Instance()->IsGame(); };
    for (int words = 0; words < 40 && playing(); ++words)
    {
        LevelPlay::Spell(game, RulePlay::WordsByMerit().back());
        game.Wait(0.5f);
        game.StepUntil([&] { return LevelPlay::AcceptsInput() || !playing(); }, 60);
    }
    game.Until("LevelFailed/GetLives");
    game.Wait(2);
}

/// An event level lost with its last life, the screen that counts down to the next, the same once it came, and
/// without a promise once the refill has stopped.
void LevelFailed(Driver& game)
{
    using Lives = Modes::SpecialModeLivesController;
    LoseAnEventLevel(game);
    ExpectFits(game, "nolives");
    game.MoveClock(static_cast<float>(Lives::LivesTimeOut()));
    game.Until("LevelFailed/Restart", 5);
    game.Wait(2);
    ExpectFits(game, "retry");

    Lives::DecLife();
    game.Link("https://tallowfern.invalid/?type=SET_CAMPAIGN&value=nolives");
    game.MoveClock(static_cast<float>(Lives::LivesTimeOut()));
    game.Until("LevelFailed/GetLives", 5);
    game.Wait(2);
    ASSERT_FALSE(game.Sees("LevelFailed/NextLife"));
    ExpectFits(game, "outoflives");
}

/// The shop's page of lives, which the lost event level opens.
void LivesShop(Driver& game)
{
    LoseAnEventLevel(game);
    game.TapWhenReady("LevelFailed/GetLives");
    game.Until("LivesPage/Lives/NextLife");
    game.Wait(1);
    ExpectFits(game, "lives");
}

void OneLifeLeft(const TestHome& home)
{
    home.SetPref("_special_mode_active", 1);
    for (const char* language : {"en", "ru", "es"})
        home.SetPref(fmt::format("{}_special_lives", language), 1);
}

/// A level whose words stand in rows of their own: the window changes its size while the level comes in, on the
/// board, and while a found word's letters fly to their cells.
void ResizedLevel(Driver& game)
{
    SetUpLevel(game).TableStyle = Levels::ELevelType::Plain;
    game.TapWhenReady("Menu/Play");
    game.Wait(0.5f);
    game.Resize(NextSize(game.ScreenSize()));
    Autoplay::Enter(game);
    game.Wait(1);
    ExpectFits(game, "entered");
    ExpectCellsFit(game, "entered");
    ResizeAround(game, "board", ExpectCellsFit);
    LevelPlay::Spell(game, u"CHART");
    game.Resize(NextSize(game.ScreenSize()));
    game.Wait(1.5f);
    ExpectFits(game, "word");
    ExpectCellsFit(game, "word");
}

/// The room, reached while the window changes its size on the way there, and the popup of its upgrades.
void ResizedLocation(Driver& game)
{
    EnterLevel(game);
    Player().ChangeScoreCount(10, true);
    game.TapWhenReady("ToLocation/Button");
    game.Wait(0.3f);
    game.Resize(NextSize(game.ScreenSize()));
    game.Until("Renovate");
    ReadDialogue(game);
    game.Wait(1);
    ExpectFits(game, "room");
    ResizeAround(game, "room");
    game.TapWhenReady("Renovate");
    game.Wait(0.2f);
    game.Resize(NextSize(game.ScreenSize()));
    game.Until("Upgrades/Close");
    game.Wait(1);
    ExpectFits(game, "upgrades");
    ResizeAround(game, "upgrades");
}

/// The shop, resized while it opens and while it shows.
void ResizedShop(Driver& game)
{
    EnterLevel(game);
    game.TapWhenReady("TopBar/Coins");
    game.Wait(0.1f);
    game.Resize(NextSize(game.ScreenSize()));
    game.Until("Shop/Close");
    game.Wait(1);
    ExpectFits(game, "coins");
    ResizeAround(game, "coins");
    game.TapWhenReady("Shop/Dots/Right");
    game.Wait(1);
    ResizeAround(game, "boosters");
}

/// The rectangles of the texts and buttons that show, by path.
std::map<std::string, Rect> ShownRects(Driver& game)
{
    const Json ui = Command::Run(game, "ui");
    std::map<std::string, Rect> rects;
    for (const char* kind : {"texts", "buttons"})
        for (const Json& item : ui[kind])
        {
            const Json& rect = item["rect"];
            rects[item["path"].get<std::string>()] = {{rect[0].get<float>(), rect[1].get<float>()},
                                                      {rect[2].get<float>(), rect[3].get<float>()}};
        }
    return rects;
}

/// What a screen showed after the window took its size is what it shows when opened afresh at that size.
void ExpectAsReopened(const std::map<std::string, Rect>& resized, const std::map<std::string, Rect>& reopened,
                      std::string_view moment)
{
    constexpr float Slack = 3;
    std::vector<std::string> elsewhere;
    for (const auto& [path, rect] : resized)
    {
        const auto fresh = reopened.find(path);
        if (fresh == reopened.end())
            continue;
        const Vec2 moved = rect.position - fresh->second.position;
        const Vec2 grown = rect.size - fresh->second.size;
        if (std::max({std::abs(moved.x), std::abs(moved.y), std::abs(grown.x), std::abs(grown.y)}) > Slack)
            elsewhere.push_back(path);
    }
    EXPECT_THAT(elsewhere, testing::IsEmpty()) << moment;
}

/// The still of the board behind a level's end keeps the board's proportions in a window that has since taken others.
void ExpectStillUnsqueezed(Driver& game, std::string_view moment)
{
    const GameObject* still = game.Find("Screen/Still");
    ASSERT_NE(still, nullptr) << moment;
    const RawImage* image = still->GetComponent<RawImage>();
    ASSERT_TRUE(image && image->GetTexture()) << moment;
    const Rect part = image->ShownPart();
    const Vec2 shown = Vec2(std::abs(part.size.x), std::abs(part.size.y)) * image->GetTexture()->Size();
    const Rect rect = Sight::RectOf(still);
    constexpr float Slack = 0.01f;
    EXPECT_NEAR(shown.x / shown.y, rect.size.x / rect.size.y, Slack) << moment << ": the board's still is squeezed";
}

void FinishTheLevel(Driver& game)
{
    for (const std::u16string& word : LevelPlay::UnsolvedWords())
        LevelPlay::Spell(game, word);
    game.Until("Continue");
    game.Wait(2);
}

/// What the level's end shows, without the bar above it, whose counts change from one level to the next.
std::map<std::string, Rect> LevelEndRects(Driver& game)
{
    std::map<std::string, Rect> rects = ShownRects(game);
    std::erase_if(rects, [](const auto& item) { return !item.first.starts_with("Shell/LevelEndLoader/"); });
    return rects;
}

/// A won level's end, resized while it shows, is what the next level's end shows at that size.
void ResizedLevelEnd(Driver& game)
{
    EnterLevel(game);
    FinishTheLevel(game);
    game.Resize(NextSize(game.ScreenSize()));
    game.Wait(0.5f);
    const std::map<std::string, Rect> resized = LevelEndRects(game);
    ASSERT_THAT(resized, testing::Not(testing::IsEmpty()));
    ResizeAround(game, "won", ExpectStillUnsqueezed);
    game.Tap("Continue");
    ASSERT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));
    FinishTheLevel(game);
    ExpectAsReopened(resized, LevelEndRects(game), "won");
}

/// A lost event level's screen, resized while it shows.
void ResizedLevelFailed(Driver& game)
{
    LoseAnEventLevel(game);
    ResizeAround(game, "lost", ExpectStillUnsqueezed);
}

/// The diary, resized while the book opens, then on a location's page and on the next tab.
void ResizedDiary(Driver& game)
{
    const auto canTurn = [] { return Story::DiaryUI::Instance()->CanAction(); };
    game.Until("Menu/Play");
    Journey::SkipTutorials();
    ApplicationController::SimpleLevelsManager()->OpenLevels(2, 9, true, true);
    ApplicationController::SimpleLevelsManager()->Initialize();
    game.TapWhenReady("OpenDiary");
    game.Wait(0.8f);
    game.Resize(NextSize(game.ScreenSize()));
    ASSERT_TRUE(game.StepUntil(canTurn));
    game.Wait(0.5f);
    ExpectFits(game, "opened");
    const std::map<std::string, Rect> resized = ShownRects(game);
    game.TapWhenReady("Tabs/Close");
    game.TapWhenReady("OpenDiary");
    ASSERT_TRUE(game.StepUntil(canTurn));
    game.Wait(0.5f);
    ExpectAsReopened(resized, ShownRects(game), "opened");

    ResizeAround(game, "location");
    Turn(game, "Tabs/Comics");
    ResizeAround(game, "comics");
}

struct Screen
{
    const char* name;
    void (*reach)(Driver& game);
    /// What the remote configuration answers, as JSON.
    const char* remote = "{}";
    void (*prepare)(const TestHome& home) = nullptr;
};

const Screen Screens[] = {
    {"Level", Level,
     R"({"temp_bonus_free_hints_min_level": "1_1", "temp_bonus_free_hints_count_words": "4",
         "temp_bonus_x2_min_level": "1_1", "temp_bonus_x2_count_words": "4"})"},
    {"ShopBubble", ShopBubble, R"({"shop_chests_bubble_delay": "3"})"},
    {"ScoreBubble", ScoreBubble, R"({"shop_chests_bubble_delay": "3"})", OpenTheEvent},
    {"Band", Band,
     R"({"temp_bonus_free_hints_min_level": "1_1", "temp_bonus_free_hints_count_words": "4",
         "temp_bonus_x2_min_level": "1_1", "temp_bonus_x2_count_words": "4", "shop_chests_bubble_delay": "4"})"},
    {"Hints", Hints},
    {"SwipeTutorial", SwipeTutorial},
    {"SwipeTutorialLater", SwipeTutorialLater},
    {"FullChest", FullChest},
    {"Diary", Diary, "{}", FillTheDiary},
    {"StickerCards", StickerCards},
    {"ExtraWordsChest", ExtraWordsChest},
    {"StoryIntro", StoryIntro},
    {"LocationIntro", LocationIntro},
    {"Settings", Settings},
    {"Wheel", Wheel,
     R"({"start_daily_reward_level": "1_1", "levels_for_daily_reward": "1",
         "lucky_wheel_items_2": "{\"items\": [{\"type\": \"Gold\", \"probability\": 10, \"rewards\": [\"5\", \"10\"]}]}"})"},
    {"EventIntro", EventIntro, R"({"special_paris_level_force_active": "1_1", "special_paris_block_location": "0"})"},
    {"Consent", Consent, "{}", RefuseConsent},
    {"HintTipWithCoins", HintTipWithCoins},
    {"HintTipWithoutCoins", HintTipWithoutCoins},
    {"RunTip", RunTip, R"({"temp_bonus_free_hints_min_level": "1_1", "temp_bonus_free_hints_count_words": "3"})"},
    {"Shop", Shop},
    {"ShopToast", ShopToast},
    {"LevelFailed", LevelFailed, R"({"campaigns": "{\"nolives\": {\"special_levels_live_max\": \"0\"}}"})",
     OneLifeLeft},
    {"LivesShop", LivesShop, "{}", OneLifeLeft},
    {"ResizedLevel", ResizedLevel},
    {"ResizedLocation", ResizedLocation},
    {"ResizedShop", ResizedShop},
    {"ResizedDiary", ResizedDiary, "{}", FillTheDiary},
    {"ResizedLevelEnd", ResizedLevelEnd},
    {"ResizedLevelFailed", ResizedLevelFailed, "{}", OneLifeLeft},
};

struct Case
{
    Screen screen;
    const char* language;
    Vec2Int size;

    friend void PrintTo(const Case& c, std::ostream* out)
    {
        *out << c.screen.name << " " << c.language << " " << c.size.x << "x" << c.size.y;
    }
};

std::vector<Case> AllCases()
{
    std::vector<Case> cases;
    for (const Screen& screen : Screens)
        for (const char* language : {"en", "ru", "es"})
            for (const Vec2Int size : Sizes)
                cases.push_back({screen, language, size});
    return cases;
}

class ScreensFit : public Journey, public testing::WithParamInterface<Case>
{
protected:
    ScreensFit()
    {
        home.SetPref("_gdpr_accept", 1);
        home.SetPref("_give_first_coins", 1);
        options.language = GetParam().language;
        options.size = GetParam().size;
        home.SetRemoteConfig(GetParam().screen.remote);
        if (GetParam().screen.prepare)
            GetParam().screen.prepare(home);
    }
};
} // namespace

TEST_P(ScreensFit, NothingOverlapsOrIsCut)
{
    Run([](Driver& game) { GetParam().screen.reach(game); });
}

INSTANTIATE_TEST_SUITE_P(, ScreensFit, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<Case>& info)
                         {
                             return fmt::format("{}_{}_{}x{}", info.param.screen.name, info.param.language,
                                                info.param.size.x, info.param.size.y);
                         });

} // namespace VELKO
