#pragma once

#include <pugixml.hpp>

namespace VELKO::App::XmlExtensions
{
/// The first child of that name, or an empty node.
inline pugi::xml_node FindChildNode(pugi::xml_node value, const char* name)
{
    return value.child(name);
}
} // namespace VELKO::App::XmlExtensions
