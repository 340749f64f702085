/*
 * Checks which source a remote setting takes its value from, and what happens to text that does
 * not fit the setting. A value can come from the shipped defaults, the JSON cached in the
 * preferences, a fetch, or the table of the chosen campaign, and the getters of RemoteConfigValues
 * show which one won. The fixture reads and writes the cache directly, while the fetched answer is
 * set through the test home and arrives only after the services have started. SetValue feeds
 * single settings in without any fetch.
 */
#include "app/remote_config/RemoteConfig.h"

#include "app/remote_config/RemoteConfigCampaigns.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "services/startup/FirebaseController.h"
#include "support/PlatformTest.h"

#include <nlohmann/json.hpp>

namespace VELKO::App
{
namespace
{
using Values = RemoteConfigValues;
using testing::ElementsAre;
using testing::HasSubstr;

// The two campaigns differ in start_coins_count, 4 against 5, so the number read tells which was
// applied. The summer one also carries a text where a number is expected and a name that is no
// setting.
constexpr const char* Campaigns = R"({"summer": {"start_coins_count": "4", "coins_for_game_ads": "abc", "unknown": "1"},
                                      "sale": {"start_coins_count": "5"}})";

class RemoteConfigTest : public PlatformTest
{
protected:
    void Cache(const Json& values) { Platform::Preferences().SetString("_remote_configs", values.dump()); }
    Json Cached() { return Json::parse(Platform::Preferences().GetString("_remote_configs")); }
    // The wait gives the fetch time to end; before it, values still come from the cache or the
    // defaults.
    void StartServices()
    {
        Services::FirebaseController::Initialize();
        Wait(2);
    }
};

TEST_F(RemoteConfigTest, CampaignHoldsOverFetchedOverCachedOverDefault)
{
    // Read before anything is applied, since the same getter later returns the winning value.
    const int shipped = Values::coins_for_fb_like_page();
    // Each setting is missing from one more source than the one before: start_coins_count is in
    // cache, fetch and campaign, coins_for_shop_ads in cache and fetch, coins_for_fb_login in the
    // cache alone, and coins_for_fb_like_page in none of them.
    Cache({{"start_coins_count", "2"}, {"coins_for_shop_ads", "2"}, {"coins_for_fb_login", "2"}});
    home.SetRemoteConfig(Json{
        {"start_coins_count", "3"}, {"coins_for_shop_ads", "3"}, {"campaigns", Campaigns}, {"from_the_future", "x"}}
                             .dump());
    RemoteConfigController::SetCampaign("Big_SUMMER_sale_2");

    RemoteConfigController::Initialize();
    // The campaign is already named, but its table comes with the fetch, so the cached 2 still
    // holds.
    EXPECT_EQ(Values::start_coins_count(), 2);
    EXPECT_FALSE(RemoteConfigController::IsRemoteLoaded());

    StartServices();
    EXPECT_TRUE(RemoteConfigController::IsRemoteLoaded());
    EXPECT_EQ(Values::start_coins_count(), 4);
    EXPECT_EQ(Values::coins_for_shop_ads(), 3);
    EXPECT_EQ(Values::coins_for_fb_login(), 2);
    EXPECT_EQ(Values::coins_for_fb_like_page(), shipped);

    const Json cached = Cached();
    // The cache keeps the fetched 3 and not the campaign's 4, so a campaign is laid over the plain
    // values again at each start. Names this build does not know are kept too.
    EXPECT_EQ(cached["start_coins_count"], "3");
    EXPECT_EQ(cached["campaigns"], Campaigns);
    EXPECT_EQ(cached["from_the_future"], "x");
    EXPECT_EQ(Platform::Preferences().GetString("_ads_campaign"), "Big_SUMMER_sale_2");
}

