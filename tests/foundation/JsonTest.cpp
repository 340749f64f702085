/*
 * Reads JSON into a small struct through the Safe functions of JsonExtensions, then checks the
 * values and the log. One Describe method serves both directions, so a text that was written can
 * be read back and written again for comparison. The errors list comes from the fixture; it shows
 * whether a text was refused loudly or in silence.
 */
#include "foundation/json/ArrayConverters.h"
#include "foundation/json/JsonExtensions.h"
#include "foundation/vocabulary/EInventoryItem.h"
#include "support/PlatformTest.h"

#include <gmock/gmock.h>

namespace VELKO
{
namespace
{
using JsonTest = PlatformTest;
using testing::ElementsAre;
using testing::Pair;

struct Parcel
{
    void Describe(JsonMembers& json)
    {
        json("count", count);
        json.ByName("kind", kind);
        json("items", items);
        json("sent", sent);
        ArrayString().Describe(json, "words", words);
    }

    // Neither 9 nor a count in the texts below, so a result of 9 in the fault test can come just
    // from the default passed in.
    int count = -1;
    EInventoryItem kind{};
    OrderedMap<EInventoryItem, int> items;
    DateTime sent;
    std::vector<std::u16string> words;
};

TEST_F(JsonTest, ReadsLenientlyAndWritesWhatItCanReadBack)
{
    const auto parcel = JsonExtensions::SafeDeserializeObject<Parcel>(
        R"({"Count": "4", "kind": 15, "items": {"11": 3, "coins": 5, "wings": 7},)"
        R"( "sent": "2027-01-04T15:00:00+03:00", "words": " ёж,, ,fern "})");
    EXPECT_THAT(parcel.items, ElementsAre(Pair(EInventoryItem::LETTER_NEXT, 3), Pair(EInventoryItem::COINS, 5)));
    const std::string text = JsonExtensions::SafeSerializeObject(parcel);
    // 15:00 at +03:00 is written as 12:00 at +00:00. The words come back trimmed and in capitals,
    // and the two empty entries between the commas are dropped.
    EXPECT_EQ(text, R"({"count":4,"kind":"LETTER_SELECT","items":{"LETTER_NEXT":3,"COINS":5},)"
                    R"("sent":"2027-01-04T12:00:00.000+00:00","words":"ЁЖ,FERN"})");
    EXPECT_EQ(JsonExtensions::SafeSerializeObject(JsonExtensions::SafeDeserializeObject<Parcel>(text)), text);
}

TEST_F(JsonTest, AFaultyTextGivesTheDefaultAndALogLine)
{
    // 3000000000 is above 2147483647, the largest 32-bit int, and the last text nests 100000
    // arrays to try the parser's depth.
    const std::string faults[] = {"{",
                                  "[]",
                                  R"({"count": 1.5})",
                                  R"({"count": 3000000000})",
                                  R"({"kind": "WINGS"})",
                                  R"({"sent": "soon"})",
                                  R"({"items": {"COINS": 1, "1": 2}})",
                                  std::string(100000, '[') + std::string(100000, ']')};
    for (const std::string& text : faults)
    {
        EXPECT_EQ(JsonExtensions::SafeDeserializeObject(text, Parcel{.count = 9}).count, 9) << text.substr(0, 40);
        // The exchange empties the list, so the next text is judged by its own entries alone.
        EXPECT_THAT(std::exchange(errors, {}), ElementsAre("JsonExtensions -> TryDeserializeObject", testing::_))
            << text.substr(0, 40);
    }
    EXPECT_EQ(JsonExtensions::SafeDeserializeObject("", Parcel{.count = 9}).count, 9);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(JsonTest, IgnoringErrorsSkipsOnlyTheFaultyMember)
{
    const auto parcels = JsonExtensions::SafeDeserializeObject<std::vector<Parcel>>(
        R"([{"count": [], "kind": "coins"}, 5, null, {"count": 2}])", {}, true);
    // The 5 and the null give no parcel, while the first object survives its unreadable count and
    // keeps its kind.
    ASSERT_EQ(parcels.size(), 2u);
    EXPECT_EQ(parcels[0].kind, EInventoryItem::COINS);
    EXPECT_EQ(parcels[1].count, 2);
}
} // namespace
} // namespace VELKO
