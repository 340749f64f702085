#pragma once

namespace VELKO::App
{
/// The desktop's keys for what a phone does by other means. Escape is the back button: it presses the topmost Close
/// that a tap would reach now, so popups and screens close as their own button closes them, cancels the picking of a
/// cell, and else leads from the room back to its level. Space and Enter go past a dialogue's page as a tap on it does.
class KeyboardShortcuts
{
public:
    /// Once a run; later calls do nothing.
    static void Initialize();

private:
    static void OnKeyDown(char32_t key);
};
} // namespace VELKO::App
