/*
 * Feeds the shop catalogue with JSON updates and reads the items back. An update is merged into
 * what is there: a matched item takes the new values and keeps the rest, and an unmatched one is
 * added. Item builds one entry and Apply wraps the entries into a whole update.
 */
#include "monetization/shop/ShopDataConfigs.h"
#include "monetization/shop/ShopItem.h"
#include "support/PlatformTest.h"

namespace VELKO::Shop
{
namespace
{
struct ShopDataConfigsTest : PlatformTest
{
    // The members are pasted in as raw JSON after a comma, so they must be valid and not empty.
    static std::string Item(std::string_view name, std::string_view members)
    {
        return fmt::format(R"("{}": {{"product_ids": {{"Android": "a", "iOS": "i"}}, {}}})", name, members);
    }
    void Apply(const std::string& items) { catalogue->SetShopInfo(R"({"items": {)" + items + "}}"); }

    Ref<ShopDataConfigs> catalogue = ShopDataConfigs::Instance();
};

TEST_F(ShopDataConfigsTest, AnUnparsedNameKeepsAMatchedItemsIdAndMatchesNoOtherUnnamedItem)
{
    const auto count = catalogue->ShopItems().size();
    // GOLD_1 updates the existing gold_1, which keeps its id and rewards. Neither hat nor scarf
    // has a known id, and they must not be taken for each other, so the catalogue grows by two.
    Apply(Item("GOLD_1", R"("price": "$5")") + "," + Item("hat", R"("price": "$1")") + "," +
          Item("scarf", R"("price": "$2")"));

    const ShopItem* gold = catalogue->GetStoreItemByItemId(EInAppPurchaseItem::gold_1);
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->Price(), "$5");
    EXPECT_FALSE(gold->GetRewards().empty());
    EXPECT_EQ(catalogue->ShopItems().size(), count + 2);
}

TEST_F(ShopDataConfigsTest, AFaultyItemEndsTheUpdateAndKeepsWhatCameBefore)
{
    // One entry lacks product_ids, and the other has text where the discount needs a number.
    for (const char* faulty : {R"("gold_2": {"price": "$8"})", R"("gold_2": {"product_ids": {}, "discount": "much"})"})
    {
        // The price goes back to $1 in each round, so the $7 below can only come from this round's
        // update. The entry after the faulty one is never reached.
        Apply(Item("gold_1", R"("price": "$1")"));
        Apply(Item("gold_1", R"("price": "$7")") + "," + faulty + "," + Item("gold_3", R"("price": "$9")"));
        EXPECT_EQ(catalogue->GetStoreItemById("gold_1")->Price(), "$7");
        EXPECT_NE(catalogue->GetStoreItemById("gold_3")->Price(), "$9");
        // The exchange also empties the list, so the second fault has to log an error of its own.
        EXPECT_FALSE(std::exchange(errors, {}).empty());
    }
}

TEST_F(ShopDataConfigsTest, TheOldPriceNeedsANumberAndADiscountBelowAHundred)
{
    // The old price is the price divided by the share that is left: 3.00 / 0.75 = 4.00 at a
    // discount of 25. At 100 nothing would be left to divide by, so from there on, and at 0, no
    // old price is given.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"$3.00", 25, "$4.00"}, {"1 234,56 kr", 50, "2.00 234,56 kr"},
        {"1,99 kr", 50, ""},    {"free", 50, ""},
        {"$3", 0, ""},          {"$3", 100, ""},
        {"$3", 150, ""}};
    for (const auto& [price, discount, oldPrice] : cases)
    {
        Apply(Item("gold_1", fmt::format(R"("price": "{}", "discount": {})", price, discount)));
        EXPECT_EQ(catalogue->GetStoreItemById("gold_1")->OldPrice(), oldPrice) << price << " " << discount;
    }
}
} // namespace
} // namespace VELKO::Shop
