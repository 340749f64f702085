/*
 * Downloads URLs with libcurl's multi interface, or answers them from registered local responders.
 * Get returns a shared request at once, and its result is written later. For network downloads,
 * Update has to be called regularly, as it moves the data, fills in finished requests and drops
 * the transfers that are over. Local answers go through StandIns instead and never touch libcurl's
 * transfers.
 */
#include "platform/http/HttpClient.h"

#include "platform/services/StandIns.h"

#include <algorithm>
#include <curl/curl.h>
#include <list>
#include <nlohmann/json.hpp>

namespace VELKO
{

namespace
{
constexpr const char* AllowedProtocols = "http,https";
constexpr long MaxRedirects = 5;
constexpr long ConnectTimeoutSeconds = 30;
constexpr long FirstErrorStatus = 400;

struct Transfer
{
    std::unique_ptr<CURL, void (*)(CURL*)> handle{curl_easy_init(), curl_easy_cleanup};
    // Weak, so that the caller alone keeps the request alive; once it has expired, Update drops
    // the transfer.
    std::weak_ptr<HttpRequest> request;
    std::string body;
};

// libcurl passes 1 as the element size, so count is already in bytes. Returning less than count
// makes it abort the transfer with CURLE_WRITE_ERROR, which ErrorOf turns into the message about
// size. A body of exactly MaxBodyBytes still passes.
std::size_t AppendToBody(char* data, std::size_t, std::size_t count, void* target)
{
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + count > HttpClient::MaxBodyBytes)
        return 0;
    body.append(data, count);
    return count;
}

std::string ErrorOf(CURL* handle, CURLcode result)
{
    if (result == CURLE_WRITE_ERROR)
        return "The answer is too large";
    if (result != CURLE_OK)
        return curl_easy_strerror(result);

    // The status matters only once the transfer itself has succeeded. A 404 becomes "HTTP 404",
    // while anything below 400 gives the empty text that stands for success.
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    return status >= FirstErrorStatus ? "HTTP " + std::to_string(status) : "";
}
} // namespace

/// The downloads that go over the network.
class HttpClient::Transfers
{
public:
    Transfers() = default;
    Transfers(const Transfers&) = delete;
    Transfers& operator=(const Transfers&) = delete;

    ~Transfers()
    {
        // Easy handles must leave the multi handle before either is cleaned up. The transfers free
        // their own handles afterwards, when the list is destroyed.
        for (const Transfer& transfer : _running)
            curl_multi_remove_handle(_multi, transfer.handle.get());
        curl_multi_cleanup(_multi);
    }

    void Start(const std::string& url, float timeoutSeconds, const std::shared_ptr<HttpRequest>& request)
    {
        // The transfer is put in the list before it is set up, because libcurl is given the
        // address of its body below.
        Transfer& transfer = _running.emplace_back();
        transfer.request = request;

        CURL* handle = transfer.handle.get();
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, AllowedProtocols);
        // Redirects get the same limit as the first URL, so a server cannot send the download on
        // to a scheme such as file.
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, AllowedProtocols);
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MaxRedirects);
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
        // libcurl takes 0 as "no timeout", so the value is at least 1 ms: 2.5 seconds become 2500,
        // and 0 or a negative time becomes 1.
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeoutSeconds * 1000)));
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, AppendToBody);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.body);
        curl_multi_add_handle(_multi, handle);
    }

    void Update()
    {
        if (_running.empty())
            return;

        int count = 0;
        curl_multi_perform(_multi, &count);
        // Finish leaves the handle in the multi handle, since removing it would invalidate the
        // message being read. The sweep below takes it out.
        while (const CURLMsg* message = curl_multi_info_read(_multi, &count))
            if (message->msg == CURLMSG_DONE)
                Finish(message->easy_handle, message->data.result);

        // Catches both cancelled and finished downloads, as Finish clears the pointer of those it
        // has handled. The handle is detached first because erasing the transfer frees it.
        _running.remove_if(
            [this](const Transfer& transfer)
            {
                const bool isOver = transfer.request.expired();
                if (isOver)
                    curl_multi_remove_handle(_multi, transfer.handle.get());
                return isOver;
            });
    }

private:
    void Finish(CURL* handle, CURLcode result)
    {
        Transfer& transfer =
            *std::ranges::find(_running, handle, [](const Transfer& each) { return each.handle.get(); });
        // Clearing the pointer marks the transfer as over even while the caller still holds the
        // request. If the caller has let go, there is nobody to tell and the result is dropped.
        if (const std::shared_ptr<HttpRequest> request = std::exchange(transfer.request, {}).lock())
        {
            request->isDone = true;
            request->error = ErrorOf(handle, result);
            // The body of a refused download, such as the page that comes with a 404, is not
            // passed on.
            if (request->error.empty())
                request->body = std::move(transfer.body);
        }
    }

    CURLM* _multi = curl_multi_init();
    // A list, because its elements stay put when others are added or removed, and libcurl keeps
    // pointers to their bodies.
    std::list<Transfer> _running;
};

HttpClient::HttpClient(StandIns& standIns) : _standIns(standIns) {}

// Defined here because the unique_ptr needs the complete Transfers class to delete it.
HttpClient::~HttpClient() = default;

std::shared_ptr<const HttpRequest> HttpClient::Get(const std::string& url, float timeoutSeconds)
{
    auto request = std::make_shared<HttpRequest>();
    // The first match wins, and Serve inserts at the front, so a newer route overrides an older
    // one that covers the same URL.
    const auto route =
        std::ranges::find_if(_routes, [&](const Route& each) { return url.starts_with(each.urlPrefix); });
    if (route != _routes.end())
    {
        AnswerLocally(*route, url, request);
        return request;
    }

    if (!_transfers)
        _transfers = std::make_unique<Transfers>();
    _transfers->Start(url, timeoutSeconds, request);
    return request;
}

void HttpClient::Serve(std::string urlPrefix, Responder responder)
{
    _routes.insert(_routes.begin(), {std::move(urlPrefix), std::move(responder)});
}

void HttpClient::Update()
{
    if (_transfers)
        _transfers->Update();
}

void HttpClient::AnswerLocally(const Route& route, const std::string& url, const std::shared_ptr<HttpRequest>& request)
{
    _standIns.Record("http", "get", {{"url", url}});
    _standIns.Answer("http", "get",
                     [responder = route.responder, url, request](bool succeeded)
                     {
                         request->isDone = true;
                         if (!succeeded)
                             request->error = curl_easy_strerror(CURLE_COULDNT_CONNECT);
                         else if (std::optional<std::string> body = responder(url))
                             request->body = std::move(*body);
                         else
                             request->error = "HTTP 404";
                     });
}

} // namespace VELKO
