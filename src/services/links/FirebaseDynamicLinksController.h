#pragma once

#include "engine/Engine.h"
#include "foundation/helpers/NameValueCollection.h"

namespace VELKO::Services
{
/// Receives deep links, holds them back until the game is ready, drops repeats and splits their queries.
class FirebaseDynamicLinksController
{
public:
    /// Starts receiving as soon as the dependency check has succeeded.
    static void Initialize();

    static void OnReceiveDynamicLink(const std::string& link);
    /// Dispatches a query such as "type=BONUS&value=chest" at once, without reporting a link.
    static void OnReceiveQueryString(std::string_view queryString);
    static void OnReceiveLink(const std::string& linkText);
    static void OnReceiveCustomLink(const std::string& link);
    /// For a clear of the game's data: links wait for the next root, which the clear's handlers are missing until then,
    /// and a link taken before the clear may act again, as it would after a restart.
    static void Restart();
    /// Applies no percent-decoding.
    static NameValueCollection ParseQueryString(std::string_view text);

    /// Developer mode switches it on in a release build.
    static inline bool EnableLogs = DiagnosticLogsAtStart;
    static inline Event<const NameValueCollection&> onReceiveDynamicLink;

private:
    static void OnServiceInitialized(bool isAvailable);
    static Task Start();
    static void OnServiceLink(const std::string& link);

    static inline bool _isInitialized = false;
    static inline std::vector<std::string> _cachedLinks;
    static inline std::set<std::string> _receivedLinks;
};
} // namespace VELKO::Services
