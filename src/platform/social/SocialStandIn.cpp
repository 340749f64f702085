/*
 * Acts out the social network for one fixed user, with answers steered by the script. Initialize
 * must have been answered with success before LogIn can give a token, and GetGraph needs that
 * token. The granted permissions are kept in a session file, from which the next Initialize
 * restores the login; LogOut removes it. Queued answers capture `this`, so the object must still
 * exist when StandIns::Update runs them.
 */
#include "platform/social/SocialStandIn.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "platform/backend/Avatars.h"
#include "platform/services/StandIns.h"
#include "platform/storage/FileIo.h"

#include <nlohmann/json.hpp>
#include <random>

namespace VELKO
{

namespace
{
constexpr const char* Service = "social";
constexpr const char* LoginCall = "login";
constexpr const char* GraphCall = "graph";
constexpr const char* UserId = "100000000000001";
constexpr const char* Unreachable = "The network cannot be reached";

// The default graph answer, used whatever path is asked for, when the script gives no "answer".
Json Profile()
{
    const Json picture = {
        {"url", Avatars::PlayerUrl()}, {"height", Avatars::Size}, {"width", Avatars::Size}, {"is_silhouette", false}};
    return {{"id", UserId},
            {"name", "Fern Keeper"},
            {"first_name", "Fern"},
            {"last_name", "Keeper"},
            {"email", "keeper@tallowfern.invalid"},
            {"picture", {{"data", picture}}}};
}
} // namespace

SocialStandIn::SocialStandIn(StandIns& standIns) : _standIns(standIns) {}

void SocialStandIn::Initialize(std::function<void()> completed, std::function<void(bool)> gameShown)
{
    // Kept for later logins, which report through it when the game is hidden and shown again.
    _gameShown = std::move(gameShown);
    _standIns.Record(Service, "initialize");
    _standIns.Answer(Service, "initialize",
                     [this, completed = std::move(completed)](bool succeeded)
                     {
                         if (!succeeded)
                             return;
                         _isInitialized = true;
                         LogExceptions(
                             [this]
                             {
                                 // The session is restored before `completed` runs, so that
                                 // callback already finds the token. A session file without
                                 // permissions still logs the user in, with an empty list.
                                 if (const auto permissions = ReadWholeFile(SessionFile()))
                                     IssueToken(SplitWords(*permissions));
                             });
                         Invoke(completed);
                     });
}

void SocialStandIn::ActivateApp()
{
    _standIns.Record(Service, "activate_app");
}

void SocialStandIn::LogIn(const std::vector<std::string>& readPermissions, Callback completed)
{
    _standIns.Record(Service, LoginCall, {{"permissions", readPermissions}});
    // The game is reported hidden at once and shown again just before the login answer. A silent
    // script therefore leaves it hidden.
    Invoke(_gameShown, false);
    _standIns.Answer(Service, LoginCall,
                     [this, readPermissions, completed = std::move(completed)](bool succeeded)
                     {
                         Invoke(_gameShown, true);
                         Invoke(completed, CompleteLogin(succeeded, readPermissions));
                     });
}

void SocialStandIn::LogOut()
{
    _standIns.Record(Service, "logout");
    _token.reset();
    std::error_code ignored;
    // Without this the next Initialize would log the user in again. The error code keeps a file
    // that is already gone from throwing.
    std::filesystem::remove(SessionFile(), ignored);
}

void SocialStandIn::GetGraph(const std::string& path, Callback completed)
{
    _standIns.Record(Service, GraphCall, {{"path", path}});
    _standIns.Answer(Service, GraphCall,
                     [this, completed = std::move(completed)](bool succeeded)
                     { Invoke(completed, CompleteGraph(succeeded)); });
}

void SocialStandIn::SendAppRequest(const std::string& message, const std::string& objectId)
{
    _standIns.Record(Service, "app_request", {{"message", message}, {"object_id", objectId}});
}

// Matches the current token only: after a logout or a new login, an older text gives nothing.
std::optional<std::string> SocialStandIn::UserOfToken(const std::string& token) const
{
    return _token && _token->text == token ? std::optional(_token->userId) : std::nullopt;
}

// The first case that applies decides: failure or a missing Initialize, then "cancel", then
// "no_token", which answers with neither error nor token. These cases leave a token from an
// earlier login in place.
SocialAnswer SocialStandIn::CompleteLogin(bool succeeded, std::vector<std::string> permissions)
{
    if (!succeeded || !_isInitialized)
        return {.error = Unreachable};
    if (_standIns.Flag(Service, LoginCall, "cancel", false))
        return {.cancelled = true};
    if (_standIns.Flag(Service, LoginCall, "no_token", false))
        return {};

    // Asked for "email" and "name" with "declined" set to ["email"], the token carries just
    // "name". Without the setting the loop does not run.
    for (const Json& declined : _standIns.Setting(Service, LoginCall, "declined"))
        std::erase_if(permissions, [&declined](const std::string& permission) { return declined == permission; });
    // Written before the list is moved into the token below, one permission to a line.
    LogExceptions([&] { WriteFileAtomically(SessionFile(), Join(permissions, "\n")); });
    IssueToken(std::move(permissions));
    return {.token = _token};
}

// Failure and a missing token give the same error, both as text and inside the raw JSON, so a
// caller may read either.
SocialAnswer SocialStandIn::CompleteGraph(bool succeeded)
{
    if (!succeeded || !_token)
        return {.error = Unreachable, .raw = Json{{"error", {{"message", Unreachable}}}}.dump()};
    if (_standIns.Flag(Service, GraphCall, "cancel", false))
        return {.cancelled = true, .raw = R"({"cancelled":true})"};

    // A text is passed on unchanged, so the script can also supply an answer that is not valid
    // JSON. Other values are written out as JSON.
    const Json scripted = _standIns.Setting(Service, GraphCall, "answer");
    if (scripted.is_string())
        return {.raw = scripted.get<std::string>()};
    return {.raw = (scripted.is_null() ? Profile() : scripted).dump()};
}

void SocialStandIn::IssueToken(std::vector<std::string> permissions)
{
    // Two draws give 16 hexadecimal digits. The token is new on each login and each restored
    // session, while the user id stays the same.
    std::random_device entropy;
    _token = SocialToken{fmt::format("token-{:08x}{:08x}", entropy(), entropy()), UserId, std::move(permissions)};
}

// Holds the permissions but not the token, which is made anew when the session is restored.
std::filesystem::path SocialStandIn::SessionFile() const
{
    return _standIns.Folder() / "social-permissions";
}

} // namespace VELKO