TEST_F(RemoteConfigTest, AFailingFetchLeavesWhatTheLastRunStored)
{
    Cache({{"start_coins_count", "3"}, {"coins_for_shop_ads", "3"}, {"campaigns", Campaigns}});
    Platform::Preferences().SetString("_ads_campaign", "Big_SUMMER_sale_2");
    // The 9 is what a working fetch would deliver, so seeing it in any check below would mean the
    // failure was ignored.
    home.SetRemoteConfig(R"({"coins_for_shop_ads": "9"})");
    home.SetBehaviour(R"({"remote_config": {"fetch": {"fail": true}}})");
    Restart();

    // A diagnostic line, which a release build writes only in developer mode.
    const bool logs = std::exchange(RemoteConfigController::EnableLogs, true);
    StartServices();
    // The services are started first here, the reverse of the test above.
    RemoteConfigController::Initialize();
    Wait(2);
    // The switch is static and would otherwise stay on for later tests.
    RemoteConfigController::EnableLogs = logs;

    EXPECT_TRUE(Logged("Fetch failed for unknown reason"));
    // True after a failed fetch as well: it tells that the attempt is over, not that new values
    // came.
    EXPECT_TRUE(RemoteConfigController::IsRemoteLoaded());
    // The 4 is rebuilt from two stored pieces, the cached campaigns table and the remembered
    // campaign name.
    EXPECT_EQ(Values::start_coins_count(), 4);
    EXPECT_EQ(Values::coins_for_shop_ads(), 3);
    EXPECT_EQ(Cached()["coins_for_shop_ads"], "3");
}

TEST_F(RemoteConfigTest, TheFirstKeyInTheCampaignsNameIsChosen)
{
    const int shipped = Values::start_coins_count();
    RemoteConfigController::SetValue("campaigns", Campaigns);
    // A key matches anywhere in the name, whatever the case. "sale_of_summer" contains both keys,
    // and summer wins with 4 since it stands first in the table, although sale is first in the
    // name and in the alphabet; a parse that sorts its keys would give 5. The empty name after
    // "SALE" shows that a campaign's values are taken back when it no longer applies.
    const std::pair<const char*, int> cases[] = {
        {"winter", shipped}, {"SALE", 5}, {"", shipped}, {"sale_of_summer", 4}};
    for (const auto& [campaign, coins] : cases)
    {
        RemoteConfigController::SetCampaign(campaign);
        EXPECT_EQ(Values::start_coins_count(), coins) << campaign;
    }
    // Summer is still active, and its "abc" reads as zero, not as the shipped number.
    EXPECT_EQ(Values::coins_for_game_ads(), 0);
}

TEST_F(RemoteConfigTest, MalformedJsonIsLoggedAndChangesNothing)
{
    const int shipped = Values::start_coins_count();
    // The text breaks off after a readable pair, yet the 7 is not taken: a cache is used whole or
    // not at all.
    Platform::Preferences().SetString("_remote_configs", R"({"start_coins_count": "7", )");
    RemoteConfigController::Initialize();
    EXPECT_EQ(Values::start_coins_count(), shipped);
    EXPECT_FALSE(errors.empty());

    // Puts a good table in force first, so that each bad one below has a value, 5, that it must
    // leave alone.
    RemoteConfigController::SetValue("campaigns", Campaigns);
    RemoteConfigController::SetCampaign("sale");
    constexpr int HostileDepth = 100000;
    // Broken off, not an object, one entry that is not an object, and nesting so deep that code
    // recursing once per level could run out of stack. The third has an empty sale entry, which
    // would bring back the shipped number if the table were accepted in part.
    const std::string tables[] = {"{", "[1]", R"({"sale": {}, "other": 3})",
                                  R"({"sale": {"mail_support": )" + std::string(HostileDepth, '[') +
                                      std::string(HostileDepth, ']') + "}}"};
    for (const std::string& table : tables)
    {
        errors.clear();
        RemoteConfigController::SetValue("campaigns", table);
        EXPECT_EQ(Values::start_coins_count(), 5) << table.substr(0, 40);
        EXPECT_FALSE(errors.empty()) << table.substr(0, 40);
    }
}

