/*
 * Carries a link from the platform to the subscribers of onReceiveDynamicLink through a repeat
 * filter, a cache for early links and a query parser. Platform links enter by OnServiceLink, which
 * applies the filter; direct calls of OnReceiveLink and OnReceiveDynamicLink bypass it. Initialize
 * attaches the receiver, and Start opens the gate one frame later and replays the cache. The state
 * is static, so it outlasts a root until Restart resets it.
 */
#include "services/links/FirebaseDynamicLinksController.h"

#include "app/root/ApplicationController.h"
#include "foundation/tasks/CoroutineExecutor.h"
#include "platform/Platform.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/AppsFlyerAnalyticsManagerCore.h"
#include "services/startup/FirebaseController.h"

namespace VELKO::Services
{
namespace
{
std::string_view WithoutFragment(std::string_view link)
{
    return link.substr(0, link.find('#'));
}

/// What two equal links share: all but the user information, the fragment and the case of scheme and host.
std::string Identity(std::string_view link)
{
    constexpr std::string_view SchemeEnd = "://";
    link = WithoutFragment(link);
    const std::size_t schemeLength = link.find(SchemeEnd);
    // A "://" behind the '?' belongs to a parameter and not to a scheme. Without a '?' find gives
    // npos, the largest value, so the test passes.
    if (schemeLength == std::string_view::npos || schemeLength > link.find('?'))
        return std::string(link);

    const std::string_view scheme = link.substr(0, schemeLength + SchemeEnd.size());
    const std::string_view rest = link.substr(scheme.size());
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?"));
    // For "me@Host" rfind gives 2 and the host starts at 3. Without an '@', npos + 1 wraps to 0
    // and the whole authority is the host.
    const std::string_view host = authority.substr(authority.rfind('@') + 1);
    return ToLower(scheme).append(ToLower(host)).append(rest.substr(authority.size()));
}
} // namespace

void FirebaseDynamicLinksController::Initialize()
{
    if (FirebaseController::Initialized())
        OnServiceInitialized(true);
    else
        FirebaseController::onInitialized.Add(OnServiceInitialized);
}

void FirebaseDynamicLinksController::OnServiceInitialized(bool isAvailable)
{
    if (!isAvailable || _isInitialized)
        return;
    Platform::DeepLinks().onLinkReceived.Add(OnServiceLink);
    if (App::ApplicationController::Instance())
        CoroutineExecutor::GlobalExecute(Start());
}

Task FirebaseDynamicLinksController::Start()
{
    // The root starts the services before its levels, which most links act on.
    co_await NextFrame();
    // Tested again because a frame has passed: another Start may have finished, or the root may be
    // gone.
    if (_isInitialized || !App::ApplicationController::Instance())
        co_return;

    // Must be set before the replay, or OnReceiveDynamicLink would put the links back into the
    // cache.
    _isInitialized = true;
    for (const std::string& link : std::exchange(_cachedLinks, {}))
        OnReceiveDynamicLink(link);
    for (const std::string& link : AppsFlyerAnalyticsManagerCore::GetReceivedAppOpenAttribution())
        OnReceiveCustomLink(link);
    AppsFlyerAnalyticsManagerCore::ClearReceivedAppOpenAttribution();
}

void FirebaseDynamicLinksController::Restart()
{
    _isInitialized = false;
    _receivedLinks.clear();
}

void FirebaseDynamicLinksController::OnServiceLink(const std::string& link)
{
    if (!link.empty() && _receivedLinks.insert(Identity(link)).second)
        OnReceiveDynamicLink(link);
}

void FirebaseDynamicLinksController::OnReceiveDynamicLink(const std::string& link)
{
    if (EnableLogs)
        Log::Info("FirebaseDynamicLinksController -> OnDynamicLink: uri = {}", link);
    if (link.empty())
        return;
    // A cached link is not tracked yet; that happens once, when Start replays it.
    if (!_isInitialized)
        return _cachedLinks.push_back(link);

    AnalyticsController::TrackOpenByDynamicLink(link);
    if (const std::string_view address = WithoutFragment(link); address.find('?') != std::string_view::npos)
        OnReceiveQueryString(address);
}

void FirebaseDynamicLinksController::OnReceiveQueryString(std::string_view queryString)
{
    onReceiveDynamicLink(ParseQueryString(queryString));
}

void FirebaseDynamicLinksController::OnReceiveLink(const std::string& linkText)
{
    Log::Info("FirebaseDynamicLinksController -> OnReceiveCustomLink -> link = {}", linkText);
    if (!linkText.empty())
        OnReceiveDynamicLink(linkText);
}

void FirebaseDynamicLinksController::OnReceiveCustomLink(const std::string& link)
{
    Log::Info("FirebaseDynamicLinksController -> OnReceiveCustomLink -> uri = {}", link);
}

NameValueCollection FirebaseDynamicLinksController::ParseQueryString(std::string_view text)
{
    NameValueCollection pairs;
    // Without a '?', npos + 1 wraps to 0, so a bare "type=BONUS" is parsed whole.
    const std::string_view query = text.substr(text.find('?') + 1);
    if (query.empty())
        return pairs;

    for (const std::string& piece : Split(query, '&'))
    {
        const std::vector<std::string> parts = Split(piece, '=');
        // A value needs exactly one '=': "a=1" adds "1" under "a", while "a" and "a=b=c" add an
        // empty text.
        pairs.Add(parts.front(), parts.size() == 2 ? parts.back() : "");
    }
    return pairs;
}
} // namespace VELKO::Services
