/*
 * Moves values between C++ variables and JSON nodes, in the direction that the mode inside a
 * JsonValue sets. A record's member goes through Member, which when reading calls Visit and when
 * writing calls the visitor directly; the visitor then picks a Transfer overload, which may open
 * members or items of its own. Numbers, dates and names are read by way of their text form, so 5
 * and "5" parse alike. A mismatch throws from Fail, and the enclosing Visit calls either put their
 * names before the message or log it and go on.
 */
#include "foundation/json/JsonMembers.h"

#include <nlohmann/json.hpp>

namespace VELKO
{
namespace
{
template <class T>
T Demand(JsonValue json, std::optional<T> value, std::string_view expected)
{
    // Fail does not return, so the value below is dereferenced only when there is one.
    if (!value)
        json.Fail(expected);
    return *value;
}

template <class T>
void TransferWholeNumber(JsonValue json, T& value)
{
    if (!json.IsReading())
    {
        json.Raw() = value;
        return;
    }
    const std::string text = json.AsText();
    auto number = ParseLong(text);
    // Where ParseLong finds no number, a real that equals its own rounding still counts: 3.0 is
    // taken as 3, while 2.5 stays without a number and fails below.
    if (const auto real = ParseDouble(text); !number && real && *real == RoundToInt(*real))
        number = RoundToInt(*real);
    // The range is checked before the cast, so 3000000000 read into an int fails instead of
    // wrapping.
    if (!number || !std::in_range<T>(*number))
        json.Fail("a whole number");
    value = static_cast<T>(*number);
}

/// For a type that JSON holds as a text.
template <class T, class Read, class Write>
void TransferAsText(JsonValue json, T& value, std::string_view expected, Read read, Write write)
{
    // Arrays and objects are refused before their text is taken. AsText would give their JSON
    // form, and a string member would then accept [1] as the text "[1]".
    if (!json.IsReading())
        json.Raw() = write(value);
    else if (json.Raw().is_structured())
        json.Fail(expected);
    else
        value = Demand<T>(json, read(json.AsText()), expected);
}
} // namespace

bool JsonValue::IsText() const
{
    return _json->is_string();
}

std::string JsonValue::AsText() const
{
    // Dumping a string would add quotes and escapes, so a text is fetched directly. The replace
    // handler substitutes invalid UTF-8, on which a strict dump throws.
    return IsText() ? _json->get<std::string>() : _json->dump(-1, ' ', false, Json::error_handler_t::replace);
}

void JsonValue::Fail(std::string_view expected) const
{
    throw std::runtime_error(
        fmt::format("'{:.60}' is not {}", _json->is_structured() ? _json->type_name() : AsText(), expected));
}

void JsonValue::BeginObject() const
{
    // An object that is already there keeps its members even when writing, whereas BeginArray
    // starts a write from an empty array.
    if (_json->is_object())
        return;
    if (IsReading())
        Fail("an object");
    *_json = Json::object();
}

void JsonValue::BeginArray() const
{
    if (!IsReading())
        *_json = Json::array();
    else if (!_json->is_array())
        Fail("an array");
}

void JsonValue::Member(std::string_view name, const Visitor& visit) const
{
    // Indexing creates the member as null. If the visitor then writes nothing, as for an empty
    // optional, the null stays and a later read passes over it.
    if (!IsReading())
        return visit({(*_json)[std::string(name)], _mode});
    auto& members = _json->get_ref<Json::object_t&>();
    // The exact name is looked for first, so with both "Count" and "count" present, the one
    // spelled as asked wins.
    auto found = std::ranges::find_if(members, [name](const auto& member) { return member.first == name; });
    if (found == members.end())
        found =
            std::ranges::find_if(members, [name](const auto& member) { return EqualsIgnoreCase(member.first, name); });
    if (found != members.end())
        Visit(found->second, name, visit);
}

void JsonValue::ForEachItem(const Visitor& visit) const
{
    for (Json& item : *_json)
        Visit(item, "[]", visit);
}

void JsonValue::ForEachMember(const std::function<void(const std::string&, JsonValue)>& visit) const
{
    for (auto& member : _json->get_ref<Json::object_t&>())
        Visit(member.second, member.first, [&](JsonValue value) { visit(member.first, value); });
}

JsonValue JsonValue::Append() const
{
    return {_json->emplace_back(), _mode};
}

void JsonValue::Visit(Json& child, std::string_view name, const Visitor& visit) const
{
    try
    {
        // A null never reaches the visitor: a member keeps its default, and a list [1, null, 2]
        // reads as two items.
        if (!child.is_null())
            visit({child, _mode});
    }
    catch (const std::runtime_error& error)
    {
        // Each level adds its name on the way out, giving a path such as "items -> [] -> count ->
        // 'x' is not a whole number". When errors are ignored the innermost Visit stops the error,
        // so only that member or item is lost and its siblings are still read.
        if (_mode != Mode::ReadIgnoringErrors)
            throw std::runtime_error(fmt::format("{} -> {}", name, error.what()));
        Log::Warning("JsonExtensions -> skipped {} -> {}", name, error.what());
    }
}

void JsonMembers::Utc(std::string_view name, DateTime& value)
{
    _object.Member(name,
                   [&value](JsonValue member)
                   {
                       // The value stays in UTC both ways, unlike in the DateTime overload of
                       // Transfer, which shifts to local time on reading.
                       TransferAsText(member, value, "a date", Clock::ParseIsoAsUtc,
                                      [](DateTime utc) { return utc.ToString("yyyy-MM-ddTHH:mm:ss.fffZ"); });
                   });
}

void Transfer(JsonValue json, bool& value)
{
    if (!json.IsReading())
        json.Raw() = value;
    else if (json.Raw().is_number())
        value = json.Raw() != 0;
    else
        value = Demand(json, ParseBool(json.AsText()), "true or false");
}

void Transfer(JsonValue json, int& value)
{
    TransferWholeNumber(json, value);
}

void Transfer(JsonValue json, std::int64_t& value)
{
    TransferWholeNumber(json, value);
}

void Transfer(JsonValue json, float& value)
{
    // By way of its shortest text, so that 0.1f is not written as 0.10000000149.
    if (!json.IsReading())
        json.Raw() = ParseDouble(fmt::format("{}", value)).value_or(0);
    else
        value = Demand(json, ParseFloat(json.AsText()), "a number");
}

void Transfer(JsonValue json, double& value)
{
    if (!json.IsReading())
        json.Raw() = value;
    else
        value = Demand(json, ParseDouble(json.AsText()), "a number");
}

void Transfer(JsonValue json, std::string& value)
{
    TransferAsText(json, value, "a text", std::identity(), std::identity());
}

void Transfer(JsonValue json, std::u16string& value)
{
    TransferAsText(json, value, "a text", ToUtf16, [](const std::u16string& text) { return ToUtf8(text); });
}

void Transfer(JsonValue json, char16_t& value)
{
    // Going through a string lets the length be checked: "" and "ab" fail, and so does a symbol
    // that needs two UTF-16 units.
    std::u16string text(1, value);
    Transfer(json, text);
    if (text.size() != 1)
        json.Fail("one letter");
    value = text.front();
}

void Transfer(JsonValue json, DateTime& value)
{
    const auto read = [](std::string_view text)
    {
        const auto utc = Clock::ParseIsoAsUtc(text);
        return utc ? std::optional(Clock::ToLocal(*utc)) : std::nullopt;
    };
    TransferAsText(json, value, "a date", read, Clock::LocalToIso);
}

void Transfer(JsonValue json, Vec2& value)
{
    // Both numbers are filled in for writing; reading clears them first. Since nulls are dropped
    // from lists, [1, null] has one number and fails.
    std::vector<float> numbers = {value.x, value.y};
    Transfer(json, numbers);
    if (numbers.size() != 2)
        json.Fail("a pair of numbers");
    value = {numbers[0], numbers[1]};
}

void Transfer(JsonValue json, Color& value)
{
    TransferAsText(json, value, "a colour", Color::Parse,
                   [](Color color)
                   {
                       // Channels are scaled from 0..1 to 0..255 before printing as two hex
                       // digits, so 0.2 becomes 51 and is written as 33.
                       color = color * 255;
                       return fmt::format("#{:02X}{:02X}{:02X}{:02X}", RoundToInt(color.r), RoundToInt(color.g),
                                          RoundToInt(color.b), RoundToInt(color.a));
                   });
}

void Transfer(JsonValue json, Sprite& value)
{
    TransferAsText(
        json, value, "a sprite's name",
        [](std::string_view name) { return name.empty() ? Sprite() : Sprite::Load(name); },
        [](const Sprite& sprite) { return std::string(sprite.Name()); });
}

void Transfer(JsonValue json, Json& value)
{
    if (json.IsReading())
        value = json.Raw();
    else
        json.Raw() = value;
}

void Detail::TransferEnum(JsonValue json, const EnumTable& table, int& value)
{
    // A text is tried as a name first. Failing that, a whole number is accepted, as 3 or "3",
    // without checking that it has a name. Writing goes to the last branch and stores the number.
    const auto named = json.IsReading() && json.IsText() ? table.Parse(json.AsText(), true) : std::nullopt;
    if (named)
        value = static_cast<int>(*named);
    else if (json.IsReading() && !ParseInt(json.AsText()))
        json.Fail("a known name");
    else
        Transfer(json, value);
}
} // namespace VELKO
