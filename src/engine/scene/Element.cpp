/*
 * Turns XML text into trees of Element values and serves their attributes. Load keeps one tree per
 * path and hands new text to Parse, where pugixml reads it and Convert copies the nodes
 * recursively. One LineCounter serves the whole conversion, so that Report can later name the line
 * of a faulty element.
 */
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/resources/Content.h"
#include "engine/scene/Template.h"

#include <map>
#include <pugixml.hpp>

namespace VELKO
{
namespace
{
/// Turns offsets into line numbers; they must be asked for in rising order.
class LineCounter
{
public:
    explicit LineCounter(std::string_view text) : _text(text) {}

    int LineAt(std::ptrdiff_t offset)
    {
        for (; _counted < std::min(offset, std::ssize(_text)); ++_counted)
            _line += _text[_counted] == '\n';
        return _line;
    }

private:
    std::string_view _text;
    std::ptrdiff_t _counted = 0;
    int _line = 1;
};

Element Convert(pugi::xml_node node, std::string_view file, LineCounter& lines)
{
    // Asking for the node's line before converting its children keeps the offsets rising.
    // child_value gives the first text node only, so further text between child elements is
    // dropped.
    Element element{.tag = node.name(),
                    .text = std::string(Trim(node.child_value())),
                    .file = file,
                    .line = lines.LineAt(node.offset_debug())};
    for (const auto& attribute : node.attributes())
        element.attributes.push_back({attribute.name(), attribute.value()});
    for (const auto& child : node.children())
        if (child.type() == pugi::node_element)
            element.children.push_back(Convert(child, file, lines));
    return element;
}
} // namespace

std::optional<Element> Element::Parse(std::string_view xml, std::string_view file)
{
    LineCounter lines(xml);
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result)
    {
        Element{.file = file, .line = lines.LineAt(result.offset)}.Report(result.description());
        return std::nullopt;
    }
    return Convert(document.document_element(), file, lines);
}

const Element* Element::Load(const std::string& path)
{
    static std::map<std::string, std::optional<Element>> files;
    auto& [file, root] = *files.try_emplace(path).first;
    // A file that could not be read or parsed leaves no root behind, so the next call tries it
    // again.
    if (!root)
    {
        if (const auto xml = Content::Read(path))
            root = Parse(*xml, file);
        else
            Log::Error("{}: there is no such content file", path);
    }
    return root ? &*root : nullptr;
}

const std::string* Element::Find(std::string_view name) const
{
    // The first of several equal names wins. An attribute with an empty value is found; null means
    // that it is absent.
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found != attributes.end() ? &found->value : nullptr;
}

void Element::Set(std::string_view name, std::string value)
{
    if (const auto found = std::ranges::find(attributes, name, &Attribute::name); found != attributes.end())
        found->value = std::move(value);
    else
        attributes.push_back({std::string(name), std::move(value)});
}

void Element::Report(std::string_view problem) const
{
    Log::Error("{}:{}: {}", file, line, problem);
}
} // namespace VELKO
