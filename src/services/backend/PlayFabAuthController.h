#pragma once

#include "engine/Engine.h"
#include "services/backend/BackendModels.h"
#include "services/backend/BackendReply.h"

namespace VELKO::Services
{
/// The backend requests about who the player is. Each answers once and none is retried.
class PlayFabAuthController
{
public:
    static std::string DeviceId();
    static bool IsLogin() { return !PlayFabId().empty(); }
    /// Empty while logged out.
    static std::string PlayFabId();

    static void LoginWithDeviceId(bool create, SuccessCallback callback);
    static void LoginWithDeviceId(SuccessCallback callback) { LoginWithDeviceId(false, std::move(callback)); }
    static void LoginOrCreateWithDeviceId(SuccessCallback callback) { LoginWithDeviceId(true, std::move(callback)); }
    static void LoginWithFacebook(const std::string& token, bool create, SuccessCallback callback);
    static void LogOut();

    static void LinkFacebook(const std::string& accessToken, bool force, SuccessCallback callback);
    static void LinkWithDeviceId(bool force, SuccessCallback callback);
    static void UnlinkFacebook(SuccessCallback callback);

    static void GetAccountInfo(ResultCallback<PlayerProfileModel> callback);
    /// Answers when both of its requests have, and succeeds when both did.
    static void SetAccountInfo(const std::string& username, const std::string& avatarUrl, SuccessCallback callback);
    static void SetUserTitleDisplayName(const std::string& username, SuccessCallback callback);
    static void SetUserAvatarUrl(const std::string& imageUrl, SuccessCallback callback);

    /// Shortens a name, word by word, to the 25 characters that the backend takes.
    static std::string CutDisplayName(const std::string& username);
};
} // namespace VELKO::Services
