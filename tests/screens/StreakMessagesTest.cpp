/*
 * Finds the key of a streak message by its combo value in a table read from JSON.
 */
#include "foundation/json/JsonExtensions.h"
#include "screens/messages/StreakMessagesModel.h"

#include <gtest/gtest.h>

namespace VELKO::Screens
{
TEST(StreakMessages, AComboIsTheFirstStreakThatEarnsItsPraise)
{
    const auto table = JsonExtensions::SafeDeserializeObject<StreakMessagesModel>(
        R"({"items": {"3": 2, "9": "COMBO_4", "6": 4, "7": 10}})");
    EXPECT_EQ(table.GetStreakMessageKey(2, -1), 3);
    // Keys 9 and 6 both carry combo 4; the one written first wins, not the smaller.
    EXPECT_EQ(table.GetStreakMessageKey(4, -1), 9);
    EXPECT_EQ(table.GetStreakMessageKey(3, -1), -1);
    EXPECT_EQ(table.GetStreakMessageKey(10, -1), -1);
}
} // namespace VELKO::Screens
