/*
 * Builds the stored name of a value from its key, scope and postfix, and passes typed reads and
 * writes to the Saver of its type, which encodes, saves and raises the change event. Overloads
 * without a postfix forward an empty one. A progress reset works from the lists at the top: the
 * values named there are copied out, the store is emptied, the copies go back and one save commits
 * the result. A key in none of the lists is lost, as are all per-language values.
 */
#include "app/preferences/PlayerPrefsManager.h"

#include "app/localization/LocalizationManager.h"
#include "app/preferences/Savers.h"
#include "platform/Platform.h"

namespace VELKO::App
{
namespace
{
using Key = EPlayerPrefsKey;
using enum EPlayerPrefsKey;

// What outlives a reset. Some date-times and switches are listed under the type that they are stored as.
constexpr Key KeptTexts[] = {buildVersion,
                             build_versions,
                             last_session_time,
                             last_open_game_time,
                             last_open_game_date,
                             install_time,
                             first_session_per_day_start_time,
                             remote_configs,
                             ads_campaign,
                             inventory_items};
// A switch in this list, such as ci_localnotif, is stored as 0 or 1, so carrying it as a number
// leaves the entry unchanged. Its change event then holds an int, where SetBool would send a bool.
constexpr Key KeptInts[] = {session_number,
                            session_number_per_day,
                            coins,
                            locale,
                            ci_localnotif,
                            debug_log_level,
                            debug_stack_level,
                            ads_inter_number,
                            ads_rewarded_number,
                            levels_completed_number};
constexpr Key KeptFloats[] = {time_in_app};
constexpr Key KeptBools[] = {gdpr_accept,        fb_like,
                             fb_login_once,      give_first_coins,
                             first_open_shop,    request_notification_permission,
                             settings_sound,     settings_music,
                             settings_vibration, settings_enable_autozoom};
// Unlike the date-times kept as text, these are parsed and formatted again on the way. One that
// cannot be parsed comes back as DateTime{}.
constexpr Key KeptDateTimes[] = {hint_next_letter_discount_time, hint_next_letter_discount_start_time};
/// Kept with every postfix. Without the inventory's flags, each reset would add the default hints to the kept inventory
/// again.
constexpr Key KeptPostfixedInts[] = {SocialConnectedTo, hint_use_number};
constexpr Key KeptPostfixedBools[] = {set_default_inventory_item};

/// What a new language must not be able to earn a second time, nor lose before it is claimed: rewards paid once per
/// id, device, day or week, collections, what was bought with coins, and the waits between rewards. They are copied as
/// stored, texts (JSON and date-times among them) as texts and switches as numbers.
constexpr Key KeptRewardTexts[] = {daily_tasks,
                                   achievements_tasks,
                                   weekly_phrases_start_time,
                                   weekly_phrases_finish_time,
                                   weekly_phrases_current_phrase,
                                   weekly_phrases_current_letters,
                                   weekly_phrases_completed_phrases,
                                   first_clothes_date,
                                   current_clothes_date,
                                   clothes_dates,
                                   clothes,
                                   clothes_reward_uid,
                                   clothes_letter_cell,
                                   stickers,
                                   daily7_next_open_time,
                                   last_share_screen_time,
                                   casper_get_time,
                                   casper_die_time,
                                   special_zoo_used_events,
                                   ads_rewarded_show_time_shop_hint,
                                   screens_rewarded_ads_show_time};
constexpr Key KeptRewardInts[] = {activate_achievements,
                                  weekly_phrases_completed_rewarded,
                                  clothes_enable,
                                  clothes_join,
                                  clothes_new,
                                  clothes_claim_reward,
                                  stickers_enable,
                                  stickers_opened_cards,
                                  daily7_active,
                                  daily7_open_chests,
                                  can_share_screen,
                                  casper_has_time,
                                  casper_run_time,
                                  hint_next_letter_discount_seconds,
                                  special_paris_has_certificate};
constexpr Key KeptPostfixedRewardBools[] = {dynamicLink, leaderboard_claim_reward};

// A value held in memory while the store is empty. The postfix stays apart from the key because
// SetValue takes them separately and the change event carries the key alone.
struct KeptValue
{
    Key key;
    std::string postfix;
    // The type held here picks the Saver in WriteBack, so a value is written as the type it was
    // read as.
    PlayerPrefsManager::Value value;
};

// Copies out those keys that are stored globally. An absent key is skipped, as writing back a
// default would make HasKey answer true for something never stored. T{} thus serves only for an
// entry that cannot be read as T.
template <class T>
void Remember(std::vector<KeptValue>& kept, std::span<const Key> keys)
{
    for (const Key key : keys)
        if (PlayerPrefsManager::HasKey(key, EPrefsScope::Global))
            kept.push_back({key, {}, Saver<T>::GetValue(key, {}, T{}, EPrefsScope::Global)});
}

// Finds postfixed entries by the start of their stored names, since the postfixes in use are not
// known here; what follows the start becomes the postfix. A key whose name begins another key's
// name does not belong in such a list: "_clothes" would also take in "_clothes_new", with "_new"
// as its postfix.
template <class T>
void RememberPostfixed(std::vector<KeptValue>& kept, std::span<const Key> keys)
{
    const std::vector<std::string> storedKeys = Platform::Preferences().Keys();
    for (const Key key : keys)
    {
        const std::string start = PlayerPrefsManager::GetKey(key, EPrefsScope::Global);
        for (const std::string& keyText : storedKeys)
            if (keyText.starts_with(start))
                kept.push_back({key, keyText.substr(start.size()), Saver<T>::Read(keyText, T{})});
    }
}

// Leaves the commit to DeleteProgress. SetValue still raises onChangeValue for each value, and a
// listener that reads another kept key at that moment may find it not yet written back.
void WriteBack(const KeptValue& kept)
{
    std::visit([&]<class T>(const T& value)
               { Saver<T>::SetValue(kept.key, kept.postfix, value, EPrefsScope::Global, false); },
               kept.value);
}
} // namespace

// Asked for at each call, so a per-language key names a different entry once the language has
// changed.
const std::string& PlayerPrefsManager::UserID()
{
    return LocalizationManager::CurrentLanguageCodeString();
}

// Nothing separates the postfix from the name: loc with postfix "3" gives "en" + "_" + "loc" +
// "3". A global key has an empty first part and so starts with the underscore. Changing this
// layout would leave values already stored out of reach.
std::string PlayerPrefsManager::GetKey(Key key, EPrefsScope scope, std::string_view postfix)
{
    std::string keyText = scope == EPrefsScope::Language ? UserID() : std::string();
    return keyText.append("_").append(EnumName(key)).append(postfix);
}

int PlayerPrefsManager::GetInt(Key key, int defaultValue, EPrefsScope scope)
{
    return GetInt(key, {}, defaultValue, scope);
}

int PlayerPrefsManager::GetInt(Key key, std::string_view postfix, int defaultValue, EPrefsScope scope)
{
    return IntSaver::GetValue(key, postfix, defaultValue, scope);
}

void PlayerPrefsManager::SetInt(Key key, int value, EPrefsScope scope, bool autosave)
{
    SetInt(key, {}, value, scope, autosave);
}

void PlayerPrefsManager::SetInt(Key key, std::string_view postfix, int value, EPrefsScope scope, bool autosave)
{
    IntSaver::SetValue(key, postfix, value, scope, autosave);
}

void PlayerPrefsManager::IncInt(Key key, int value, EPrefsScope scope, bool autosave)
{
    IncInt(key, {}, value, scope, autosave);
}

// An absent value counts as 0, so the first call stores the increment itself. In Language scope
// the read may first move a global value over, and the sum then builds on that.
void PlayerPrefsManager::IncInt(Key key, std::string_view postfix, int value, EPrefsScope scope, bool autosave)
{
    using Limits = std::numeric_limits<int>;
    // Added in 64 bits because int overflow is undefined, then held to the int range: 2147483640
    // plus 10 gives 2147483650 and is stored as 2147483647.
    const std::int64_t total = std::int64_t{GetInt(key, postfix, 0, scope)} + value;
    SetInt(key, postfix, static_cast<int>(std::clamp<std::int64_t>(total, Limits::min(), Limits::max())), scope,
           autosave);
}

float PlayerPrefsManager::GetFloat(Key key, float defaultValue, EPrefsScope scope)
{
    return GetFloat(key, {}, defaultValue, scope);
}

float PlayerPrefsManager::GetFloat(Key key, std::string_view postfix, float defaultValue, EPrefsScope scope)
{
    return FloatSaver::GetValue(key, postfix, defaultValue, scope);
}

void PlayerPrefsManager::SetFloat(Key key, float value, EPrefsScope scope, bool autosave)
{
    SetFloat(key, {}, value, scope, autosave);
}

void PlayerPrefsManager::SetFloat(Key key, std::string_view postfix, float value, EPrefsScope scope, bool autosave)
{
    FloatSaver::SetValue(key, postfix, value, scope, autosave);
}

std::string PlayerPrefsManager::GetString(Key key, const std::string& defaultValue, EPrefsScope scope)
{
    return GetString(key, {}, defaultValue, scope);
}

std::string PlayerPrefsManager::GetString(Key key, std::string_view postfix, const std::string& defaultValue,
                                          EPrefsScope scope)
{
    return StringSaver::GetValue(key, postfix, defaultValue, scope);
}

void PlayerPrefsManager::SetString(Key key, const std::string& value, EPrefsScope scope, bool autosave)
{
    SetString(key, {}, value, scope, autosave);
}

void PlayerPrefsManager::SetString(Key key, std::string_view postfix, const std::string& value, EPrefsScope scope,
                                   bool autosave)
{
    StringSaver::SetValue(key, postfix, value, scope, autosave);
}

bool PlayerPrefsManager::GetBool(Key key, bool defaultValue, EPrefsScope scope)
{
    return GetBool(key, {}, defaultValue, scope);
}

bool PlayerPrefsManager::GetBool(Key key, std::string_view postfix, bool defaultValue, EPrefsScope scope)
{
    return BoolSaver::GetValue(key, postfix, defaultValue, scope);
}

void PlayerPrefsManager::SetBool(Key key, bool value, EPrefsScope scope, bool autosave)
{
    SetBool(key, {}, value, scope, autosave);
}

// Stored as a number, so GetInt can read the same entry; the reset lists rely on that.
void PlayerPrefsManager::SetBool(Key key, std::string_view postfix, bool value, EPrefsScope scope, bool autosave)
{
    BoolSaver::SetValue(key, postfix, value, scope, autosave);
}

DateTime PlayerPrefsManager::GetDateTime(Key key, DateTime defaultValue, EPrefsScope scope)
{
    return GetDateTime(key, {}, defaultValue, scope);
}

DateTime PlayerPrefsManager::GetDateTime(Key key, std::string_view postfix, DateTime defaultValue, EPrefsScope scope)
{
    return DateTimeSaver::GetValue(key, postfix, defaultValue, scope);
}

void PlayerPrefsManager::SetDateTime(Key key, DateTime value, EPrefsScope scope, bool autosave)
{
    SetDateTime(key, {}, value, scope, autosave);
}

void PlayerPrefsManager::SetDateTime(Key key, std::string_view postfix, DateTime value, EPrefsScope scope,
                                     bool autosave)
{
    DateTimeSaver::SetValue(key, postfix, value, scope, autosave);
}

// Looks at the exact name and moves nothing: in Language scope it answers false for a value that
// still lies under its global name, until a getter has brought it over.
bool PlayerPrefsManager::HasKey(Key key, std::string_view postfix, EPrefsScope scope)
{
    return HasKey(GetKey(key, scope, postfix));
}

bool PlayerPrefsManager::HasKey(std::string_view keyText)
{
    return Platform::Preferences().HasKey(keyText);
}

void PlayerPrefsManager::DeleteKey(Key key, std::string_view postfix, EPrefsScope scope, bool autosave)
{
    DeleteKey(GetKey(key, scope, postfix), autosave);
}

void PlayerPrefsManager::DeleteKey(std::string_view keyText, bool autosave)
{
    Platform::Preferences().DeleteKey(keyText);
    if (autosave)
        Save();
}

void PlayerPrefsManager::DeleteAll(bool autosave)
{
    Platform::Preferences().DeleteAll();
    if (autosave)
        Save();
}

// The type given for each list must fit how its keys are stored, because the copies are read and
// written through Saver<T>. A new key that has to survive a reset needs an entry in one of the
// lists; without it, the key counts as progress and is erased.
void PlayerPrefsManager::DeleteProgress()
{
    std::vector<KeptValue> kept;
    Remember<std::string>(kept, KeptTexts);
    Remember<int>(kept, KeptInts);
    RememberPostfixed<int>(kept, KeptPostfixedInts);
    Remember<float>(kept, KeptFloats);
    Remember<bool>(kept, KeptBools);
    RememberPostfixed<bool>(kept, KeptPostfixedBools);
    Remember<DateTime>(kept, KeptDateTimes);
    Remember<std::string>(kept, KeptRewardTexts);
    Remember<int>(kept, KeptRewardInts);
    RememberPostfixed<bool>(kept, KeptPostfixedRewardBools);

    // Not saved yet: a commit here would replace the old store with an empty one, and a stop
    // before the write-back would lose coins and settings for good.
    DeleteAll(false);
    std::ranges::for_each(kept, WriteBack);
    Save();
}

void PlayerPrefsManager::Save()
{
    Platform::Preferences().Save();
}
} // namespace VELKO::App
