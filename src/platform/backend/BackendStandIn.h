#pragma once

#include "engine/core/Json.h"
#include "platform/backend/BackendService.h"

#include <memory>

namespace VELKO
{

class BackendStore;
class HttpClient;
class SocialStandIn;
class StandIns;
struct BackendIdentity;

/// Service "backend", kept in `backend.db` and peopled with simulated rivals. A week runs from Monday 00:00 UTC.
/// A request that the script fails or silences has no effect. A cloud function is scripted by its own name.
class BackendStandIn final : public BackendService
{
public:
    BackendStandIn(StandIns& standIns, const SocialStandIn& social, HttpClient& http);
    ~BackendStandIn() override;

    std::string PlayerId() const override { return _player; }
    void LoginWithDevice(const BackendDevice& device, bool createAccount, Callback completed) override;
    void LoginWithSocial(const std::string& token, bool createAccount, Callback completed) override;
    void ForgetCredentials() override;
    void LinkDevice(const BackendDevice& device, bool force, Callback completed) override;
    void LinkSocial(const std::string& token, bool force, Callback completed) override;
    void UnlinkSocial(Callback completed) override;
    void GetAccountInfo(Callback completed) override;
    void SetDisplayName(const std::string& name, Callback completed) override;
    void SetAvatarUrl(const std::string& url, Callback completed) override;
    void GetLeaderboard(const LeaderboardRequest& request, Callback completed) override;
    void GetStatistics(Callback completed) override;
    void UpdateStatistics(const std::vector<StatisticUpdate>& updates, Callback completed) override;
    void ExecuteCloudFunction(const std::string& name, const std::string& parametersJson, bool generateStreamEvent,
                              Callback completed) override;
    void GetInventory(Callback completed) override;
    void ConsumeItem(const std::string& itemInstanceId, int count, Callback completed) override;
    void WriteTitleEvent(const std::string& name, const std::string& bodyJson, Callback completed) override;
    void WritePlayerEvent(const std::string& name, const std::string& bodyJson, Callback completed) override;

private:
    /// The server's side of a request; it throws to refuse.
    using Handler = std::function<Json(const std::string& player)>;

    /// The request takes effect as it is sent, so that quitting before a late answer loses nothing.
    void Send(std::string_view call, const Json& details, Callback completed, const Handler& handler);
    void Login(std::string_view call, const std::function<BackendIdentity()>& identify, bool createAccount,
               Callback completed);
    BackendIdentity SocialIdentity(const std::string& token) const;
    Json Link(const std::string& player, const BackendIdentity& identity, bool force);
    BackendStore& Store();

    StandIns& _standIns;
    const SocialStandIn& _social;
    std::unique_ptr<BackendStore> _store;
    std::string _player;
};

} // namespace VELKO
