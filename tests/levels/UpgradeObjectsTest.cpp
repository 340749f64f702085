/*
 * Builds upgrade scenes, sets the tiers of a table of upgrades and checks which objects the view
 * then shows. SetState with true puts a state in place at once, as on entering a location; with
 * false it treats the difference as a purchase, and ApplyCellsStates follows to switch the cells.
 * The first three tests use small scenes written as XML, and the last one goes through the real
 * scenes of the listed locations.
 */
#include "levels/objects/LocationUpgradesViewController.h"
#include "levels/objects/UpgradeItemCell.h"
#include "levels/upgrades/LocationUpgradesItems.h"
#include "support/PlatformTest.h"

namespace VELKO::Levels
{
namespace
{
using Item = EUpgradeItem;
using Tier = EUpgradeState;

class UpgradeObjects : public PlatformTest
{
protected:
    UpgradeObjects()
    {
        // Each item gets a row without content, so the tests can set tiers without reading a
        // location file.
        for (const Item item : LocationUpgradesItems::GetItemKeys())
            table.Add(item, {item, {}});
    }

    void Load(std::string_view objects, std::string_view cells)
    {
        const std::string xml = fmt::format(
            R"(<LocationUpgradesViewController name="View" upgradeItemCells="{}">{}</LocationUpgradesViewController>)",
            cells, objects);
        view = PartOf<LocationUpgradesViewController>(Instantiate(Templates::Parse(xml)));
    }

    void Buy(Item item, Tier tier)
    {
        table.SetUpgradeState(item, tier);
        view->SetState(&table, false);
        view->ApplyCellsStates();
    }

    // A path that is not found counts as not shown, so a misspelled path would also satisfy
    // EXPECT_FALSE. An object that is active itself but lies under an inactive parent is not shown
    // either.
    bool Shows(std::string_view path) const
    {
        const GameObject* object = view->Owner()->Find(path);
        return object && object->ActiveInHierarchy();
    }

    LocationUpgradesItems table;
    Ref<LocationUpgradesViewController> view;
};

TEST_F(UpgradeObjects, AnUnmetConditionHidesAtOnceAndLeavesNothingForTheNextPurchase)
{
    Load(R"(<Object name="Vase">
              <UpgradeItemCell upgradeId="Third">
                <DependsOn id="First" state="Second"/><DependsOn id="Second" state="Third"/>
                <Part object="#Flowers" flag="First"/>
              </UpgradeItemCell>
              <Object name="Flowers" active="false"/>
            </Object>)",
         "#Vase");
    // First at Third satisfies the condition that asks for Second, since a higher tier counts too.
    // Only the condition on the item Second is unmet, and it alone hides the vase.
    table.SetUpgradeState(Item::First, Tier::Third);
    table.SetUpgradeState(Item::Third, Tier::First);
    view->SetState(&table, true);
    EXPECT_FALSE(Shows("Vase"));

    // The upgrade Third was set earlier, while the vase was hidden. Flowers starts inactive, so it
    // shows only if that tier is applied now that the last condition is met.
    Buy(Item::Second, Tier::Third);
    EXPECT_TRUE(Shows("Flowers"));
}

TEST_F(UpgradeObjects, APartInSeveralRowsShowsWhenAnyOfThemHoldsTheTier)
{
    Load(R"(<Object name="Lamp">
              <UpgradeItemCell upgradeId="First">
                <Part object="#Shade" flag="First"/><Part object="#Shade" flag="Third"/>
                <Part flag="Fourth" animType="SetInActive"/>
              </UpgradeItemCell>
              <Object name="Shade"/>
            </Object>)",
         "#Lamp");
    // Shade has a row for First and one for Third. At each of these tiers the other row does not
    // match, and it must not hide what the matching one shows; at Second neither matches.
    for (const auto& [tier, shown] : {std::pair{Tier::First, true}, {Tier::Second, false}, {Tier::Third, true}})
    {
        table.SetUpgradeState(Item::First, tier);
        view->SetState(&table, true);
        EXPECT_EQ(Shows("Shade"), shown) << EnumName(tier);
    }
    // The row for Fourth names no object, so it acts on the lamp itself, and SetInActive hides it.
    Buy(Item::First, Tier::Fourth);
    EXPECT_FALSE(Shows("Lamp"));
}

TEST_F(UpgradeObjects, ARepairObjectStaysForItsRepairAndGoesWithTheNextChange)
{
    Load(R"(<Object name="Cobweb">
              <UpgradeRepairObject upgradeId="First" onState="Default First" animState="Second" upgradeAnim="Sweep"/>
              <Animator><State id="Rest"/><State id="Sweep" length="1"/></Animator>
            </Object>)",
         "#Cobweb");
    view->SetState(&table, true);
    // Second is not among the states in onState, yet it is the animState, so the object stays
    // visible while Sweep plays. The step lets the animator enter that state.
    Buy(Item::First, Tier::Second);
    Step();
    EXPECT_TRUE(Shows("Cobweb"));
    EXPECT_TRUE(view->Owner()->GetComponentInChildren<Animator>()->IsInState("Sweep"));

    // First is still at Second, but that is no longer a new change. Buying another item is enough
    // to take the cobweb away.
    Buy(Item::Second, Tier::First);
    EXPECT_FALSE(Shows("Cobweb"));
}

TEST_F(UpgradeObjects, EveryPurchaseInEveryLocationSwapsItsPictureAndHasARemark)
{
    Localization::SetLanguage("English");
    for (const int index : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1001, 1002, 1003})
    {
        view = Instantiate<LocationUpgradesViewController>(fmt::format("LocationUpgrades/LocationUpgrades{}", index));
        // The view is new for each location but the table is shared, so the tiers of the previous
        // location have to go first.
        table.ResetUpgrades();
        view->SetState(&table, true);
        for (int tier = 1; tier <= ToInt(Tier::Fourth); ++tier)
        {
            for (const Item item : LocationUpgradesItems::GetItemKeys())
                table.SetUpgradeState(item, static_cast<Tier>(tier));
            bool finished = false;
            ASSERT_TRUE(view->SetState(&table, false, [&finished] { finished = true; }));
            view->ApplyCellsStates();
            // The callback must come between 2 and 2.5 seconds after the purchase, which pins down
            // its delay from both sides.
            Wait(2);
            EXPECT_FALSE(finished);
            Wait(0.5f);
            EXPECT_TRUE(finished);

            for (const Item item : LocationUpgradesItems::GetItemKeys())
            {
                SCOPED_TRACE(fmt::format("location {}, {} at tier {}", index, item, tier));
                EXPECT_TRUE(Shows(fmt::format("{}/Tier{}", item, tier)));
                // The picture of the tier below must be gone, so that two of them never overlap.
                // At tier 1 this is Tier0, the state before any purchase.
                EXPECT_FALSE(Shows(fmt::format("{}/Tier{}", item, tier - 1)));
                EXPECT_TRUE(
                    Localization::Find(fmt::format("BackNarrative/UpgradeText_{}_{}_{}", index, ToInt(item), tier)));
            }
        }
        Destroy(view->Owner());
    }
}
} // namespace
} // namespace VELKO::Levels
