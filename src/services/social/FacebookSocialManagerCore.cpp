/*
 * Implements the social manager's operations on the platform's social service. Init goes through
 * FBWrapper, which starts the service and then calls the waiting cores back in FinishInit. Login
 * has two steps: the platform's login, skipped when the token already carries the required
 * permission, and a graph request for the user's data. The core counts as logged in only when that
 * answer holds both names. Results go out through delegates, where an empty text means success.
 */
#include "services/social/FacebookSocialManagerCore.h"

#include "foundation/json/JsonExtensions.h"
#include "platform/Platform.h"

namespace VELKO::Services
{
namespace
{
const std::vector<std::string> REQUIRED_READ_PERMISSIONS = {"public_profile"};

// The fields are optional so that ReadUser can tell a missing key from an empty value.
struct GraphUser
{
    void Describe(JsonMembers& json)
    {
        json("first_name", firstName);
        json("last_name", lastName);
        json("gender", gender);
    }

    std::optional<std::string> firstName;
    std::optional<std::string> lastName;
    std::optional<std::string> gender;
};

bool HasRequiredPermissions()
{
    const auto token = Platform::Social().CurrentToken();
    const auto isGranted = [&token](const std::string& permission)
    { return token->permissions && std::ranges::count(*token->permissions, permission) > 0; };
    return token && std::ranges::all_of(REQUIRED_READ_PERMISSIONS, isGranted);
}

std::string TrimQuotes(std::string text)
{
    // For "Abc" in quotes the last other character is at 3, so the text is cut from 4, and then
    // one character goes at the front. With nothing but quotes, npos + 1 wraps to 0 and the text
    // becomes empty.
    text.erase(text.find_last_not_of('"') + 1);
    return text.erase(0, text.find_first_not_of('"'));
}
} // namespace

void FBWrapper::Initialize()
{
    // The service may have been started by other code, such as FacebookController. No callback
    // would come here then, so completion is run directly.
    if (Platform::Social().IsInitialized())
    {
        Log::Info("FBWrapper -> Initialize -> already initialized");
        OnInitCompleted();
    }
    else if (!std::exchange(_isInitializing, true))
        Platform::Social().Initialize(OnInitCompleted);
}

bool FBWrapper::IsInitialized()
{
    return _isInit && Platform::Social().IsInitialized();
}

void FBWrapper::OnInitCompleted()
{
    // Both flags change before the event, because its listeners may ask IsInitialized.
    _isInit = true;
    _isInitializing = false;
    Log::Info("FBWrapper -> Initialize -> completed");
    onInitialized();
}

void FacebookSocialManagerCore::Init()
{
    if (FBWrapper::IsInitialized())
        return FinishInit();
    // Subscribed before the call, since Initialize raises the event within itself when the service
    // already runs.
    FBWrapper::onInitialized.Add(this, &FacebookSocialManagerCore::FinishInit);
    FBWrapper::Initialize();
}

void FacebookSocialManagerCore::FinishInit()
{
    _isInit = true;
    onInitCompletedDelegates("");
}

bool FacebookSocialManagerCore::IsLoggedIn() const
{
    // The own flag stays false while the graph request is under way, although the platform already
    // reports a login.
    return IsInit() && Platform::Social().IsLoggedIn() && _isLoggedIn;
}

void FacebookSocialManagerCore::Login()
{
    Reset();
    if (HasRequiredPermissions())
        return OnLoginAnswer({});
    Platform::Social().LogIn(REQUIRED_READ_PERMISSIONS,
                             Guarded(this, [this](const SocialAnswer& answer) { OnLoginAnswer(answer); }));
}

void FacebookSocialManagerCore::OnLoginAnswer(const SocialAnswer& answer)
{
    // The service's state decides, not the answer, which is why Login can pass an empty answer
    // when the permission is already there.
    if (Platform::Social().IsLoggedIn())
    {
        Platform::Social().GetGraph(
            "/me?fields=first_name,last_name,gender",
            Guarded(this, [this](const SocialAnswer& user) { OnFBGetCurrentUserCallback(user); }));
        return;
    }
    // Listeners take an empty text as success, so a failure without a message needs a text of its
    // own.
    const std::string error = answer.error.empty() ? "Unknown_error" : answer.error;
    Log::Info("FBSocialManager error login: {}; <{}> ", error, answer.raw);
    onLoginDelegates(error);
}

void FacebookSocialManagerCore::OnFBGetCurrentUserCallback(const SocialAnswer& answer)
{
    const std::string error = answer.error.empty() ? ReadUser(answer.raw) : answer.error;
    _isLoggedIn = error.empty();
    if (!_isLoggedIn)
        Log::Info("ERROR: FBSocialManagerCore: OnFBGetCurrentUserCallback: {}", error);
    onLoginDelegates(error);
}

std::string FacebookSocialManagerCore::ReadUser(const std::string& raw)
{
    GraphUser user;
    if (!JsonExtensions::TryDeserializeObject(raw, user))
        return "Response is empty: " + raw;

    // A missing field keeps the former value. The values are stored before the checks, so an
    // answer with just one name still updates that name, though it is reported as an error.
    UserFirstName = TrimQuotes(user.firstName.value_or(UserFirstName));
    UserSecondName = TrimQuotes(user.lastName.value_or(UserSecondName));
    UserGender = user.gender.value_or(UserGender);
    if (!user.lastName)
        return "Can not find last_name field in response: " + raw;
    return user.firstName ? "" : "Can not find first_name field in response: " + raw;
}

void FacebookSocialManagerCore::Logout(bool complete)
{
    if (!IsInit())
        return;
    _isLoggedIn = false;
    Reset();
    // Otherwise the platform's session stays open, and a later Login may pass without asking
    // again.
    if (complete)
        Platform::Social().LogOut();
}

std::string FacebookSocialManagerCore::AccessToken() const
{
    return Platform::Social().CurrentToken().value_or(SocialToken()).text;
}

std::string FacebookSocialManagerCore::UserId() const
{
    return Platform::Social().CurrentToken().value_or(SocialToken()).userId;
}

void FacebookSocialManagerCore::ShowInviteBox()
{
    Platform::Social().SendAppRequest("Invite!");
}

void FacebookSocialManagerCore::SendGift(const std::string& objectID)
{
    Platform::Social().SendAppRequest("Gifts!", objectID);
}
} // namespace VELKO::Services
