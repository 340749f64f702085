/*
 * Answers the game's backend requests inside the process, from a SQLite file and simulated rivals.
 * A request is recorded, run at once against the store through Attempt, and its finished answer is
 * handed to StandIns for delivery. Send serves the requests that need a logged-in player, while
 * Login finds or creates that player and sets _player, the session that Send reads. Handlers
 * refuse by throwing, and Attempt turns the exception into the answer's error text. Handlers run
 * before Send returns, so they may capture the caller's arguments by reference; the delivery
 * lambdas outlive the call and must own their data.
 */
#include "platform/backend/BackendStandIn.h"

#include "engine/core/Log.h"
#include "platform/backend/Avatars.h"
#include "platform/backend/WeeklyRanking.h"
#include "platform/http/HttpClient.h"
#include "platform/services/StandIns.h"
#include "platform/social/SocialStandIn.h"

#include <nlohmann/json.hpp>

namespace VELKO
{

namespace
{
constexpr const char* Service = "backend";

// A call scripted to fail or stay silent never reaches the work, so the store is left as it was.
// The dump sits inside the try as well, and its replace handler writes U+FFFD for invalid UTF-8,
// so a badly encoded name does not turn a finished change into a reported failure.
BackendAnswer Attempt(const Behaviour& behaviour, const std::function<Json()>& work)
{
    if (behaviour.fail || behaviour.silent)
        return {.error = "ServiceUnavailable"};
    try
    {
        return {.succeeded = true, .json = work().dump(-1, ' ', false, Json::error_handler_t::replace)};
    }
    catch (const std::exception& refusal)
    {
        return {.error = refusal.what()};
    }
}

// The parameters arrive unchecked: at() throws when a key is missing or the value is not an
// object, and Attempt reports that message. The statistic is read before the name is compared, so
// an unknown function called without "statisticName" gets the JSON library's error and not
// CloudFunctionNotFound.
Json RunCloudFunction(BackendStore& store, const std::string& player, const std::string& name, const Json& parameters)
{
    const std::string statistic = parameters.at("statisticName");
    if (name == "getLeaderboard")
    {
        // An absent version and an explicit null both become nullopt, the current period, while a
        // version of 3 asks for period 3.
        const Json version = parameters.value("version", Json());
        const Json view = parameters.value("profileConstraints", Json::object());
        return WeeklyRanking(store, player)
            .Leaderboard(
                {.statisticName = statistic,
                 .maxResultsCount = parameters.at("maxResultsCount"),
                 .version = version.is_null() ? std::nullopt : std::optional(version.get<int>()),
                 .profileConstraints = {view.value("ShowDisplayName", false), view.value("ShowAvatarUrl", false)}});
    }
    if (name == "getPlayerLeaderboard")
        return WeeklyRanking(store, player).PlayerPeriods(statistic, parameters.at("countVersions"));
    if (name != "clearPlayerStatistic")
        throw std::runtime_error("CloudFunctionNotFound");
    store.Clear(player, statistic, WeeklyRanking::CurrentVersion());
    // The result is JSON null, where other requests with nothing to tell give an empty object.
    return {};
}

// Handler for events, which change nothing in the store: their name and body go only into the
// details that Send records. The body is passed on as text, so malformed JSON is not refused.
Json Accept(const std::string& /*player*/)
{
    return Json::object();
}
} // namespace

BackendStandIn::BackendStandIn(StandIns& standIns, const SocialStandIn& social, HttpClient& http)
    : _standIns(standIns), _social(social)
{
    // Picture is a free function, so this registration holds no reference to the object.
    http.Serve(Avatars::UrlPrefix, Avatars::Picture);
}

// Defined here because the header only forward-declares BackendStore, and unique_ptr needs the
// complete type to delete it.
BackendStandIn::~BackendStandIn() = default;

void BackendStandIn::LoginWithDevice(const BackendDevice& device, bool createAccount, Callback completed)
{
    // Only the id identifies a device; its model and operating system play no part.
    const auto identify = [&device] { return BackendIdentity{BackendIdentity::Device, device.id}; };
    Login("login_device", identify, createAccount, std::move(completed));
}

void BackendStandIn::LoginWithSocial(const std::string& token, bool createAccount, Callback completed)
{
    // The token is resolved inside the callable, so a bad one throws within Attempt and becomes a
    // failed answer instead of an exception in the caller.
    const auto identify = [&] { return SocialIdentity(token); };
    Login("login_social", identify, createAccount, std::move(completed));
}

// Ends the session only. The identities stay linked, so the same device or social user finds the
// same player at the next login.
void BackendStandIn::ForgetCredentials()
{
    _standIns.Record(Service, "logout");
    _player.clear();
}

void BackendStandIn::LinkDevice(const BackendDevice& device, bool force, Callback completed)
{
    Send("link_device", {{"force", force}}, std::move(completed),
         [&](const std::string& player) {
             return Link(player, {BackendIdentity::Device, device.id}, force);
         });
}

void BackendStandIn::LinkSocial(const std::string& token, bool force, Callback completed)
{
    Send("link_social", {{"force", force}}, std::move(completed),
         [&](const std::string& player) { return Link(player, SocialIdentity(token), force); });
}

void BackendStandIn::UnlinkSocial(Callback completed)
{
    Send("unlink_social", {}, std::move(completed),
         [this](const std::string& player)
         {
             // The DELETE in Unlink succeeds even when it matches no row, so the missing link has
             // to be detected first.
             if (!Store().IsLinked(player, BackendIdentity::Social))
                 throw std::runtime_error("AccountNotLinked");
             Store().Unlink(player, BackendIdentity::Social);
             return Json::object();
         });
}

void BackendStandIn::GetAccountInfo(Callback completed)
{
    Send("get_account_info", {}, std::move(completed),
         [this](const std::string& player) { return WeeklyRanking::Describe(Store().Profile(player)); });
}

void BackendStandIn::SetDisplayName(const std::string& name, Callback completed)
{
    Send("set_display_name", {{"name", name}}, std::move(completed),
         [&](const std::string& player)
         {
             Store().SetDisplayName(player, name);
             return Json::object();
         });
}

void BackendStandIn::SetAvatarUrl(const std::string& url, Callback completed)
{
    Send("set_avatar_url", {{"url", url}}, std::move(completed),
         [&](const std::string& player)
         {
             Store().SetAvatarUrl(player, url);
             return Json::object();
         });
}

void BackendStandIn::GetLeaderboard(const LeaderboardRequest& request, Callback completed)
{
    // This is the record of the call only; the handler below works from the request itself. A
    // request for the current period is recorded with a null version.
    const Json details = {{"statistic", request.statisticName},
                          {"count", request.maxResultsCount},
                          {"version", request.version ? Json(*request.version) : Json()},
                          {"around_player", request.aroundPlayer},
                          {"friends", request.friendsOnly}};
    Send("get_leaderboard", details, std::move(completed),
         [&](const std::string& player) { return WeeklyRanking(Store(), player).Leaderboard(request); });
}

void BackendStandIn::GetStatistics(Callback completed)
{
    Send("get_statistics", {}, std::move(completed),
         [this](const std::string& player)
         {
             // Taken once, so that the rows read and the version reported with them belong to the
             // same week even if it turns over in between.
             const int version = WeeklyRanking::CurrentVersion();
             Json totals = Json::array();
             for (const auto& [name, value] : Store().Statistics(player, version))
                 totals.push_back({{"StatisticName", name}, {"Value", value}, {"Version", version}});
             return totals;
         });
}

void BackendStandIn::UpdateStatistics(const std::vector<StatisticUpdate>& updates, Callback completed)
{
    Json described = Json::array();
    for (const auto& [name, value] : updates)
        described.push_back({{"name", name}, {"value", value}});
    Send("update_statistics", {{"statistics", described}}, std::move(completed),
         [&](const std::string& player)
         {
             Store().Add(player, WeeklyRanking::CurrentVersion(), updates);
             return Json::object();
         });
}

void BackendStandIn::ExecuteCloudFunction(const std::string& name, const std::string& parametersJson,
                                          bool generateStreamEvent, Callback completed)
{
    // With exceptions off, bad JSON gives a discarded value. It is recorded as null, and the first
    // at() in RunCloudFunction throws on it, so the caller gets a failed answer through the usual
    // path.
    const Json parameters = Json::parse(parametersJson, nullptr, false);
    Send(name, {{"parameters", parameters.is_discarded() ? Json() : parameters}, {"stream_event", generateStreamEvent}},
         std::move(completed),
         [&](const std::string& player) { return RunCloudFunction(Store(), player, name, parameters); });
}

void BackendStandIn::GetInventory(Callback completed)
{
    Send("get_inventory", {}, std::move(completed), [](const std::string&) { return Json::array(); });
}

void BackendStandIn::ConsumeItem(const std::string& itemInstanceId, int count, Callback completed)
{
    // Nothing grants items here, so every inventory is empty.
    Send("consume_item", {{"item", itemInstanceId}, {"count", count}}, std::move(completed),
         [](const std::string&) -> Json { throw std::runtime_error("ItemNotFound"); });
}

void BackendStandIn::WriteTitleEvent(const std::string& name, const std::string& bodyJson, Callback completed)
{
    Send("write_title_event", {{"event", name}, {"body", bodyJson}}, std::move(completed), Accept);
}

void BackendStandIn::WritePlayerEvent(const std::string& name, const std::string& bodyJson, Callback completed)
{
    Send("write_player_event", {{"event", name}, {"body", bodyJson}}, std::move(completed), Accept);
}

// Without a session the handler is not run, but the call is still recorded and its
// NotAuthenticated error delivered like any other answer. The player is read when the request is
// sent, so a login whose answer is still pending does not count yet.
void BackendStandIn::Send(std::string_view call, const Json& details, Callback completed, const Handler& handler)
{
    _standIns.Record(Service, call, details);
    BackendAnswer answer = _player.empty()
                               ? BackendAnswer{.error = "NotAuthenticated"}
                               : Attempt(_standIns.BehaviourOf(Service, call), [&] { return handler(_player); });
    _standIns.Answer(Service, call,
                     [answer = std::move(answer), completed = std::move(completed)](bool)
                     { Invoke(completed, answer); });
}

// Works without a session, so it cannot go through Send. A new account is stored at once, but
// _player changes only when the answer is delivered.
void BackendStandIn::Login(std::string_view call, const std::function<BackendIdentity()>& identify, bool createAccount,
                           Callback completed)
{
    _standIns.Record(Service, call, {{"create_account", createAccount}});
    std::string player;
    const auto findPlayer = [&]
    {
        const BackendIdentity identity = identify();
        const auto known = Store().PlayerOf(identity);
        // An unknown identity is refused before anything is written. With createAccount set, the
        // same identity gets a new player and NewlyCreated is true; at the next login it is found
        // and NewlyCreated is false.
        if (!known && !createAccount)
            throw std::runtime_error("AccountNotFound");
        player = known ? *known : Store().CreatePlayer(identity);
        return Json{{"PlayFabId", player}, {"NewlyCreated", !known}};
    };
    const BackendAnswer answer = Attempt(_standIns.BehaviourOf(Service, call), findPlayer);
    _standIns.Answer(Service, call,
                     [this, answer, player, completed = std::move(completed)](bool)
                     {
                         // The session is set before the callback runs, so the callback can
                         // already send requests as this player. A failed login leaves the earlier
                         // session in place.
                         if (answer.succeeded)
                             _player = player;
                         Invoke(completed, answer);
                     });
}

// The key is the social user and not the token, so different tokens of one user lead to the same
// account.
BackendIdentity BackendStandIn::SocialIdentity(const std::string& token) const
{
    const auto user = _social.UserOfToken(token);
    if (!user)
        throw std::runtime_error("InvalidToken");
    return {BackendIdentity::Social, *user};
}

Json BackendStandIn::Link(const std::string& player, const BackendIdentity& identity, bool force)
{
    // An identity that nobody holds falls back to the player's own id and passes, as does one the
    // player already has. If A holds a device, B is refused without force; with force the store
    // moves the device to B.
    if (!force && Store().PlayerOf(identity).value_or(player) != player)
        throw std::runtime_error("LinkedAccountAlreadyClaimed");
    Store().Link(player, identity);
    return Json::object();
}

// Opens the database on first use. The callers are handlers run by Attempt, so an error while
// opening becomes a failed answer, and as _store stays empty the next request tries again.
BackendStore& BackendStandIn::Store()
{
    if (_store)
        return *_store;

    const std::filesystem::path file = _standIns.Folder() / "backend.db";
    try
    {
        _store = std::make_unique<BackendStore>(file);
    }
    catch (const Sqlite::Error& error)
    {
        // Only damage justifies starting over. Any other error is passed on, so that a database
        // that merely could not be opened keeps its data.
        if (!error.IsDamage())
            throw;
        Log::Error("Backend: the damaged database is set aside: {}", error.what());
        // The file is moved out of the way so that the second attempt creates an empty database:
        // earlier accounts and statistics are then no longer found. A file already set aside under
        // this name is replaced.
        std::filesystem::rename(file, _standIns.Folder() / "backend.db.damaged");
        _store = std::make_unique<BackendStore>(file);
    }
    return *_store;
}

} // namespace VELKO
