/*
 * Wraps the platform's social service in static calls and events. IsLogin and AccessToken check
 * IsInit first, so they give false or nothing until the service is up. Results of LogIn and
 * GetUserInfo arrive through callbacks, and a successful login also raises onLogin. The state kept
 * here is the flag and time of a pending login, which WaitLogin reads.
 */
#include "services/social/FacebookController.h"

#include "foundation/json/JsonExtensions.h"
#include "platform/Platform.h"
#include "services/social/FBUserInfo.h"

namespace VELKO::Services
{
namespace
{
constexpr double WaitLoginSeconds = 120;
constexpr const char* ProfileQuery = "/?fields=id,name,first_name,last_name,email,picture.type(normal)";

std::optional<FBUserInfo> ReadProfile(const SocialAnswer& answer)
{
    FBUserInfo profile;
    // Cancellation is tested first, so it is logged as a warning even if the answer also carries
    // an error text.
    if (answer.cancelled)
        Log::Warning("FacebookController -> GetUserInfo -> OnLoad -> Cancelled");
    else if (!answer.error.empty())
        Log::Error("FacebookController -> GetUserInfo -> OnLoad -> {}", answer.error);
    else if (JsonExtensions::TryDeserializeObject(answer.raw, profile))
        return profile;
    return std::nullopt;
}
} // namespace

const std::vector<std::string> FacebookController::Permissions = {"public_profile", "email", "user_friends"};

void FacebookController::Initialize(Action callback)
{
    if (IsInit())
        return;

    const auto completed = [callback = std::move(callback)]
    {
        Log::Info("FacebookController -> Initialize -> OnInit");
        // The caller's own callback runs before the general event; LogIn keeps the same order.
        Invoke(callback);
        onInitialize();
    };
    const auto gameShown = [](bool isShown)
    {
        if (isShown)
            Platform::Social().ActivateApp();
    };
    Platform::Social().Initialize(completed, gameShown);
}

bool FacebookController::IsInit()
{
    return Platform::Social().IsInitialized();
}

bool FacebookController::IsLogin()
{
    return IsInit() && Platform::Social().IsLoggedIn();
}

std::optional<SocialToken> FacebookController::AccessToken()
{
    return IsInit() ? Platform::Social().CurrentToken() : std::nullopt;
}

bool FacebookController::WaitLogin()
{
    // The limit keeps a lost answer from blocking forever: after 119 seconds a login still counts
    // as pending, after 120 no longer.
    return _waitLogin && (Clock::Now() - _lastWaitLogin).TotalSeconds() < WaitLoginSeconds;
}

void FacebookController::LogIn(std::function<void(bool)> callback)
{
    Platform::Social().LogIn(Permissions,
                             [callback = std::move(callback)](const SocialAnswer& answer)
                             {
                                 // Cleared before the callback and the event, so that WaitLogin is
                                 // already false inside them.
                                 _waitLogin = false;
                                 // The token is a secret: only whether one came is logged.
                                 Log::Info(
                                     "FacebookController -> Login -> result = error: '{}' cancelled: {} has token: {}",
                                     answer.error, answer.cancelled, answer.token.has_value());
                                 // An answer with neither an error nor a cancellation still counts
                                 // as failed when it brings no token.
                                 const bool succeeded = answer.error.empty() && !answer.cancelled && answer.token;
                                 Invoke(callback, succeeded);
                                 if (succeeded)
                                     onLogin();
                             });
    _waitLogin = true;
    _lastWaitLogin = Clock::Now();
}

void FacebookController::LogOut()
{
    Platform::Social().LogOut();
    onLogout();
}

bool FacebookController::HasPermissions(const std::vector<std::string>& permissions)
{
    const auto token = AccessToken();
    // Dereferences the token, so it may run only behind the token test in the return statement. A
    // token without a permission list grants nothing.
    const auto isGranted = [&token](const std::string& permission)
    { return token->permissions && std::ranges::count(*token->permissions, permission) > 0; };
    return token && std::ranges::all_of(permissions, isGranted);
}

void FacebookController::GetUserInfo(const std::string& userId, UserInfoCallback callback)
{
    // Without a login the callback gets null at once, still within this call.
    if (!IsLogin())
        return Invoke(callback, nullptr);

    Platform::Social().GetGraph(userId + ProfileQuery,
                                [callback = std::move(callback)](const SocialAnswer& answer)
                                {
                                    const auto profile = ReadProfile(answer);
                                    // The pointer refers to a local value and is valid only during
                                    // the callback; a receiver that keeps the profile must copy
                                    // it.
                                    Invoke(callback, profile ? &*profile : nullptr);
                                });
}
} // namespace VELKO::Services
