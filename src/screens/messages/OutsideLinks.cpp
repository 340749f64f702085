/*
 * Builds the answer for a link or share that leaves the game: a callback that stays silent on
 * success, and otherwise shows a toast and then runs the fallback it was given. It also shortens
 * file paths for such toasts.
 */
#include "screens/messages/OutsideLinks.h"

#include "app/localization/LocalizationManager.h"
#include "screens/messages/UIMessagesScreen.h"

#include <cstdlib>

namespace VELKO::Screens
{
std::function<void(bool opened)> OutsideLinks::ToastUnlessOpened(std::string term, std::string where,
                                                                 std::function<void()> otherwise)
{
    return [term = std::move(term), where = std::move(where), otherwise = std::move(otherwise)](bool opened)
    {
        if (opened)
            return;
        // The answer comes later, perhaps in another scene, whose own toasts then show it.
        if (const Ref<UIMessagesScreen> messages = UIMessagesScreen::Instance())
            messages->ShowMessage(Format(App::LocalizationManager::GetLocalization(term), where));
        Invoke(otherwise);
    };
}

std::string OutsideLinks::ShownPath(std::string_view path)
{
    const char* home = std::getenv("HOME");
    const std::string_view folder = home ? home : "";
    if (folder.size() > 1 && path.starts_with(folder) && path.size() > folder.size() && path[folder.size()] == '/')
        return "~" + std::string(path.substr(folder.size()));
    return std::string(path);
}
} // namespace VELKO::Screens
