/*
 * Turns an object element into a tree of TemplateNode values with its styles, includes, overrides
 * and slots worked in. Expander first expands the style or include that an element uses, then
 * applies the element's own attributes and children on top, so the user wins over what it uses. A
 * style's object is copied with its parameters filled in before it is expanded in turn. Each style
 * or include is expanded by a new Expander one level deeper, whose root decides which file's
 * styles are looked at first. A slot is a marker node that stays in the tree until children take
 * its place.
 */
#include "engine/scene/TemplateNode.h"

#include "engine/core/Strings.h"
#include "engine/resources/Content.h"

#include <cctype>
#include <map>

namespace VELKO
{
namespace
{
// Attributes of the object itself. Apply sends all others to a component if it has one to send
// them to.
constexpr std::string_view ObjectAttributes[] = {"name",   "at",    "size",   "scale", "rotation", "tilt",
                                                 "active", "layer", "anchor", "pivot", "stretch"};
constexpr int MaxNesting = 64;

const Element* FindStyleIn(const Element& root, std::string_view name)
{
    for (const Element& child : root.children)
        if (const std::string* own = child.Find("name"); own && *own == name && child.tag == "Style")
            return &child;
    return nullptr;
}

const Element* FindSharedStyle(std::string_view name)
{
    // The list is made at the first call and kept, so a style file added later is not seen. The
    // first file in it that has the style wins.
    static const auto files = Content::List("styles", ".xml");
    for (const std::string& file : files)
        if (const Element* root = Element::Load(file))
            if (const Element* style = FindStyleIn(*root, name))
                return style;
    return nullptr;
}

/// `parameters` holds the values as its attributes.
std::string Substitute(std::string text, const Element& parameters)
{
    const auto isNamePart = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    // With w = "40", "${w}px" has its '$' at 0 and one pair of braces, so 1 + 1 + 2 = 4 characters
    // are replaced and "40px" remains. A '$' before an unknown name stays in the text.
    for (auto at = text.find('$'); at != std::string::npos; at = text.find('$', at))
    {
        // A '$' at the very end is no special case: indexing a std::string at its size gives a
        // null character.
        const std::size_t braces = text[at + 1] == '{' ? 1 : 0;
        const auto first = text.begin() + static_cast<std::ptrdiff_t>(at + 1 + braces);
        const std::string name(first, std::find_if_not(first, text.end(), isNamePart));
        const std::string* value = parameters.Find(name);
        if (value)
            text.replace(at, 1 + name.size() + 2 * braces, *value);
        // Goes on behind the inserted value, so a '$' inside it is not expanded again. A value
        // that contained its own name would otherwise never come to an end.
        at += value ? value->size() : 1;
    }
    return text;
}

/// Gives nothing for an element that its condition leaves out.
std::optional<Element> Substitute(const Element& element, const Element& parameters)
{
    Element result{
        .tag = element.tag, .text = Substitute(element.text, parameters), .file = element.file, .line = element.line};
    // An attribute that was written with text but becomes empty is dropped, so an empty parameter
    // acts as if the attribute had not been given. One that was written empty is kept.
    for (const auto& [name, written] : element.attributes)
    {
        std::string value = Substitute(written, parameters);
        const bool holds = !value.empty() && value != "false";
        if (name == "if" || name == "unless")
        {
            // With if="$x" and x = "false", holds is false where true is needed, so the element
            // goes. With unless="$x" the same value keeps it. The condition itself is not copied
            // to the result.
            if (holds != (name == "if"))
                return std::nullopt;
        }
        else if (!value.empty() || written.empty())
            result.attributes.push_back({name, std::move(value)});
    }
    for (const Element& child : element.children)
        if (auto kept = Substitute(child, parameters))
            result.children.push_back(std::move(*kept));
    return result;
}

// Searches breadth first below `root`, never matching `root` itself, so the node nearest to the
// top wins. For "panel/title" it finds "panel" and then looks for "title" at any depth below it.
// It does not go back to try a second "panel". The pointer holds only until a list of children on
// the way changes.
TemplateNode* FindNode(TemplateNode& root, std::string_view path)
{
    const std::string_view name = path.substr(0, path.find('/'));
    for (std::deque<TemplateNode*> queue = {&root}; !queue.empty(); queue.pop_front())
        for (TemplateNode& child : queue.front()->children)
        {
            if (const std::string* own = child.object.Find("name"); own && *own == name)
                return name == path ? &child : FindNode(child, path.substr(name.size() + 1));
            queue.push_back(&child);
        }
    return nullptr;
}

/// The list of children that holds a slot, or null.
std::vector<TemplateNode>* FindSlot(std::vector<TemplateNode>& nodes)
{
    for (TemplateNode& node : nodes)
        if (auto* list = node.isSlot ? &nodes : FindSlot(node.children))
            return list;
    return nullptr;
}

// Puts the children where the slot is, or at the end of the node's own list if there is none. A
// slot that stays ends up behind them, so children added later follow in order. It is removed when
// nobody may fill it any more, or when the children bring a slot of their own that takes over its
// role.
void AddChildren(TemplateNode& node, std::vector<TemplateNode> children, bool keepSlot)
{
    const bool bringSlot = FindSlot(children) != nullptr;
    auto* slotList = FindSlot(node.children);
    auto& list = slotList ? *slotList : node.children;
    auto place = std::ranges::find_if(list, &TemplateNode::isSlot);
    if (slotList && (bringSlot || !keepSlot))
        place = list.erase(place);
    list.insert(place, std::make_move_iterator(children.begin()), std::make_move_iterator(children.end()));
}

/// Fields override those of the same name; records replace all earlier records of their tag.
void MergeComponent(TemplateNode& node, const Element& component)
{
    const auto found = std::ranges::find(node.components, component.tag, &Element::tag);
    if (found == node.components.end())
    {
        node.components.push_back(component);
        return;
    }
    // An element without attributes leaves the noted file and line alone, so they point to the
    // last place that set fields.
    if (!component.attributes.empty())
    {
        found->file = component.file;
        found->line = component.line;
    }
    for (const auto& [name, value] : component.attributes)
        found->Set(name, value);
    // All old records of these tags go before any new one is added. Doing both in one loop would
    // make the second of two new records with the same tag remove the first.
    for (const Element& record : component.children)
        std::erase_if(found->children, [&record](const Element& old) { return old.tag == record.tag; });
    found->children.insert(found->children.end(), component.children.begin(), component.children.end());
}

class Expander
{
public:
    Expander(const Element& root, int depth) : _root(root), _depth(depth) {}

