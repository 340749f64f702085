/*
 * Turns the text of a remote value into a typed value and back. Each parser falls back to a fixed
 * value instead of failing, so callers get no sign that a text was malformed.
 */
#include "app/remote_config/RemoteConfigConverters.h"

#include "engine/core/Strings.h"

namespace VELKO::App
{
int IntValueConverter::FromString(std::string_view text)
{
    return ParseInt(text).value_or(0);
}

std::string IntValueConverter::ToString(int value)
{
    return std::to_string(value);
}

float FloatValueConverter::FromString(std::string_view text)
{
    return ParseFloat(text).value_or(0);
}

std::string FloatValueConverter::ToString(float value)
{
    // Gives the shortest text that reads back as the same float: 0.1f becomes "0.1", where
    // std::to_string would give "0.100000".
    return fmt::to_string(value);
}

bool BoolValueConverter::FromString(std::string_view text)
{
    return ParseBool(text).value_or(false);
}

std::string BoolValueConverter::ToString(bool value)
{
    return value ? "true" : "false";
}

Color ColorValueConverter::FromString(std::string_view text)
{
    return Color::Parse(text).value_or(Color::White());
}

std::string ColorValueConverter::ToString(Color value)
{
    // Clamped so that each channel fits two hex digits: 0.5 gives 127.5, rounded to 128 and
    // written "80", while 1.2 gives "FF".
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(value.r), byte(value.g), byte(value.b), byte(value.a));
}
} // namespace VELKO::App
