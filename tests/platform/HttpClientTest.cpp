#include "support/Bounded.h"
#include "support/PlatformTest.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace VELKO
{
namespace
{
using testing::HasSubstr;

/// Gives one client a fixed answer, on the loopback interface, and then waits for it to hang up.
class OneShotServer
{
public:
    // The port is left at zero, so the system picks a free one and getsockname reads it back for
    // the url. Listening starts before the thread does, so a client can connect before accept is
    // reached.
    explicit OneShotServer(std::string answer) : _socket(socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(_socket, 1);
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));

        _thread = std::thread(
            [this, answer = std::move(answer)]
            {
                const int client = accept(_socket, nullptr, nullptr);
                char request[4096];
                recv(client, request, sizeof request, 0);
                // MSG_NOSIGNAL turns a send to a client that has hung up into an error. Otherwise
                // SIGPIPE would end the test program.
                send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
                // Blocks until the client closes. With an empty answer this keeps the connection
                // open and mute, which is what the time-out test needs.
                recv(client, request, sizeof request, 0);
                close(client);
            });
    }

    ~OneShotServer()
    {
        // Wakes the thread if it still sits in accept because no client came, as join would then
        // wait forever.
        shutdown(_socket, SHUT_RDWR);
        _thread.join();
        close(_socket);
    }

    std::string url;

private:
    int _socket;
    std::thread _thread;
};

class HttpClientTest : public PlatformTest
{
protected:
    HttpClientTest() { setenv("no_proxy", "*", 1); }

    HttpRequest Download(const std::string& url, float timeoutSeconds = 20)
    {
        // Even a request that fails at once must not be done before the first Step.
        const auto request = Platform::Http().Get(url, timeoutSeconds);
        EXPECT_FALSE(request->isDone);
        // Beyond the request's own time-out, a client that never ends it fails here.
        RepeatWhile(
            "the download", 600 * 1000, [&] { return !request->isDone; },
            [&]
            {
                Step();
                usleep(100);
            });
        return *request;
    }

    HttpRequest DownloadAnswer(const std::string& status, const std::string& body)
    {
        const OneShotServer server(
            fmt::format("HTTP/1.1 {}\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body));
        return Download(server.url);
    }
};

TEST_F(HttpClientTest, DownloadsWithinItsLimits)
{
    const HttpRequest picture = DownloadAnswer("200 OK", "picture");
    EXPECT_EQ(picture.body, "picture");
    EXPECT_EQ(picture.error, "");
    EXPECT_EQ(DownloadAnswer("404 Not Found", "sorry").error, "HTTP 404");
    EXPECT_THAT(DownloadAnswer("200 OK", std::string(HttpClient::MaxBodyBytes + 1, 'x')).error, HasSubstr("large"));
    // The temporary server lives to the end of the whole statement, so it outlasts the download.
    EXPECT_THAT(Download(OneShotServer("").url, 0.2f).error, HasSubstr("Timeout"));
}

TEST_F(HttpClientTest, ReadsNoLocalFile)
{
    home.WriteFile("secret", "kept");
    const std::string url = "file://" + (home.Folder() / "secret").string();
    EXPECT_THAT(Download(url).error, HasSubstr("Unsupported protocol"));
    EXPECT_THAT(DownloadAnswer("302 Found\r\nLocation: " + url, "").error, HasSubstr("Unsupported protocol"));
}

TEST_F(HttpClientTest, AStandInAnswersItsOwnUrls)
{
    Platform::Http().Serve("https://avatars.invalid/", [](const std::string& url)
                           { return url.ends_with("1.png") ? std::optional<std::string>("face") : std::nullopt; });
    EXPECT_EQ(Download("https://avatars.invalid/1.png").body, "face");
    EXPECT_EQ(Download("https://avatars.invalid/2.png").error, "HTTP 404");
}
} // namespace
} // namespace VELKO
