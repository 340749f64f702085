#pragma once

#include "engine/scene/GameObject.h"

#include <string>
#include <vector>

// Scenes, screens and everything else made of objects are XML files:
//
//     <Object name="Settings" style="popup" title="@SettingsScreenTitle">
//       <UISettingsScreen contactButton="#Contact" closeButtons="#Close"/>
//       <Button name="Contact" style="button.fern" at="0 -420" text="@ContactUsButtonTitle"/>
//     </Object>
//
// Objects. An element with a `name` is an object. Its tag is `Object`, or a component to put on it. Its attributes:
//     at="x y"  size="w h"  scale="s" or "x y"  rotation="degrees"  tilt="x y"  active="false"  layer="n"
//     anchor="top" | "bottom-left" | ... | "x y" | "minX minY maxX maxY"        pivot="top" | ... | "x y"
//     stretch="0" | "horizontal vertical" | "left top right bottom"    fills the parent, less these margins
// Any other attribute is a parameter of its style or a field of the tag's component.
//
// Components. An element without a `name` is a component of the enclosing object, with its fields as attributes;
// enabled="false" starts it disabled. Elements inside it are records that its Bind reads (see Fields.h).
//
// References. "#Close" is the nearest object of that name: the component's own, then those below it, then those below
// its parent, and so on outwards. "#Panel/Close" looks for each name below the one before. "#" is the own object.
// Lists are separated by spaces.
//
// Styles live in content/styles/*.xml inside <Styles>. A style is one object element; the attributes of <Style> are
// its parameters with their defaults, which "$text" or "${text}" stands for. An attribute that comes out empty is left
// out, and so is an element whose if="..." is empty or "false", or whose unless="..." is neither:
//
//     <Style name="button.fern" text="" icon="">
//       <Button name="Button" size="520 150">
//         <Image sprite="ui/button_fern"/>
//         <Text name="Label" stretch="20" text="$text"/>
//         <Image name="Icon" if="$icon" sprite="$icon"/>
//         <Slot/>
//       </Button>
//     </Style>
//
// The element that uses a style overrides the attributes of its root. Its components merge with those of the same tag
// or are added. Its children go where <Slot/> is, else at the end. <Override target="Label" .../> changes an object of
// the style as if it were the use of one, and may hold further components and children. A style may use another.
//
// Includes. include="Board/LetterCell" works as a style does, with content/templates/Board/LetterCell.xml.
// A template file holds one object; a scene file holds any number inside <Scene>. Both may begin with <Style>
// elements of their own inside that root.

namespace VELKO
{
class Scene;
class Texture;

/// An element of a content file, as it was written.
struct Element
{
    struct Attribute
    {
        std::string name;
        std::string value;
    };

    /// Reads the root element of a content file; logs and gives null when it is missing or malformed. Cached.
    static const Element* Load(const std::string& path);
    /// `file` names the text in errors and must outlive the result.
    static std::optional<Element> Parse(std::string_view xml, std::string_view file);

    const std::string* Find(std::string_view name) const;
    void Set(std::string_view name, std::string value);
    /// Logs an error that names the file and the line.
    void Report(std::string_view problem) const;

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    std::string text;
    std::string_view file;
    int line = 0;
};

/// An object of a template, with its styles and includes worked in.
struct TemplateNode;

class Templates
{
public:
    /// The template content/templates/<path>.xml; logs and gives null when it is missing or malformed. Cached.
    static const TemplateNode* Load(std::string_view path);
    static bool Exists(std::string_view path);
    static std::string FileOf(std::string_view path);
    /// A template from text, for tests; it may use the styles.
    static const TemplateNode* Parse(std::string_view xml);

    /// Makes the objects of a scene file in `scene`, binds them all and then runs their hooks.
    static void Populate(Scene& scene);
    /// Has the atlas pages of what a template makes, hidden parts too, read and handed to the GPU over the next frames,
    /// without making anything, so that a popup about to open shows in its first frame without waiting for them.
    /// Without drawing, nothing is read, and the template is not even loaded.
    static void Warm(const TemplateNode& node);
    static void Warm(std::string_view path);
    /// The textures of the sprites that a scene file shows from its start.
    static std::vector<std::shared_ptr<Texture>> PicturesOfScene(const std::string& name);
    /// The same of a template; none for a missing one.
    static std::vector<std::shared_ptr<Texture>> PicturesOf(std::string_view path);
    /// Makes and binds a template's objects but runs no hook, to find its errors.
    static void Check(const std::string& file);
};

/// Makes a template's objects as the last child of `parent`, or in the active scene, and runs their hooks.
GameObject* Instantiate(const TemplateNode* node, GameObject* parent = nullptr);
GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);

/// Gives the component of class T on the new object, or the object itself for GameObject.
template <class T>
T* PartOf(GameObject* object)
{
    if constexpr (std::same_as<T, GameObject>)
        return object;
    else
        return object ? object->GetComponent<T>() : nullptr;
}

template <class T>
T* Instantiate(std::string_view path, GameObject* parent = nullptr)
{
    return PartOf<T>(Instantiate(path, parent));
}

/// A field that holds a template whose root carries a T. It binds from a path, or from "#Name" for fresh copies of
/// an object in the same file, as it was written there.
template <class T>
class Prefab
{
public:
    Prefab() = default;
    explicit Prefab(const TemplateNode* node) : _node(node) {}
    explicit Prefab(std::string_view path) : _node(Templates::Load(path)) {}

    explicit operator bool() const { return _node != nullptr; }
    bool operator==(const Prefab&) const = default;
    T* Instantiate(GameObject* parent = nullptr) const { return PartOf<T>(VELKO::Instantiate(_node, parent)); }

private:
    const TemplateNode* _node = nullptr;
};
} // namespace VELKO
