#pragma once

#include <string>
#include <string_view>

namespace VELKO::Screens
{
/// The privacy policy ships with the game, one page per language, and opens in the browser from the consent popup
/// and the settings; without a browser, in the game. A web address in the remote configuration takes its place.
class PrivacyPolicy
{
public:
    static void Open();
};
} // namespace VELKO::Screens