    /// The root of a style or include keeps its slot open for whoever uses it.
    TemplateNode Expand(const Element& element, bool keepSlot) const
    {
        // ExpandStyle takes parameters out of this copy. The style name is read from `element`, so
        // it stays valid meanwhile.
        Element own = element;
        TemplateNode node;
        // A style whose object uses the same style is expanded at depths 0 to 64 and stopped at
        // 65. Children do not raise the depth; only styles and includes do.
        if (_depth > MaxNesting)
            element.Report("styles or includes use each other in a circle");
        else if (const std::string* style = element.Find("style"))
            node = ExpandStyle(*style, own);
        else if (const std::string* path = element.Find("include"))
            node = ExpandInclude(*path, element);
        std::erase_if(own.attributes,
                      [](const auto& attribute) { return attribute.name == "style" || attribute.name == "include"; });
        Apply(node, own, keepSlot);
        return node;
    }

private:
    /// Takes the style's parameters out of `use`.
    TemplateNode ExpandStyle(std::string_view name, Element& use) const
    {
        // A style in the file at hand hides a shared one of the same name. This also holds for
        // styles used inside a shared style, since `_root` is passed on.
        const Element* style = FindStyleIn(_root, name);
        style = style ? style : FindSharedStyle(name);
        if (!style || style->children.size() != 1)
        {
            use.Report(fmt::format("there is no style '{}' with exactly one object", name));
            return {};
        }

        // The style's attributes serve as parameter names and default values at once.
        Element parameters{.attributes = style->attributes};
        std::erase_if(use.attributes,
                      [&parameters](const Element::Attribute& attribute)
                      {
                          if (!parameters.Find(attribute.name))
                              return false;
                          parameters.Set(attribute.name, attribute.value);
                          // "name" fills the parameter and still names the object. Without it,
                          // $name gives the name of the style.
                          return attribute.name != "name";
                      });
        const auto body = Substitute(style->children.front(), parameters);
        return body ? Expander(_root, _depth + 1).Expand(*body, true) : TemplateNode();
    }

