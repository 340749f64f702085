#include "app/player/PlayerDataManager.h"
#include "app/root/ApplicationController.h"
#include "driver/LevelPlay.h"
#include "driver/Sight.h"
#include "foundation/state/GameStateController.h"
#include "levels/screen/CurrentPlay.h"
#include "screens/tutorial/UITutorScreen.h"
#include "support/Journey.h"

#include <nlohmann/json.hpp>

namespace VELKO
{
namespace
{
using namespace Levels;

class Renovation : public Journey
{
protected:
    Renovation() { home.SetPref("_gdpr_accept", 1); }
};

const LocationUpgradesItems& Upgrades()
{
    return *CurrentPlay::Location()->UpgradesItem();
}

bool InDialogue()
{
    return GameStateController::Instance()->InNarrative;
}

/// Taps through the dialogue that is on screen, or that comes within a moment.
void ReadDialogue(Driver& game)
{
    constexpr int MostTaps = 40;
    for (int taps = 0; taps < MostTaps && game.StepUntil(InDialogue, 1); ++taps)
    {
        game.Tap(game.ScreenSize() / 2.0f);
        game.Wait(0.7f);
    }
}

void Swipe(Driver& game, float fromY, float toY)
{
    game.Drag(game.ScreenSize() * Vec2(0.5f, fromY), game.ScreenSize() * Vec2(0.5f, toY));
    game.Wait(1.5f);
}

void OpenKitchen(Driver& game)
{
    game.TapWhenReady("Menu/Play");
    game.Until("Kitchen");
    ASSERT_TRUE(game.StepUntil(InDialogue));
    ReadDialogue(game);
}

void SetStars(int stars)
{
    App::ApplicationController::PlayerDataManager()->ChangeScoreCount(stars - CurrentPlay::Stars(), true);
}

std::string BuyButton(EUpgradeItem item)
{
    return fmt::format("Upgrades/{}/Buy", item);
}

bool PointsAt(Driver& game, std::string_view finger, std::string_view target)
{
    const Vec2 tip = Sight::RectOf(game.Until(finger)).Center();
    return Sight::RectOf(game.Until(target)).Contains(tip);
}

TEST_F(Renovation, TheFirstPlayLeadsFromTheKitchenThroughALevelToTheFirstUpgrade)
{
    Run([](Driver& game)
    {
        OpenKitchen(game);
        game.Until("LocationUI/SwipeFinger");
        Swipe(game, 0.3f, 0.7f);
        EXPECT_FALSE(game.Sees("Kitchen"));

        ASSERT_TRUE(game.StepUntil(LevelPlay::AcceptsInput));
for (const auto& word : LevelPlay::UnsolvedWords())
{
LevelPlay::Spell(game, word);
game.Wait(2);
}
game.Wait(3);
game.TapWhenReady("Continue");
ASSERT_TRUE(game.StepUntil(InDialogue));
ReadDialogue(game);
Swipe(game, 0.4f, 0.15f);

        EXPECT_TRUE(PointsAt(game, "RenovateFinger", "Renovate"));
        game.TapWhenReady("Renovate");
        const EUpgradeItem item = Upgrades().GetItemWithMinPrice();
        const int stars = CurrentPlay::Stars();
const int price = Upgrades().GetPriceForNextItem(item);
        EXPECT_TRUE(PointsAt(game, "BuyFinger", BuyButton(item)));
        game.TapWhenReady(BuyButton(item));
        EXPECT_EQ(game.TextOf("LocationTopBar/Stars"), std::to_string(stars - price));

        game.Until("Work/Dust", 1);
        game.Until(fmt::format("{}/Tier1", item), 1);
        EXPECT_FALSE(game.Sees(fmt::format("{}/Tier0", item)));
        EXPECT_TRUE(game.StepUntil(InDialogue, 3));
        ReadDialogue(game);
        game.Until("LocationUI/SwipeFinger");
    });
}

TEST_F(Renovation, OneStarShortBuysNothingAndAKillKeepsBothTheTierAndTheCharge)
{
    static constexpr auto Item = EUpgradeItem::First;
    Run([this](Driver& game)
    {
        OpenKitchen(game);
        const int price = Upgrades().GetPriceForNextItem(Item);
        SetStars(price - 1);
        game.TapWhenReady("Renovate");
        game.Wait(1);
        game.Tap(Sight::RectOf(game.Until(BuyButton(Item))).Center());
        EXPECT_EQ(Upgrades().UpgradedCount(), 0);
        EXPECT_EQ(CurrentPlay::Stars(), price - 1);

        game.TapWhenReady("Upgrades/Close");
        SetStars(price + 1);
        game.TapWhenReady("Renovate");
        game.TapWhenReady(BuyButton(Item));
        Kill();
    });
    Run([](Driver& game)
    {
        game.Until("Menu/Play");
        EXPECT_EQ(Upgrades().GetStateForItem(Item), EUpgradeState::First);
        EXPECT_EQ(CurrentPlay::Stars(), 1);
    });
}

TEST_F(Renovation, AMendedObjectAnswersATapAndAnythingElseTogglesTheBars)
{
    Run([](Driver& game)
    {
        OpenKitchen(game);
        const Vec2 stove = Sight::RectOf(game.Until("Stove/Tier0")).Center();
        game.Tap(stove);
        game.UntilGone("Renovate", 1);
        EXPECT_FALSE(game.Sees("Remark"));

        SetStars(Upgrades().GetPriceForNextItem(EUpgradeItem::First));
        game.Wait(1);
        game.Tap(stove);
        game.TapWhenReady("Renovate");
        game.TapWhenReady(BuyButton(EUpgradeItem::First));
        game.Wait(3);
        ReadDialogue(game);

        game.Tap(stove);
        game.Wait(1);
        EXPECT_THAT(Localization::Get("BackNarrative/UpgradeText_1_1_1"), testing::HasSubstr(game.TextOf("Remark")));
        EXPECT_TRUE(game.Sees("Stove/Twinkle"));
        game.Tap("Renovate");
        game.UntilGone("Remark", 1);
        EXPECT_FALSE(game.Sees("Stove/Twinkle"));
    });
}

TEST_F(Renovation, TheTutorialOverlayLiftsACopyRightOverItsTarget)
{
    Run([](Driver& game)
    {
        OpenKitchen(game);
        GameObject* target = game.Until("LocationTopBar/OpenSettings");
        int taps = 0;
        Screens::UITutorScreen::Instance()->Show(target, "", nullptr, [&taps] { ++taps; });
        const Vec2 miss = Sight::RectOf(game.Until("Lifted/OpenSettings")).Center() - Sight::RectOf(target).Center();
 EXPECT_LT(std::hypot(miss.x, miss.y), 1);
        EXPECT_FALSE(game.CanTap("Renovate"));

        game.TapWhenReady("Lifted/TutorTarget");
        game.Wait(1);
        EXPECT_EQ(taps, 1);
        EXPECT_TRUE(game.CanTap("Renovate"));
    });
}
}
} // namespace VELKO
