#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace VELKO
{

struct BackendAnswer
{
    bool succeeded = false;
    /// The result as JSON text. It never holds a credential.
    std::string json;
    /// The report of a failure.
    std::string error;
};

struct BackendDevice
{
    std::string id;
    std::string model;
    std::string operatingSystem;
};

/// Which parts of the players' profiles a read shows.
struct PlayerProfileViewConstraints
{
    bool showDisplayName = false;
    bool showAvatarUrl = false;
};

struct LeaderboardRequest
{
    std::string statisticName;
    int maxResultsCount = 0;
    /// The current period when absent.
    std::optional<int> version;
    PlayerProfileViewConstraints profileConstraints;
    bool aroundPlayer = false;
    bool friendsOnly = false;
    bool includeSocialFriends = false;
};

struct StatisticUpdate
{
    std::string statisticName;
    int value = 0;
};

/// The game's backend: accounts, statistics, leaderboards and cloud functions. It keeps the session itself.
/// Every request is answered once, on the main thread, on a later frame.
class BackendService
{
public:
    using Callback = std::function<void(const BackendAnswer&)>;

    virtual ~BackendService() = default;

    /// Empty while nobody is logged in.
    virtual std::string PlayerId() const = 0;
    virtual void LoginWithDevice(const BackendDevice& device, bool createAccount, Callback completed) = 0;
    virtual void LoginWithSocial(const std::string& token, bool createAccount, Callback completed) = 0;
    virtual void ForgetCredentials() = 0;

    /// With `force` the identity is taken from another player who has it.
    virtual void LinkDevice(const BackendDevice& device, bool force, Callback completed) = 0;
    virtual void LinkSocial(const std::string& token, bool force, Callback completed) = 0;
    virtual void UnlinkSocial(Callback completed) = 0;

    /// Gives a profile: {"PlayerId", "DisplayName", "AvatarUrl"}.
    virtual void GetAccountInfo(Callback completed) = 0;
    virtual void SetDisplayName(const std::string& name, Callback completed) = 0;
    virtual void SetAvatarUrl(const std::string& url, Callback completed) = 0;

    /// Gives {"Leaderboard": [{"PlayFabId", "Position", "StatValue", "Profile"}], "NextReset", "Version"}.
    virtual void GetLeaderboard(const LeaderboardRequest& request, Callback completed) = 0;
    /// Gives [{"StatisticName", "Value", "Version"}].
    virtual void GetStatistics(Callback completed) = 0;
    /// Adds each value to the player's total of the current period.
    virtual void UpdateStatistics(const std::vector<StatisticUpdate>& updates, Callback completed) = 0;
    /// Gives what the function returns.
    virtual void ExecuteCloudFunction(const std::string& name, const std::string& parametersJson,
                                      bool generateStreamEvent, Callback completed) = 0;

    /// Gives [{"ItemInstanceId", "ItemId", "RemainingUses"}].
    virtual void GetInventory(Callback completed) = 0;
    /// Gives the uses that remain.
    virtual void ConsumeItem(const std::string& itemInstanceId, int count, Callback completed) = 0;
    virtual void WriteTitleEvent(const std::string& name, const std::string& bodyJson, Callback completed) = 0;
    virtual void WritePlayerEvent(const std::string& name, const std::string& bodyJson, Callback completed) = 0;
};

} // namespace VELKO
