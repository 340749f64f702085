/*
 * Reads and writes preferences for each supported type. GetValue and SetValue are shared and
 * handle names, the move from global to per-language, saving and the change event; Read and Write
 * hold the encoding and work on a finished key name. Switches are stored as numbers and date-times
 * as text.
 */
#include "app/preferences/Savers.h"

#include "engine/core/Log.h"
#include "platform/Platform.h"

#include <set>

namespace VELKO::App
{
namespace
{
// Read and Write share this pattern; times stored under another one would no longer parse.
constexpr std::string_view DateTimePattern = "yyyyMMddHHmmssfff";
} // namespace

template <class T>
T Saver<T>::GetValue(EPlayerPrefsKey key, std::string_view postfix, const T& defaultValue, EPrefsScope scope)
{
    const std::string keyText = PlayerPrefsManager::GetKey(key, scope, postfix);
    if (scope == EPrefsScope::Language && !PlayerPrefsManager::HasKey(keyText))
    {
        // An older version's global value goes to whichever language reads it first.
        const std::string globalKeyText = PlayerPrefsManager::GetKey(key, EPrefsScope::Global, postfix);
        if (PlayerPrefsManager::HasKey(globalKeyText))
        {
            // The copy is saved before the global entry is deleted, so a stop in between loses
            // nothing. With "_score" at 40, a first read in "en" stores "en_score" as 40 and
            // removes "_score"; "de" then gets its default. Such a read also raises onChangeValue.
            SetValue(key, postfix, Read(globalKeyText, defaultValue), scope, true);
            PlayerPrefsManager::DeleteKey(globalKeyText);
        }
    }
    return Read(keyText, defaultValue);
}

template <class T>
void Saver<T>::SetValue(EPlayerPrefsKey key, std::string_view postfix, const T& value, EPrefsScope scope, bool autosave)
{
    Write(PlayerPrefsManager::GetKey(key, scope, postfix), value);
    if (autosave)
        PlayerPrefsManager::Save();
    // Raised last, so a listener that reads the key finds the new value.
    PlayerPrefsManager::onChangeValue(key, value);
}

template <>
int IntSaver::Read(std::string_view keyText, const int& defaultValue)
{
    return Platform::Preferences().GetInt(keyText, defaultValue);
}

template <>
float FloatSaver::Read(std::string_view keyText, const float& defaultValue)
{
    return Platform::Preferences().GetFloat(keyText, defaultValue);
}

template <>
std::string StringSaver::Read(std::string_view keyText, const std::string& defaultValue)
{
    return Platform::Preferences().GetString(keyText, defaultValue);
}

template <>
bool BoolSaver::Read(std::string_view keyText, const bool& defaultValue)
{
    // Any stored number other than 1 reads as false.
    return Platform::Preferences().GetInt(keyText, defaultValue ? 1 : 0) == 1;
}

template <>
DateTime DateTimeSaver::Read(std::string_view keyText, const DateTime& defaultValue)
{
    const std::string text = Platform::Preferences().GetString(keyText);
    if (const std::optional<DateTime> time = DateTime::ParseExact(text, DateTimePattern))
        return *time;
    // Said once a key, as a damaged value may be read again and again.
    static std::set<std::string, std::less<>> misreadKeys;
    // An absent key or one of another type gives the default without a log entry.
    const PreferenceValue* stored = Platform::Preferences().Find(keyText);
    if (stored && std::holds_alternative<std::string>(*stored) && misreadKeys.emplace(keyText).second)
        Log::Error("Preferences: '{}' holds '{:.40}', which is no time; it reads as its default", keyText, text);
    return defaultValue;
}

template <class T>
void Saver<T>::Write(std::string_view keyText, const T& value)
{
    Platform::Preferences().Set(keyText, value);
}

template <>
void BoolSaver::Write(std::string_view keyText, const bool& value)
{
    Platform::Preferences().SetInt(keyText, value ? 1 : 0);
}

template <>
void DateTimeSaver::Write(std::string_view keyText, const DateTime& value)
{
    Platform::Preferences().SetString(keyText, value.ToString(DateTimePattern));
}

// The templates are defined in this file, so a new type needs its instantiation here, after its
// specializations.
template class Saver<int>;
template class Saver<float>;
template class Saver<std::string>;
template class Saver<bool>;
template class Saver<DateTime>;
} // namespace VELKO::App
