/*
 * Turns XML files into live objects in two stages: a file is expanded once into TemplateNode
 * trees, and Instantiator then makes objects from them as often as needed. Build makes the whole
 * tree before it binds any component, and the callers that want hooks run pass the roots to
 * World::RefreshActive afterwards. The same nodes tell which textures to read ahead. Objects,
 * waiting bindings and the picture cache all point at nodes, so a node must never move or be
 * freed.
 */
#include "engine/scene/Template.h"

#include "engine/render/Gpu.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Content.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateNode.h"
#include "engine/scene/World.h"

#include <deque>
#include <map>
#include <unordered_map>

namespace VELKO
{
namespace
{
/// A box in fractions of a rectangle: a named place such as "top-left", one point, or two corners.
struct Fractions
{
    Vec2 min{0.5f};
    Vec2 max{0.5f};
};

// Tries numbers first and then names joined by hyphens. Sides not named stay in the middle: "left"
// gives (0, 0.5) and "top-left" gives (0, 1), with y growing upwards. Any other word, or another
// count of numbers, fails and leaves the value as it was.
bool ParseField(Fields& fields, std::string_view text, Fractions& value)
{
    if (std::vector<float> numbers; ParseField(fields, text, numbers))
    {
        const std::size_t count = numbers.size();
        // With two numbers, count - 2 is 0, so both corners are the same point. "0 0 1 0.5" gives
        // the corners (0, 0) and (1, 0.5).
        if (count == 2 || count == 4)
            value = {{numbers[0], numbers[1]}, {numbers[count - 2], numbers[count - 1]}};
        return count == 2 || count == 4;
    }
    Vec2 point(0.5f);
    for (const std::string& side : Split(text, '-'))
    {
        if (side == "left" || side == "right")
            point.x = side == "right";
        else if (side == "bottom" || side == "top")
            point.y = side == "top";
        else if (side != "center")
            return false;
    }
    value = {point, point};
    return true;
}

void Place(GameObject& object, Fields& fields)
{
    Fractions anchors, pivot;
    Vec2 position(0), size(0), scale(1), tilt(0);
    float rotation = 0;
    std::vector<float> margins;
    fields.Optional("anchor", anchors);
    fields.Optional("pivot", pivot);
    fields.Optional("scale", scale);
    fields.Optional("tilt", tilt);
    fields.Optional("rotation", rotation);
    fields.Optional("at", position);
    fields.Optional("size", size);
    fields.Optional("stretch", margins);

    object.SetAnchors(anchors.min, anchors.max);
    object.SetPivot(pivot.min);
    object.SetLocalScale(scale);
    object.SetTilt(tilt);
    object.SetRotation(rotation);
    object.SetSizeDelta(size);
    // Comes after the anchors and the size because it replaces both. The sides count left, top,
    // right, bottom and wrap around the list: "20 10" gives 20 left and right, 10 top and bottom,
    // and a single number serves all four. Right and top are negated since offsets run from the
    // parent's upper right corner.
    if (!margins.empty())
    {
        const auto margin = [&margins](std::size_t side) { return margins[side % margins.size()]; };
        object.SetAnchors(Vec2(0), Vec2(1));
        object.SetOffsets({margin(0), margin(3)}, {-margin(2), -margin(1)});
    }
    // Added and not assigned, so that "at" shifts a stretched object from where its margins put
    // it.
    object.SetAnchoredPosition(object.AnchoredPosition() + position);
}

/// The objects of a template file or a scene file. They stay for the run, since objects point back at them.
const std::vector<TemplateNode>& ObjectsOf(const std::string& file)
{
    // A map keeps references to its values valid while other files are added. Each list is filled
    // in one call and not touched again, so pointers to its nodes hold too.
    static std::map<std::string, std::vector<TemplateNode>> files;
    auto& nodes = files[file];
    const Element* root = nodes.empty() ? Element::Load(file) : nullptr;
    // The root of a template file is itself the one object, while a Scene root gives one node for
    // each child that is not a Style.
    if (root && root->tag != "Scene")
        nodes.push_back(TemplateNode::Expand(*root, *root));
    else if (root)
        for (const Element& child : root->children)
            if (child.tag != "Style")
                nodes.push_back(TemplateNode::Expand(child, *root));
    return nodes;
}

/// The textures of the sprites that the node's components name, and those of the objects that start hidden if asked.
void AddPictures(const TemplateNode& node, std::vector<TexturePtr>& pictures, bool withHidden)
{
    // Only the exact text "false" hides an object, and it leaves out everything below it as well.
    if (const std::string* active = node.object.Find("active"); !withHidden && active && *active == "false")
        return;
    for (const Element& component : node.components)
    {
        for (const Element::Attribute& attribute : component.attributes)
        {
            // Nothing here knows which fields hold sprites, so every attribute value is tried as a
            // sprite name and those that match none are passed over. Sprites on the same texture
            // add it once.
            const Sprite sprite = Sprite::Find(attribute.value);
            if (sprite && std::ranges::find(pictures, sprite.GetTexture()) == pictures.end())
                pictures.push_back(sprite.GetTexture());
        }
    }
    for (const TemplateNode& child : node.children)
        AddPictures(child, pictures, withHidden);
}

/// Has the atlas pages of what a template makes, shown or hidden, read and handed to the GPU over the next frames, so
/// that the frame that first shows one of them need not wait for it. Without drawing, nothing is read.
void WarmPictures(std::span<const TemplateNode> nodes)
{
    Gpu* gpu = Gpu::Current();
    if (!gpu)
        return;
    // Nodes stay for the run, and the same ones are made again and again.
    static std::unordered_map<const TemplateNode*, std::vector<TexturePtr>> picturesOfNode;
    for (const TemplateNode& node : nodes)
    {
        // The textures of a node are gathered the first time only, but they are handed to the GPU
        // on every call.
        auto [found, isNew] = picturesOfNode.try_emplace(&node);
        if (isNew)
            AddPictures(node, found->second, true);
        gpu->Warm(found->second);
    }
}
} // namespace

/// Makes the objects of templates and binds their components, leaving all of them inactive in the hierarchy.
class Instantiator
{
public:
    // Works in two passes, so that a reference such as "#Close" can find an object that is written
    // later in the file. Each call has its own list of unbound components, so a Bind that
    // instantiates another template does not disturb this one.
    static std::vector<GameObject*> Build(std::span<const TemplateNode> nodes, GameObject* parent, Scene* scene)
    {
        Instantiator instantiator;
        std::vector<GameObject*> roots;
        for (const TemplateNode& node : nodes)
            roots.push_back(instantiator.MakeObject(node, parent, scene));
        for (const auto& [component, element] : instantiator._unbound)
        {
            Fields fields(*element, component->Owner());
            // Components start enabled unless the file says otherwise, and the state is set before
            // Bind, which can therefore rely on it.
            bool enabled = true;
            fields.Optional("enabled", enabled);
            component->SetEnabled(enabled);
            component->Bind(fields);
        }
        return roots;
    }

private:
    GameObject* MakeObject(const TemplateNode& node, GameObject* parent, Scene* scene)
    {
        auto* object = new GameObject({});
        object->Link(parent, scene);
        object->_source = &node;
        // The parent's layer is the default, which the attribute read below may replace. Children
        // made later inherit the result in turn.
        object->_layer = parent ? parent->_layer : 0;

        Fields fields(node.object, object);
        fields.Required("name", object->_name);
        // Written straight to the field: at this point nothing is bound yet, so no hook may run.
        fields.Optional("active", object->_activeSelf);
        fields.Optional("layer", object->_layer);
        Place(*object, fields);

        for (const Element& element : node.components)
        {
            // An unknown tag is reported and left out, and the rest of the object is still made.
            if (ComponentType* type = ComponentType::Find(element.tag))
                _unbound.emplace_back(object->Attach(*type), &element);
            else
                element.Report(fmt::format("unknown tag <{}>", element.tag));
        }
        for (const TemplateNode& child : node.children)
            if (!child.isSlot)
                MakeObject(child, object, scene);
        return object;
    }