    TemplateNode ExpandInclude(std::string_view path, const Element& use) const
    {
        if (!Templates::Exists(path))
        {
            use.Report(fmt::format("there is no template '{}'", path));
            return {};
        }
        // The included file becomes the root, so its own styles apply inside it and not those of
        // the file that includes it.
        const Element* root = Element::Load(Templates::FileOf(path));
        return root ? Expander(*root, _depth + 1).Expand(*root, true) : TemplateNode();
    }

    // Lays one element over a node that may already hold the content of a style or include. It
    // also serves overrides, with the target as the node.
    void Apply(TemplateNode& node, const Element& element, bool keepSlot) const
    {
        node.object.tag = "Object";
        node.object.file = element.file;
        node.object.line = element.line;

        // Without a component in the tag, further attributes go to the first component of the style.
        const bool namesComponent = element.tag != "Object" && element.tag != "Override";
        Element main{.tag = element.tag, .file = element.file, .line = element.line};
        if (!namesComponent)
            main.tag = node.components.empty() ? "" : node.components.front().tag;
        for (const auto& [name, value] : element.attributes)
        {
            const bool isOwn = main.tag.empty() || std::ranges::count(ObjectAttributes, name) > 0;
            if (name != "target" || element.tag != "Override")
                (isOwn ? node.object : main).Set(name, value);
        }
        // Reserves the component's place ahead of those that the children add. Its fields are
        // merged last, so they win over a nested element of the same tag.
        if (namesComponent)
            MergeComponent(node, Element{.tag = main.tag, .file = main.file, .line = main.line});

        std::vector<TemplateNode> children;
        // A component tag with a name becomes a child object, while one without a name adds to
        // this object. Other tags are records of the component that the element names. An override
        // sees only what the style or include brought, because the element's own children are not
        // in the node yet.
        for (const Element& child : element.children)
        {
            const bool isComponent = ComponentType::Find(child.tag) != nullptr;
            if (child.tag == "Slot")
                children.push_back({.isSlot = true});
            else if (child.tag == "Override")
                ApplyOverride(node, child);
            else if (child.tag == "Object" || (isComponent && child.Find("name")))
                children.push_back(Expand(child, false));
            else if (isComponent)
                MergeComponent(node, child);
            else if (child.tag != "Style" && namesComponent)
                main.children.push_back(child);
            else if (child.tag != "Style")
                child.Report(fmt::format("unknown tag <{}>", child.tag));
        }
        if (!main.tag.empty())
            MergeComponent(node, main);
        AddChildren(node, std::move(children), keepSlot);
    }

    void ApplyOverride(TemplateNode& node, const Element& change) const
    {
        const std::string* path = change.Find("target");
        // The slot stays open, as the override may hit the object that contains it and the user's
        // children are still to come.
        if (TemplateNode* target = path ? FindNode(node, *path) : nullptr)
            Apply(*target, change, true);
        else
            change.Report("<Override> names no object of the style");
    }

    const Element& _root;
    int _depth;
};
} // namespace

TemplateNode TemplateNode::Expand(const Element& element, const Element& root)
{
    return Expander(root, 0).Expand(element, false);
}
} // namespace VELKO
