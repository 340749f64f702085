#pragma once

#include "engine/scene/Template.h"

namespace VELKO
{
struct TemplateNode
{
    /// Works the styles and includes into an object element. `root` is the root of its file, with that file's styles.
    static TemplateNode Expand(const Element& element, const Element& root);

    /// Holds only the attributes of the object itself.
    Element object;
    std::vector<Element> components;
    std::vector<TemplateNode> children;
    /// Marks where a style takes children; no object is made of it.
    bool isSlot = false;
};
} // namespace VELKO
