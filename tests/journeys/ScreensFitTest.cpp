#include "app/player/PlayerDataManager.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "app/root/ApplicationController.h"
#include "board/hints/CasperHintManager.h"
#include "board/inventory/InventoryController.h"
#include "driver/Autoplay.h"
#include "driver/Command.h"
#include "driver/Layout.h"
#include "driver/LevelPlay.h"
#include "driver/Sight.h"
#include "foundation/state/GameStateController.h"
#include "levels/managers/LevelsManager.h"
#include "levels/model/LocationItem.h"
#include "levels/screen/CurrentPlay.h"
#include "monetization/offers/UISpecialOffer1Screen.h"
#include "monetization/offers/UISpecialOfferStarterKitScreen.h"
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
void EnterLevel(Driver& game)
{
    Levels::LevelItem& level = SkipTo(game, 1, 5);
    level.Letters = u"ACHRT";
    level.Words = {u"CAR", u"HAT", u"CAT", u"ARCH", u"CHART", u"TRACH"};
    level.ExtraWords = {u"RAT", u"ART"};
    level.Seed.reset();
    Autoplay::Enter(game);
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
    SkipTo(game, 1, 5);
    game.Until("Menu/Play");
    Player().ChangeCoinsCount(1000, true, false, ERewardsReason::NONE);
    Shop::UISpecialOffer1Screen::Activate();
    Shop::UISpecialOfferStarterKitScreen::Activate();
    EnterLevel(game);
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

/// The discount on the next letter, and the mode that picks a cell.
void Hints(Driver& game)
{
    SkipTo(game, 1, 5);
    game.Until("Menu/Play");
    Player().ChangeCoinsCount(100, true, false, ERewardsReason::NONE);
    EnterLevel(game);
    PlayerPrefsManager::SetInt(EPlayerPrefsKey::hint_next_letter_discount_seconds, 20, EPrefsScope::Global);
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
}

struct Screen
{
    const char* name;
    void (*reach)(Driver& game);
    /// What the remote configuration answers, as JSON.
    const char* remote = "{}";
};

const Screen Screens[] = {
    {"Level", Level,
     R"({"temp_bonus_free_hints_min_level": "1_1", "temp_bonus_free_hints_count_words": "4",
         "temp_bonus_x2_min_level": "1_1", "temp_bonus_x2_count_words": "4"})"},
    {"ShopBubble", ShopBubble, R"({"shop_chests_bubble_delay": "3"})"},
    {"Hints", Hints},
    {"FullChest", FullChest},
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
            for (const Vec2Int size : {Vec2Int(540, 960), Vec2Int(540, 1260), Vec2Int(768, 1024)})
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
