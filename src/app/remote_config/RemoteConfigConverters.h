/*
 * Maps a C++ type to the converter between it and the text form of a remote value. The converters
 * share one shape, a Type tag with static FromString and ToString, so templates such as
 * RemoteConfigItem::As can call them alike. GetConverter chooses at compile time, and the
 * converters hold no state.
 */
#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace VELKO::App
{
VELKO_ENUM(EValueType, int, String, Int, Float, Bool, Color);

// Remote values travel as texts. One that does not parse reads as 0, false or white.

struct StringValueConverter
{
    static constexpr EValueType Type = EValueType::String;
    // Copies the view, so the result may outlive the text it was read from.
    static std::string FromString(std::string_view text) { return std::string(text); }
    static std::string ToString(const std::string& value) { return value; }
};

struct IntValueConverter
{
    static constexpr EValueType Type = EValueType::Int;
    static int FromString(std::string_view text);
    static std::string ToString(int value);
};

struct FloatValueConverter
{
    static constexpr EValueType Type = EValueType::Float;
    static float FromString(std::string_view text);
    static std::string ToString(float value);
};

struct BoolValueConverter
{
    static constexpr EValueType Type = EValueType::Bool;
    static bool FromString(std::string_view text);
    static std::string ToString(bool value);
};

struct ColorValueConverter
{
    static constexpr EValueType Type = EValueType::Color;
    static Color FromString(std::string_view text);
    /// "#RRGGBBAA".
    static std::string ToString(Color value);
};

namespace RemoteConfigConverters
{
// The branches return different types, which `if constexpr` allows because the untaken ones are
// discarded. Any type not listed gets the string converter; As<double>, for instance, then fails
// to compile, since a std::string does not convert to double. A new type needs its branch here.
template <class T>
constexpr auto GetConverter()
{
    if constexpr (std::is_same_v<T, int>)
        return IntValueConverter();
    else if constexpr (std::is_same_v<T, float>)
        return FloatValueConverter();
    else if constexpr (std::is_same_v<T, bool>)
        return BoolValueConverter();
    else if constexpr (std::is_same_v<T, Color>)
        return ColorValueConverter();
    else
        return StringValueConverter();
}

template <class T>
constexpr EValueType GetConverterType()
{
    return GetConverter<T>().Type;
}
} // namespace RemoteConfigConverters
} // namespace VELKO::App
