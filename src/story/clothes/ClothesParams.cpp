/*
 * Reads and writes the progress of the clothes collection in the global preferences, so that no
 * copy is held here that could go stale. Flags and dates go straight through to the store, while
 * the list of taken presents is converted to and from JSON on each call. The thresholds at the end
 * come from the remote config instead, and the counter of rewarded levels in the header is not
 * stored at all.
 */
#include "story/clothes/ClothesParams.h"

#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "app/root/AppDataManager.h"
#include "foundation/json/JsonExtensions.h"

namespace VELKO::Story
{
using namespace App;

namespace
{
using Key = EPlayerPrefsKey;
constexpr auto Global = EPrefsScope::Global;

/// A vector of bools hands out no references to its items, which reading and writing JSON need.
struct DayFlag
{
    bool isSet = false;
};

void Transfer(JsonValue json, DayFlag& flag)
{
    // Only the inner bool is passed on, so the list is stored as plain flags without an object
    // around each one.
    VELKO::Transfer(json, flag.isSet);
}

// MinValue stands for an absent date, so a stored MinValue counts as absent too.
DateTime DateOrNow(Key key)
{
    DateTime time = PlayerPrefsManager::GetDateTime(key, DateTime::MinValue(), Global);
    if (time == DateTime::MinValue())
    {
        // The moment is stored at once; otherwise each read would give a later "now". The const
        // date getters can therefore write to the preferences.
        time = Clock::Now();
        PlayerPrefsManager::SetDateTime(key, time, Global);
    }
    return time;
}
} // namespace

bool ClothesParams::Enable() const
{
    // The device check overrides the stored flag without changing it: after SetEnable(true) a weak
    // device still gets false.
    return !AppDataManager::IsWeakDevice() && PlayerPrefsManager::GetBool(Key::clothes_enable, false, Global);
}

void ClothesParams::SetEnable(bool enable)
{
    PlayerPrefsManager::SetBool(Key::clothes_enable, enable, Global);
}

bool ClothesParams::ClothesJoin() const
{
    return PlayerPrefsManager::GetBool(Key::clothes_join, false, Global);
}

void ClothesParams::SetClothesJoin(bool join)
{
    PlayerPrefsManager::SetBool(Key::clothes_join, join, Global);
}

bool ClothesParams::ClothesClaimReward() const
{
    return PlayerPrefsManager::GetBool(Key::clothes_claim_reward, false, Global);
}

void ClothesParams::SetClothesClaimReward(bool claimed)
{
    PlayerPrefsManager::SetBool(Key::clothes_claim_reward, claimed, Global);
}

DateTime ClothesParams::FirstDateTime() const
{
    return DateOrNow(Key::first_clothes_date);
}

void ClothesParams::SetFirstDateTime(DateTime time)
{
    PlayerPrefsManager::SetDateTime(Key::first_clothes_date, time, Global);
}

DateTime ClothesParams::CurrentDateTime() const
{
    return DateOrNow(Key::current_clothes_date);
}

void ClothesParams::SetCurrentDateTime(DateTime time)
{
    PlayerPrefsManager::SetDateTime(Key::current_clothes_date, time, Global);
}

std::vector<bool> ClothesParams::ClothesDates() const
{
    const std::string text = PlayerPrefsManager::GetString(Key::clothes_dates, "", Global);
    std::vector<bool> dates;
    for (const DayFlag flag : JsonExtensions::SafeDeserializeObject<std::vector<DayFlag>>(text))
        dates.push_back(flag.isSet);
    return dates;
}

void ClothesParams::SetClothesDates(const std::optional<std::vector<bool>>& dates)
{
    // No list and an empty list differ: the first removes the key, the second stores a list
    // without items.
    if (!dates)
        return PlayerPrefsManager::DeleteKey(Key::clothes_dates, Global);
    std::vector<DayFlag> flags;
    for (const bool isSet : *dates)
        flags.push_back({isSet});
    PlayerPrefsManager::SetString(Key::clothes_dates, JsonExtensions::SafeSerializeObject(flags), Global);
}

int ClothesParams::NeedGameForTake()
{
    return RemoteConfigValues::clothes_game_for_take();
}

std::string ClothesParams::MinLevel()
{
    return RemoteConfigValues::clothes_min_level();
}
} // namespace VELKO::Story
