/*
 * Matches the attributes and children of one template element with the values that a reader asks
 * for, and converts their text. Optional goes through Take to a ParseField overload, and ForEach
 * opens a nested Fields for each matching child. Both mark what they touched, and the destructor
 * reports the rest, so a misspelt name shows up once reading is over.
 */
#include "engine/scene/Fields.h"

#include "engine/scene/SceneManager.h"

namespace VELKO
{
namespace
{
// A failed parse leaves the value as it was, so a default survives a malformed attribute.
template <class T>
bool Assign(std::optional<T> parsed, T& value)
{
    value = parsed.value_or(value);
    return parsed.has_value();
}

// For "Panel/Close", an object named Panel is first searched for Close below itself. If that
// fails, the whole path is tried among its descendants, which may include another Panel.
GameObject* FindAtOrBelow(GameObject& object, std::string_view path)
{
    const std::string& name = object.Name();
    if (path == name)
        return &object;
    if (path.starts_with(name) && path[name.size()] == '/')
        if (GameObject* found = object.Find(path.substr(name.size() + 1)))
            return found;
    return object.Find(path);
}
} // namespace

// The marks are sized once, so the element must not gain attributes or children while this object
// lives.
Fields::Fields(const Element& element, GameObject* object)
    : _element(element), _object(object), _takenAttributes(element.attributes.size()),
      _takenChildren(element.children.size())
{
}

Fields::~Fields()
{
    for (std::size_t i = 0; i < _takenAttributes.size(); ++i)
        if (!_takenAttributes[i])
            _element.Report(fmt::format("<{}> has no field '{}'", _element.tag, _element.attributes[i].name));
    for (std::size_t i = 0; i < _takenChildren.size(); ++i)
        if (!_takenChildren[i])
            _element.children[i].Report(
                fmt::format("unknown tag <{}> in <{}>", _element.children[i].tag, _element.tag));
}

void Fields::ForEach(std::string_view tag, const std::function<void(Fields&)>& read)
{
    for (std::size_t i = 0; i < _element.children.size(); ++i)
        if (tag.empty() || _element.children[i].tag == tag)
        {
            _takenChildren[i] = true;
            // The nested object is destroyed at the end of each turn, so a record's unknown
            // attributes are reported before the next record is read.
            Fields fields(_element.children[i], _object);
            read(fields);
        }
}

GameObject* Fields::Resolve(std::string_view reference) const
{
    if (!_object || !reference.starts_with('#'))
        return nullptr;
    const std::string_view path = reference.substr(1);
    if (path.empty())
        return _object;
    // The search widens one ancestor at a time, so a name close to the object hides the same name
    // further away. Other roots of the scene come last.
    for (GameObject* scope = _object; scope; scope = scope->Parent())
        if (GameObject* found = FindAtOrBelow(*scope, path))
            return found;
    for (GameObject* root : _object->GetScene()->Roots())
        if (GameObject* found = FindAtOrBelow(*root, path))
            return found;
    return nullptr;
}

const std::string* Fields::Take(std::string_view name)
{
    for (std::size_t i = 0; i < _element.attributes.size(); ++i)
        if (_element.attributes[i].name == name)
        {
            // Marked before the value is parsed, so a malformed attribute is not reported as
            // unknown too.
            _takenAttributes[i] = true;
            return &_element.attributes[i].value;
        }
    return nullptr;
}

void Fields::ReportBadValue(std::string_view name, std::string_view text) const
{
    _element.Report(
        fmt::format("<{}> {}=\"{}\" is malformed or names nothing of the right kind", _element.tag, name, text));
}

void Fields::ReportUnbound(std::string_view name) const
{
    _element.Report(fmt::format("<{}> needs the field '{}'", _element.tag, name));
}

bool ParseField(Fields&, std::string_view text, bool& value)
{
    return Assign(ParseBool(text), value);
}

bool ParseField(Fields&, std::string_view text, int& value)
{
    return Assign(ParseInt(text), value);
}

bool ParseField(Fields&, std::string_view text, float& value)
{
    return Assign(ParseFloat(text), value);
}

bool ParseField(Fields&, std::string_view text, Color& value)
{
    return Assign(Color::Parse(text), value);
}

bool ParseField(Fields&, std::string_view text, std::string& value)
{
    value = text;
    return true;
}

bool ParseField(Fields& fields, std::string_view text, Vec2& value)
{
    std::vector<float> numbers;
    if (!ParseField(fields, text, numbers) || numbers.empty() || numbers.size() > 2)
        return false;
    // With a single number front and back are the same element: "5" gives (5, 5), "3 4" gives (3,
    // 4).
    value = {numbers.front(), numbers.back()};
    return true;
}

bool ParseField(Fields& fields, std::string_view text, Rect& value)
{
    std::vector<float> numbers;
    if (!ParseField(fields, text, numbers) || numbers.size() != 4)
        return false;
    value = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
    return true;
}

bool ParseField(Fields& fields, std::string_view text, const TemplateNode*& value)
{
    // A reference yields the template element that the object was made from, which is null for an
    // object built in code. Other text is taken as the name of a template. Unlike the number
    // fields, a failure here overwrites the value with null.
    if (const GameObject* original = fields.Resolve(text))
        value = original->Source();
    else
        value = Templates::Exists(text) ? Templates::Load(text) : nullptr;
    return value != nullptr;
}
} // namespace VELKO
