#pragma once

#include "app/preferences/PlayerPrefsManager.h"

namespace VELKO::App
{
/// Stores values of one type for PlayerPrefsManager; only the encoding, Read and Write, differs between the types.
template <class T>
class Saver
{
public:
    static T GetValue(EPlayerPrefsKey key, std::string_view postfix, const T& defaultValue, EPrefsScope scope);
    static void SetValue(EPlayerPrefsKey key, std::string_view postfix, const T& value, EPrefsScope scope,
                         bool autosave);

    static T Read(std::string_view keyText, const T& defaultValue);
    static void Write(std::string_view keyText, const T& value);
};

using IntSaver = Saver<int>;
using FloatSaver = Saver<float>;
using StringSaver = Saver<std::string>;
using BoolSaver = Saver<bool>;
using DateTimeSaver = Saver<DateTime>;
} // namespace VELKO::App
