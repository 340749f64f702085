#pragma once

#include "engine/Engine.h"
#include "engine/gui/Gui.h"

namespace VELKO::DevTools::GUILayoutTools
{
/// One button for each item of a list, or for each key of a map; the callback gets the item, or the key and its value.
template <class Items, class Callback>
void DrawButtonsTable(const Items& buttons, int column, Callback callback)
{
    const Gui::Row row(column);
    for (const auto& item : buttons)
    {
        if constexpr (requires { item.second; })
        {
            if (Gui::Button(fmt::format("{}", item.first)))
                callback(item.first, item.second);
        }
        else if (Gui::Button(fmt::format("{}", item)))
        {
            callback(item);
        }
    }
}

/// A grid of an enumeration's names. It gives the value that was tapped, unless that is the selected one.
template <NamedEnum E>
std::optional<E> ChooseEnum(std::optional<E> selected, int columns = 3)
{
    const std::vector<E> values = EnumValues<E>();
    std::vector<std::string> names;
    for (const E value : values)
        names.push_back(EnumName(value));
    const int position = static_cast<int>(std::find(values.begin(), values.end(), selected) - values.begin());
    const int chosen = Gui::SelectionGrid(position, names, columns);
    return chosen != position ? std::optional(values[chosen]) : std::nullopt;
}

struct ActionButton
{
    std::string label;
    Action action;
    bool enabled = true;
};

/// A line of buttons.
inline void Buttons(std::initializer_list<ActionButton> buttons)
{
    const Gui::Row row(static_cast<int>(buttons.size()));
    for (const ActionButton& button : buttons)
        if (Gui::Button(button.label, button.enabled))
            button.action();
}
} // namespace VELKO::DevTools::GUILayoutTools
