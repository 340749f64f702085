#pragma once

#include "app/preferences/EPlayerPrefsKey.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"

#include <string>
#include <string_view>
#include <variant>

namespace VELKO::App
{
/// Whether a value is stored once, or for each language with the user id in front of its key.
enum class EPrefsScope
{
    Global,
    Language
};

/// The typed front of the preferences store. A per-language read first moves over a global value of the same name,
/// which an older version may have left. What is absent or unreadable gives the caller's default.
class PlayerPrefsManager
{
public:
    using Key = EPlayerPrefsKey;
    using Value = std::variant<int, float, std::string, bool, DateTime>;

    /// The current language code.
    static const std::string& UserID();
    /// The stored key text, such as "_coins" or "en_loc3".
    static std::string GetKey(Key key, EPrefsScope scope, std::string_view postfix = {});

    static int GetInt(Key key, int defaultValue, EPrefsScope scope);
    static int GetInt(Key key, std::string_view postfix, int defaultValue, EPrefsScope scope);
    static void SetInt(Key key, int value, EPrefsScope scope, bool autosave = true);
    static void SetInt(Key key, std::string_view postfix, int value, EPrefsScope scope, bool autosave = true);
    static void IncInt(Key key, int value, EPrefsScope scope, bool autosave = true);
    static void IncInt(Key key, std::string_view postfix, int value, EPrefsScope scope, bool autosave = true);

    static float GetFloat(Key key, float defaultValue, EPrefsScope scope);
    static float GetFloat(Key key, std::string_view postfix, float defaultValue, EPrefsScope scope);
    static void SetFloat(Key key, float value, EPrefsScope scope, bool autosave = true);
    static void SetFloat(Key key, std::string_view postfix, float value, EPrefsScope scope, bool autosave = true);

    static std::string GetString(Key key, const std::string& defaultValue, EPrefsScope scope);
    static std::string GetString(Key key, std::string_view postfix, const std::string& defaultValue, EPrefsScope scope);
    static void SetString(Key key, const std::string& value, EPrefsScope scope, bool autosave = true);
    static void SetString(Key key, std::string_view postfix, const std::string& value, EPrefsScope scope,
                          bool autosave = true);

    static bool GetBool(Key key, bool defaultValue, EPrefsScope scope);
    static bool GetBool(Key key, std::string_view postfix, bool defaultValue, EPrefsScope scope);
    static void SetBool(Key key, bool value, EPrefsScope scope, bool autosave = true);
    static void SetBool(Key key, std::string_view postfix, bool value, EPrefsScope scope, bool autosave = true);

    static DateTime GetDateTime(Key key, DateTime defaultValue, EPrefsScope scope);
    static DateTime GetDateTime(Key key, std::string_view postfix, DateTime defaultValue, EPrefsScope scope);
    static void SetDateTime(Key key, DateTime value, EPrefsScope scope, bool autosave = true);
    static void SetDateTime(Key key, std::string_view postfix, DateTime value, EPrefsScope scope, bool autosave = true);

    static bool HasKey(Key key, EPrefsScope scope) { return HasKey(GetKey(key, scope)); }
    static bool HasKey(Key key, std::string_view postfix, EPrefsScope scope);
    static bool HasKey(std::string_view keyText);

    static void DeleteKey(Key key, EPrefsScope scope, bool autosave = true) { DeleteKey(GetKey(key, scope), autosave); }
    static void DeleteKey(Key key, std::string_view postfix, EPrefsScope scope, bool autosave = true);
    static void DeleteKey(std::string_view keyText, bool autosave = true);
    static void DeleteAll(bool autosave = true);
    /// Erases everything but the coins, the held hints, the settings, the install's statistics and what pays once or is
    /// earned and not yet claimed, in one commit.
    static void DeleteProgress();

    static void Save();

    /// Raised after every write; never by a deletion.
    static inline Event<Key, const Value&> onChangeValue;
};
} // namespace VELKO::App
