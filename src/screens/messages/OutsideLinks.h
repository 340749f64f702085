#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace VELKO::Screens
{
/// What a link or a share that leaves the game is answered with: when nothing outside took it, a toast says so and
/// where the player finds the address or the file instead.
class OutsideLinks
{
public:
    /// The toast shows the text of `term`, with `where` in place of {0}.
    static std::function<void(bool opened)> ToastUnlessOpened(std::string term, std::string where = {},
                                                              std::function<void()> otherwise = {});
    /// A path as the player would type it, with the home folder as "~".
    static std::string ShownPath(std::string_view path);
};
} // namespace VELKO::Screens
