#pragma once

#include "platform/DeviceInfo.h"
#include "platform/PlatformOptions.h"
#include "platform/ads/AdStandIn.h"
#include "platform/backend/BackendStandIn.h"
#include "platform/http/HttpClient.h"
#include "platform/notifications/NotificationStandIn.h"
#include "platform/services/AnalyticsStandIn.h"
#include "platform/services/DeviceStandIns.h"
#include "platform/services/OnlineStandIns.h"
#include "platform/services/RemoteConfigStandIn.h"
#include "platform/services/StandIns.h"
#include "platform/social/SocialStandIn.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileQueue.h"
#include "platform/storage/Home.h"
#include "platform/storage/PreferenceStore.h"

namespace VELKO
{

/// Owns what `Platform` hands out: the storage in the player's home and a stand-in for each outside service.
class LocalPlatform
{
public:
    explicit LocalPlatform(const PlatformOptions& options);
    ~LocalPlatform();

    /// Gives the answers that are due.
    void Update(float seconds);
    /// Leaves nothing in memory that a kill would lose.
    void Persist();

    Home home;
    PreferenceStore preferences{home.PreferencesFile()};
    FileQueue fileQueue;
    DataFolder files{home.FilesFolder(), fileQueue};
    DataFolder cache{home.CacheFolder(), fileQueue};
    StandIns standIns{home.ServicesFolder()};
    DeviceInfo device;
    DisplaySettings display;
    HttpClient http{standIns};

    StartUpStandIn startUp{standIns};
    AnalyticsStandIn analytics{standIns, device.id};
    RemoteConfigStandIn remoteConfig{standIns};
    CrashReportStandIn crashReports{standIns};
    PushStandIn push{standIns, device.id};
    DeepLinkStandIn deepLinks{standIns};
    SocialStandIn social{standIns};
    BackendStandIn backend{standIns, social, http};
    NotificationStandIn notifications{standIns};
    AdStandIn ads{standIns};
    VibrationStandIn vibration{standIns};
    SharingStandIn sharing{standIns};
    LinkStandIn links;
};

} // namespace VELKO