    std::vector<std::pair<Component*, const Element*>> _unbound;
};

std::string Templates::FileOf(std::string_view path)
{
    return fmt::format("templates/{}.xml", path);
}

const TemplateNode* Templates::Load(std::string_view path)
{
    const auto& nodes = ObjectsOf(FileOf(path));
    return nodes.empty() ? nullptr : &nodes.front();
}

bool Templates::Exists(std::string_view path)
{
    return Content::Locate(FileOf(path)).has_value();
}

const TemplateNode* Templates::Parse(std::string_view xml)
{
    // A deque leaves earlier elements in place when it grows, so the pointers already given out
    // stay valid. Each call adds a node, even for text parsed before.
    static std::deque<TemplateNode> parsed;
    const auto root = Element::Parse(xml, "text");
    return root ? &parsed.emplace_back(TemplateNode::Expand(*root, *root)) : nullptr;
}

void Templates::Populate(Scene& scene)
{
    const std::vector<TemplateNode>& nodes = ObjectsOf(fmt::format("scenes/{}.xml", scene.Name()));
    // Asked for before the objects are made, so that the reading is already under way when their
    // hooks run.
    WarmPictures(nodes);
    World::RefreshActive(Instantiator::Build(nodes, nullptr, &scene));
}

void Templates::Warm(const TemplateNode& node)
{
    WarmPictures({&node, 1});
}

void Templates::Warm(std::string_view path)
{
    if (!Gpu::Current())
        return;
    if (const TemplateNode* node = Load(path))
        Warm(*node);
}

std::vector<TexturePtr> Templates::PicturesOfScene(const std::string& name)
{
    std::vector<TexturePtr> pictures;
    const std::string file = fmt::format("scenes/{}.xml", name);
    // Checked first because loading a missing file would log an error. For a file that exists, the
    // nodes expanded here stay cached for the later Populate.
    if (!Content::Locate(file))
        return pictures;
    for (const TemplateNode& node : ObjectsOf(file))
        AddPictures(node, pictures, false);
    return pictures;
}

std::vector<TexturePtr> Templates::PicturesOf(std::string_view path)
{
    std::vector<TexturePtr> pictures;
    if (const TemplateNode* node = Exists(path) ? Load(path) : nullptr)
        AddPictures(*node, pictures, false);
    return pictures;
}

void Templates::Check(const std::string& file)
{
    // This scene is never listed in the SceneManager and only gives the objects a place to hang.
    // They are destroyed before it goes out of scope.
    Scene scene(file);
    World::DestroyNow(Instantiator::Build(ObjectsOf(file), nullptr, &scene));
}

GameObject* Instantiate(const TemplateNode* node, GameObject* parent)
{
    if (!node)
        return nullptr;
    WarmPictures({node, 1});
    // One node gives exactly one root, so front is valid. The active scene is passed even when
    // there is a parent.
    const auto objects = Instantiator::Build({node, 1}, parent, SceneManager::ActiveScene());
    World::RefreshActive(objects);
    return objects.front();
}

GameObject* Instantiate(std::string_view path, GameObject* parent)
{
    // A template that fails to load gives a null node, and so a null object.
    return Instantiate(Templates::Load(path), parent);
}
} // namespace VELKO
