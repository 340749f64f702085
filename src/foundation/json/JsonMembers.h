#pragma once

#include "engine/Engine.h"

namespace VELKO
{
/// A place in a JSON document that is being read or written. The same code serves both directions.
///
/// Reading is forgiving: names match in any case, numbers and texts stand in for each other, and an absent or null
/// member keeps its default. Anything else throws, which ends the read or, when errors are ignored, skips that member.
class JsonValue
{
public:
    enum class Mode
    {
        Read,
        ReadIgnoringErrors,
        Write
    };
    using Visitor = std::function<void(JsonValue)>;

    JsonValue(Json& json, Mode mode) : _json(&json), _mode(mode) {}

    bool IsReading() const { return _mode != Mode::Write; }
    bool IsText() const;
    /// A text as it is, anything else in its JSON form.
    std::string AsText() const;
    Json& Raw() const { return *_json; }
    [[noreturn]] void Fail(std::string_view expected) const;

    /// Demands an object or array when reading and makes one when writing.
    void BeginObject() const;
    void BeginArray() const;
    /// Visits the member when reading finds it and it is not null; always when writing.
    void Member(std::string_view name, const Visitor& visit) const;
    /// For reading; nulls are passed over.
    void ForEachItem(const Visitor& visit) const;
    void ForEachMember(const std::function<void(const std::string&, JsonValue)>& visit) const;
    /// For writing.
    JsonValue Append() const;

private:
    void Visit(Json& child, std::string_view name, const Visitor& visit) const;

    Json* _json;
    Mode _mode;
};

/// What a record lists its members to, once, for both reading and writing:
///
///     void RewardItem::Describe(JsonMembers& json)
///     {
///         json.ByName("item", Item);
///         json("count", Count);
///     }
///
/// A member is a number, bool, text, char16_t, DateTime, Vec2, Color, Sprite, named enumeration or record, or an
/// optional, shared_ptr, vector or map (std::map, OrderedMap) of these. Another type joins by an overload of Transfer.
class JsonMembers
{
public:
    explicit JsonMembers(JsonValue object) : _object(object) { object.BeginObject(); }

    bool IsReading() const { return _object.IsReading(); }
    const JsonValue& Value() const { return _object; }

    /// An enumeration is written as its number and a DateTime as local time. Both are read in any form.
    template <class T>
    void operator()(std::string_view name, T& value)
    {
        _object.Member(name, [&value](JsonValue member) { Transfer(member, value); });
    }

    template <NamedEnum E>
    void ByName(std::string_view name, E& value)
    {
        if (IsReading())
            return (*this)(name, value);
        std::string text = EnumName(value);
        (*this)(name, text);
    }

    /// A DateTime that holds UTC.
    void Utc(std::string_view name, DateTime& value);

private:
    JsonValue _object;
};

void Transfer(JsonValue json, bool& value);
void Transfer(JsonValue json, int& value);
void Transfer(JsonValue json, std::int64_t& value);
void Transfer(JsonValue json, float& value);
void Transfer(JsonValue json, double& value);
void Transfer(JsonValue json, std::string& value);
void Transfer(JsonValue json, std::u16string& value);
void Transfer(JsonValue json, char16_t& value);
void Transfer(JsonValue json, DateTime& value);
/// As [x, y].
void Transfer(JsonValue json, Vec2& value);
void Transfer(JsonValue json, Color& value);
/// By its name.
void Transfer(JsonValue json, Sprite& value);
void Transfer(JsonValue json, Json& value);

namespace Detail
{
void TransferEnum(JsonValue json, const EnumTable& table, int& value);
}

template <NamedEnum E>
void Transfer(JsonValue json, E& value)
{
    int number = ToInt(value);
    Detail::TransferEnum(json, EnumTable::Of<E>(), number);
    value = static_cast<E>(number);
}

template <class T>
requires requires(T record, JsonMembers members)
{
    record.Describe(members);
}
void Transfer(JsonValue json, T& record)
{
    JsonMembers members(json);
    record.Describe(members);
}

template <class T>
void Transfer(JsonValue json, std::optional<T>& value)
{
    if (json.IsReading())
    {
        T read{};
        Transfer(json, read);
        value = std::move(read);
    }
    else if (value)
        Transfer(json, *value);
}

template <class T>
void Transfer(JsonValue json, std::shared_ptr<T>& value)
{
    const auto target = json.IsReading() ? std::make_shared<T>() : value;
    if (target)
        Transfer(json, *target);
    value = target;
}

template <class T>
void Transfer(JsonValue json, std::vector<T>& values)
{
    json.BeginArray();
    if (!json.IsReading())
    {
        for (T& value : values)
            Transfer(json.Append(), value);
        return;
    }
    values.clear();
    json.ForEachItem(
        [&values](JsonValue item)
        {
            T value{};
            Transfer(item, value);
            values.push_back(std::move(value));
        });
}

/// Reads the key of a map keyed by an enumeration: any number, or a name in any case. Other keys are dropped.
template <NamedEnum E>
struct DictionaryWithSpecialEnumKeyConverter
{
    static std::optional<E> ReadKey(std::string_view text)
    {
        const auto number = ParseInt(text);
        return number ? std::optional(static_cast<E>(*number)) : ParseEnum<E>(text, true);
    }
};

namespace Detail
{
template <class Key>
std::optional<Key> ReadKey(const std::string& text)
{
    if constexpr (NamedEnum<Key>)
        return DictionaryWithSpecialEnumKeyConverter<Key>::ReadKey(text);
    else if constexpr (std::same_as<Key, int>)
        return ParseInt(text);
    else if constexpr (std::same_as<Key, std::u16string>)
        return ToUtf16(text);
    else
        return text;
}

template <class Key>
std::string WriteKey(const Key& key)
{
    if constexpr (std::same_as<Key, std::u16string>)
        return ToUtf8(key);
    else
        return fmt::format("{}", key);
}
} // namespace Detail

template <class Map>
requires requires
{
    typename Map::mapped_type;
}
void Transfer(JsonValue json, Map& map)
{
    json.BeginObject();
    if (!json.IsReading())
    {
        for (auto& entry : map)
            json.Member(Detail::WriteKey(entry.first), [&entry](JsonValue member) { Transfer(member, entry.second); });
        return;
    }
    map.clear();
    json.ForEachMember(
        [&map](const std::string& name, JsonValue member)
        {
            const auto key = Detail::ReadKey<typename Map::key_type>(name);
            if (!key)
                return;
            if (map.contains(*key))
                member.Fail("the only value of its key");
            typename Map::mapped_type value{};
            Transfer(member, value);
            map[*key] = std::move(value);
        });
}
} // namespace VELKO
