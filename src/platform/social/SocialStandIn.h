#pragma once

#include "platform/social/SocialService.h"

#include <filesystem>

namespace VELKO
{

class StandIns;

/// Service "social", calls "initialize", "login" and "graph". A login lasts until the logout, also across runs.
/// The script may set "cancel" for either of the last two, "no_token" and "declined": [permissions] for "login",
/// and "answer", the raw text or object, for "graph".
class SocialStandIn final : public SocialService
{
public:
    explicit SocialStandIn(StandIns& standIns);

    void Initialize(std::function<void()> completed, std::function<void(bool)> gameShown) override;
    bool IsInitialized() const override { return _isInitialized; }
    void ActivateApp() override;
    void LogIn(const std::vector<std::string>& readPermissions, Callback completed) override;
    void LogOut() override;
    std::optional<SocialToken> CurrentToken() const override { return _token; }
    void GetGraph(const std::string& path, Callback completed) override;
    void SendAppRequest(const std::string& message, const std::string& objectId) override;

    /// Whom a token was issued to; nothing for one that is not valid.
    std::optional<std::string> UserOfToken(const std::string& token) const;

private:
    SocialAnswer CompleteLogin(bool succeeded, std::vector<std::string> permissions);
    SocialAnswer CompleteGraph(bool succeeded);
    void IssueToken(std::vector<std::string> permissions);
    std::filesystem::path SessionFile() const;

    StandIns& _standIns;
    std::function<void(bool)> _gameShown;
    std::optional<SocialToken> _token;
    bool _isInitialized = false;
};

} // namespace VELKO