TEST_F(RemoteConfigTest, AValueUnlikeItsShippedDefaultIsLoggedWhereItArrives)
{
    // The form expected depends on the setting: a number must fit an int, a JSON setting must
    // parse and be of the right kind, and clothes_min_level needs two numbers joined by an
    // underscore or nothing at all.
    const std::pair<const char*, std::string> unlike[] = {
        {"start_coins_count", "x7#"},         {"start_coins_count", ""},
        {"start_coins_count", "99999999999"}, {"ads_show_banner", "maybe"},
        {"lucky_wheel_items_2", "12"},        {"lucky_wheel_items_2", "{\"cut"},
        {"notifications_days", "{}"},         {"gdpr_configs", std::string(20000, '[')},
        {"clothes_min_level", "x_y"},         {"clothes_min_level", "3"},
    };
    for (const auto& [name, text] : unlike)
    {
        errors.clear();
        RemoteConfigController::SetValue(name, text);
        // Exactly one message for each value, naming the setting.
        EXPECT_THAT(errors, ElementsAre(HasSubstr(name))) << text.substr(0, 40);
    }

    errors.clear();
    // The counterparts that must pass. An empty text suits campaigns but not a number, and
    // mail_support is plain text, so digits are fine there.
    for (const auto& [name, text] : {std::pair{"start_coins_count", "-7"},
                                     {"ads_show_banner", "true"},
                                     {"notifications_days", "[]"},
                                     {"mail_support", "12"},
                                     {"campaigns", ""},
                                     {"clothes_min_level", "12_3"},
                                     {"clothes_min_level", ""}})
        RemoteConfigController::SetValue(name, text);
    EXPECT_THAT(errors, testing::IsEmpty());
    EXPECT_EQ(Values::start_coins_count(), -7);
}

TEST_F(RemoteConfigTest, OnlyExactNamesAreSetAndAnnounced)
{
    std::vector<std::string> announced;
    RemoteConfigController::onSetParameter.Add(this, [&](ERemoteConfigKey, const std::string& text)
                                               { announced.push_back(text); });
    // Wrong case, a leading space, a number in place of a name, and the exact name. Each is passed
    // as its own value, so the announced text tells which one got through.
    for (const char* name : {"Mail_Support", " mail_support", "3", "mail_support"})
        RemoteConfigController::SetValue(name, name);
    EXPECT_THAT(announced, testing::ElementsAre("mail_support"));
}

TEST(RemoteConfigConvertersTest, UnreadableTextsGiveTheZeroValue)
{
    EXPECT_TRUE(BoolValueConverter::FromString(" TRUE "));
    EXPECT_FALSE(BoolValueConverter::FromString("1"));
    // A number must be readable to its end and fit an int: "1.5" gives 0 and not 1, and "12abc"
    // does not give 12.
    for (const char* text : {"", "1.5", "12abc", "99999999999"})
        EXPECT_EQ(IntValueConverter::FromString(text), 0) << text;
    // Without an alpha part a colour is opaque, hence the added FF. An unreadable colour gives
    // white rather than black.
    EXPECT_EQ(ColorValueConverter::ToString(ColorValueConverter::FromString("#1A2B3C")), "#1A2B3CFF");
    EXPECT_EQ(ColorValueConverter::FromString("#12"), Color::White());
}

TEST_F(RemoteConfigTest, EveryKeyAndNothingElseHasAShippedDefault)
{
    const Json shipped = Json::parse(Content::ReadConfig(RemoteConfig::PREFAB_PATH).value());
    // Both directions are needed: this loop finds defaults without a key, the next one keys
    // without a default. NONE is the one key that must not have any.
    for (const auto& [name, value] : shipped.items())
        EXPECT_TRUE(FindRemoteConfigKey(name)) << name;
    for (const ERemoteConfigKey key : EnumValues<ERemoteConfigKey>())
        EXPECT_EQ(shipped.contains(EnumName(key)), key != ERemoteConfigKey::NONE) << EnumName(key);

    // This getter reads a key of another name. Parsing both sides keeps spacing in the text from
    // mattering.
    EXPECT_EQ(Json::parse(Values::lucky_wheel_items()), shipped["lucky_wheel_items_2"]);
}
} // namespace
} // namespace VELKO::App
