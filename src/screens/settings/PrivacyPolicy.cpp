#include "screens/settings/PrivacyPolicy.h"

#include "app/remote_config/RemoteConfigValues.h"
#include "platform/Platform.h"

namespace VELKO::Screens
{
void PrivacyPolicy::Open()
{
    const std::string address = App::RemoteConfigValues::gdpr_privacy_policy();
    if (address.starts_with("https://") || address.starts_with("http://"))
        return Platform::Links().OpenUrl(address);
    if (!address.empty())
        Log::Error("PrivacyPolicy -> '{:.60}' is not a web address; the policy of the game opens instead", address);

    const std::string page = "privacy/" + Localization::LanguageCode() + ".html";
    if (const std::optional<std::string> path = Content::Locate(page))
        Platform::Links().OpenUrl(FileUrl(*path));
    else
        Log::Error("PrivacyPolicy -> the game's content lacks {}", page);
}

} // namespace VELKO::Screens
