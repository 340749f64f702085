#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VELKO
{

class StandIns;

/// One download. Letting go of the last pointer to it cancels it.
struct HttpRequest
{
    bool isDone = false;
    /// Empty unless the download failed or the server refused it.
    std::string error;
    std::string body;
};

/// Downloads over http and https without blocking the frame.
class HttpClient
{
public:
    /// Gives the body at a URL, or nothing for "not found".
    using Responder = std::function<std::optional<std::string>(const std::string& url)>;

    static constexpr std::size_t MaxBodyBytes = 8 << 20;

    explicit HttpClient(StandIns& standIns);
    ~HttpClient();

    /// The request is done on a later frame: `co_await WaitUntil([request] { return request->isDone; })`.
    std::shared_ptr<const HttpRequest> Get(const std::string& url, float timeoutSeconds);

    /// URLs that start with the prefix are answered locally from now on, as service "http", call "get".
    void Serve(std::string urlPrefix, Responder responder);

    void Update();

private:
    class Transfers;

    struct Route
    {
        std::string urlPrefix;
        Responder responder;
    };

    void AnswerLocally(const Route& route, const std::string& url, const std::shared_ptr<HttpRequest>& request);

    StandIns& _standIns;
    std::vector<Route> _routes;
    std::unique_ptr<Transfers> _transfers;
};

} // namespace VELKO
