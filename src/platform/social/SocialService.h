#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace VELKO
{

struct SocialToken
{
    /// A secret: it is never logged or recorded.
    std::string text;
    std::string userId;
    std::optional<std::vector<std::string>> permissions;
};

struct SocialAnswer
{
    std::string error;
    bool cancelled = false;
    /// The JSON text of a profile request.
    std::string raw;
    /// The token of a login.
    std::optional<SocialToken> token;
};

/// The social network. Every answer comes on the main thread, on a later frame.
class SocialService
{
public:
    using Callback = std::function<void(const SocialAnswer&)>;

    virtual ~SocialService() = default;

    /// `gameShown` hears when a dialog of the network hides the game and when it shows it again.
    virtual void Initialize(std::function<void()> completed, std::function<void(bool)> gameShown = {}) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;

    virtual void LogIn(const std::vector<std::string>& readPermissions, Callback completed) = 0;
    virtual void LogOut() = 0;
    /// Nothing while nobody is logged in.
    virtual std::optional<SocialToken> CurrentToken() const = 0;
    bool IsLoggedIn() const { return CurrentToken().has_value(); }

    virtual void GetGraph(const std::string& path, Callback completed) = 0;
    virtual void SendAppRequest(const std::string& message, const std::string& objectId = {}) = 0;
};

} // namespace VELKO
