#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Strings.h"
#include "engine/scene/Template.h"

#include <optional>

namespace VELKO
{
/// Hands the attributes of a template element to the fields of a component or record:
///
///     void Door::Bind(Fields& fields)
///     {
///         fields.Required("handle", _handle);   // Ref<Button>: handle="#Handle"
///         fields.Optional("speed", _speed);     // keeps its value when the attribute is absent
///         fields.Records("Step", _steps);       // one element per <Step .../>, through Step::Bind(Fields&)
///     }
///
/// A field is a number, bool, text, Vec2, Color, Rect ("x y w h"), named enumeration, Ref, Prefab, or an optional or
/// vector of these. Another type joins by an overload of ParseField in its own namespace.
class Fields
{
public:
    /// `object` is where references start from; null where there are none, as in an animator file.
    Fields(const Element& element, GameObject* object);
    Fields(const Fields&) = delete;
    /// Reports the attributes and records that nobody asked for.
    ~Fields();

    /// Returns whether the attribute was there.
    template <class T>
    bool Optional(std::string_view name, T& value)
    {
        const std::string* text = Take(name);
        if (text && !ParseField(*this, *text, value))
            ReportBadValue(name, *text);
        return text != nullptr;
    }

    template <class T>
    void Required(std::string_view name, T& value)
    {
        if (!Optional(name, value))
            ReportUnbound(name);
    }

    template <class T>
    void Records(std::string_view tag, std::vector<T>& records)
    {
        ForEach(tag, [&records](Fields& fields) { records.emplace_back().Bind(fields); });
    }

    /// Visits the child elements with this tag, or all of them for an empty one.
    void ForEach(std::string_view tag, const std::function<void(Fields&)>& read);

    const Element& Source() const { return _element; }
    GameObject* Owner() const { return _object; }
    /// The object that "#Name" refers to, or null.
    GameObject* Resolve(std::string_view reference) const;

private:
    const std::string* Take(std::string_view name);
    void ReportBadValue(std::string_view name, std::string_view text) const;
    void ReportUnbound(std::string_view name) const;

    const Element& _element;
    GameObject* _object;
    std::vector<bool> _takenAttributes;
    std::vector<bool> _takenChildren;
};

bool ParseField(Fields& fields, std::string_view text, bool& value);
bool ParseField(Fields& fields, std::string_view text, int& value);
bool ParseField(Fields& fields, std::string_view text, float& value);
bool ParseField(Fields& fields, std::string_view text, std::string& value);
/// One number serves for both coordinates.
bool ParseField(Fields& fields, std::string_view text, Vec2& value);
bool ParseField(Fields& fields, std::string_view text, Rect& value);
bool ParseField(Fields& fields, std::string_view text, Color& value);
bool ParseField(Fields& fields, std::string_view text, const TemplateNode*& value);

template <NamedEnum E>
bool ParseField(Fields&, std::string_view text, E& value)
{
    const auto parsed = ParseEnum<E>(text, true);
    value = parsed.value_or(value);
    return parsed.has_value();
}

template <class T>
bool ParseField(Fields& fields, std::string_view text, Ref<T>& value)
{
    value = PartOf<T>(fields.Resolve(text));
    return value.Get() != nullptr;
}

template <class T>
bool ParseField(Fields& fields, std::string_view text, Prefab<T>& value)
{
    const TemplateNode* node = nullptr;
    const bool found = ParseField(fields, text, node);
    value = Prefab<T>(node);
    return found;
}

template <class T>
bool ParseField(Fields& fields, std::string_view text, std::optional<T>& value)
{
    return ParseField(fields, text, value.emplace());
}

template <class T>
bool ParseField(Fields& fields, std::string_view text, std::vector<T>& values)
{
    values.clear();
    for (const std::string& word : SplitWords(text))
        if (!ParseField(fields, word, values.emplace_back()))
            return false;
    return true;
}
} // namespace VELKO
