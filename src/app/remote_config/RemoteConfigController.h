#pragma once

#include "app/remote_config/ERemoteConfigKey.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"

#include <string>
#include <string_view>

namespace VELKO
{
enum class FetchOutcome;
}

namespace VELKO::App
{
class RemoteConfigCampaigns;

/// Answers every read of a remote value. Highest first, it comes from the active campaign, this run's fetch, the cache
/// of the last run, or "Configs/RemoteConfig".
class RemoteConfigController
{
public:
    /// Applies the cache, and fetches as soon as the service is ready.
    static void Initialize();
    /// Asks the service for its values; whatever the outcome, what it then holds becomes current and is cached.
    static void FetchDataAsync();

    /// T is int, bool, float, Color or std::string. The default answers only for a key that no layer holds.
    template <class T>
    static T GetValue(ERemoteConfigKey key, const T& defaultValue = {});
    /// Sets the current value of a key, as the cache and the service do. An unknown name is ignored.
    static void SetValue(std::string_view name, const std::string& text);

    /// Takes the campaign name that attribution reports; an empty one ends the campaign.
    static void SetCampaign(const std::string& campaign);
    static RemoteConfigCampaigns& Campaigns();

    /// Whether a fetch has ended in this run, well or not.
    static bool IsRemoteLoaded() { return _isRemoteLoaded; }
    /// In seconds.
    static double LoadingTime() { return (_finishLoadedTime - _startLoadedTime).TotalSeconds(); }

    /// Developer mode switches it on in a release build.
    static inline bool EnableLogs = DiagnosticLogsAtStart;
    /// Set by the application root when the values were not there yet at its check, so that their arrival is reported.
    static inline bool NeedSendInitializedEvent = false;
    static inline bool SendedInitializedEvent = false;

    /// Raised for every value that the cache or the service sets.
    static inline Event<ERemoteConfigKey, const std::string&> onSetParameter;

private:
    static void LoadSavedRemoteConfig();
    static void OnServiceInitialized(bool isAvailable);
    static void InitializeRemoteConfig();
    static void FetchComplete(FetchOutcome outcome);
    static void UpdateValues();

    static inline bool _isRemoteLoaded = false;
    static inline bool _isCacheLoaded = false;
    static inline bool _isInitialized = false;
    static inline DateTime _startLoadedTime;
    static inline DateTime _finishLoadedTime;
};
} // namespace VELKO::App
