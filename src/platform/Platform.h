#pragma once

#include "platform/DeviceInfo.h"
#include "platform/ads/AdService.h"
#include "platform/http/HttpClient.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/CrashReportService.h"
#include "platform/services/DeepLinkService.h"
#include "platform/services/LinkService.h"
#include "platform/services/PushService.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/services/SharingService.h"
#include "platform/services/StartUpService.h"
#include "platform/services/VibrationService.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PreferenceStore.h"

namespace VELKO
{

class BackendService;
class NotificationService;
class SocialService;
class StandIns;

/// The game's access to everything outside the engine. Main thread only, and only while an `Application` lives.
namespace Platform
{
PreferenceStore& Preferences();
/// The persistent data folder.
DataFolder& Files();
DataFolder& Cache();
const DeviceInfo& Device();
DisplaySettings& Display();
HttpClient& Http();

StartUpService& StartUp();
AnalyticsService& Analytics();
RemoteConfigService& RemoteConfig();
CrashReportService& CrashReports();
PushService& Push();
DeepLinkService& DeepLinks();
SocialService& Social();
BackendService& Backend();
NotificationService& Notifications();
AdService& Ads();
VibrationService& Vibration();
SharingService& Sharing();
LinkService& Links();

/// For stand-ins and their tests; game code has no use for it.
VELKO::StandIns& StandIns();
} // namespace Platform

} // namespace VELKO
