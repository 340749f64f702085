#pragma once

#include "engine/Engine.h"
#include "platform/social/SocialService.h"

namespace VELKO::Services
{
struct FBUserInfo;

/// The game's access to the social network: start, login and the player's profile.
class FacebookController
{
public:
    /// Gets null when there is no profile.
    using UserInfoCallback = std::function<void(const FBUserInfo*)>;

    /// Does nothing, and does not call back, when the service already runs.
    static void Initialize(Action callback = {});
    static bool IsInit();
    static bool IsLogin();
    static std::optional<SocialToken> AccessToken();
    /// True for up to two minutes while a login is unanswered.
    static bool WaitLogin();

    static void LogIn(std::function<void(bool)> callback = {});
    static void LogOut();
    static bool HasPermissions() { return HasPermissions(Permissions); }
    static bool HasPermissions(const std::vector<std::string>& permissions);
    static void GetUserInfo(UserInfoCallback callback) { GetUserInfo("me", std::move(callback)); }
    static void GetUserInfo(const std::string& userId, UserInfoCallback callback);

    static const std::vector<std::string> Permissions;

    static inline Event<> onInitialize;
    static inline Event<> onLogin;
    static inline Event<> onLogout;

private:
    static inline bool _waitLogin = false;
    static inline DateTime _lastWaitLogin;
};
} // namespace VELKO::Services
