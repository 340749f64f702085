/*
 * Checks how the inventory reads its table of items from the remote config and how it grants,
 * spends, shows and prices them. Each test writes the table first and asks for the controller
 * afterwards, so that the settings are in place before the first query.
 */
#include "app/remote_config/RemoteConfigController.h"
#include "board/inventory/InventoryController.h"
#include "foundation/json/JsonExtensions.h"
#include "levels/model/LevelItem.h"
#include "support/PlatformTest.h"

namespace VELKO::Board
{
namespace
{
using enum EInventoryItem;

class InventoryTest : public PlatformTest
{
protected:
    static InventoryController& WithDefaults(const std::string& items)
    {
        // The argument is the inside of the items object alone; the braces around it are added
        // here.
        App::RemoteConfigController::SetValue("inventory_items", R"({"items": {)" + items + "}}");
        return *InventoryController::Instance();
    }

    // Hands out one shared object, so a later call also changes the level behind an earlier
    // pointer.
    const Levels::LevelItem* Level(int index)
    {
        _level.LocationIndex = 1;
        _level.LevelIndex = index;
        return &_level;
    }

private:
    Levels::LevelItem _level;
};
} // namespace

TEST_F(InventoryTest, ReadsKindsByNameOrNumberAndWritesEveryMember)
{
    // The key 11 is read as LETTER_NEXT and SPOON, which names no kind, is dropped. A member left
    // out gets its default, such as the price of 25, while a price given as 0 stays 0.
    const auto table = InventoryController::ParseStringValue(
        R"({"items": {"11": {"count": 2}, "word_next": {"coins_price": 0}, "SPOON": {}}})");
    EXPECT_EQ(JsonExtensions::SafeSerializeObject(table.value()),
              R"({"items":{"LETTER_NEXT":{"count":2,"default_count":0,"coins_price":25,"initialize_level":"1_1"},)"
              R"("WORD_NEXT":{"count":0,"default_count":0,"coins_price":0,"initialize_level":"1_1"}}})");
}

TEST_F(InventoryTest, GrantsTheDefaultCountOnceFromTheFirstLevelOn)
{
    auto& inventory =
        WithDefaults(R"("WORD_RANDOM": {"default_count": 2, "coins_price": -5, "initialize_level": "1_5"})");
    // The item starts at level 1_5, so 1_4 is one too early and 1_5 is just enough.
    EXPECT_FALSE(inventory.CheckInitInventoryItem(WORD_RANDOM, Level(4)));
    EXPECT_TRUE(inventory.CheckInitInventoryItem(WORD_RANDOM, Level(5)));
    EXPECT_EQ(InventoryController::Load(true).Find(WORD_RANDOM)->Count(), 2);

    // Taking three from a count of two stops at 0, and the emptied item doesn't get its default
    // count a second time at level 6.
    inventory.Decrement(WORD_RANDOM, 3);
    EXPECT_FALSE(inventory.CheckInitInventoryItem(WORD_RANDOM, Level(6)));
    EXPECT_EQ(inventory.GetCount(WORD_RANDOM), 0);
    // The configured price of -5 is read as 0.
    EXPECT_EQ(inventory.GetCoinsPrice(WORD_RANDOM), 0);
}

TEST_F(InventoryTest, AHeldKindWithoutDefaultsNeverShowsNorSells)
{
    auto& inventory = WithDefaults("");
    inventory.Increment(LETTER_NEXT);
    EXPECT_TRUE(inventory.HasCount(LETTER_NEXT));
    EXPECT_FALSE(inventory.CanShow(LETTER_NEXT, Level(9)));
    EXPECT_FALSE(inventory.CanBuyByCoins(LETTER_NEXT));
}
} // namespace VELKO::Board
