#include "platform/LocalPlatform.h"

#include "platform/Platform.h"
#include "platform/storage/FileIo.h"

#include <cassert>
#include <fmt/format.h>
#include <random>

namespace VELKO
{

namespace
{
// Does not own the object. It is set in the constructor's body, so members cannot use Platform
// while they are being built.
LocalPlatform* current = nullptr;

LocalPlatform& Current()
{
    assert(current && "the platform is used while no Application lives");
    return *current;
}

// An id already in the home wins over newId, which therefore counts only for a home without one.
// An empty file is treated like a missing one.
std::string LoadDeviceId(const Home& home, std::string newId)
{
    const std::filesystem::path file = home.ServicesFolder() / "device-id";
    if (std::string id = ReadWholeFile(file).value_or(""); !id.empty())
        return id;

    if (newId.empty())
    {
        std::random_device entropy;
        // Each value is padded to eight hex digits, so 0x1f becomes "0000001f" and the id has 16
        // characters.
        newId = fmt::format("{:08x}{:08x}", entropy(), entropy());
    }
    WriteFileAtomically(file, newId);
    return newId;
}

DeviceInfo DescribeDevice(const PlatformOptions& options, const Home& home, StandIns& standIns)
{
    return {.language = LanguageOfLocale(options.language),
            .id = LoadDeviceId(home, options.deviceId),
            .model = SystemModel(),
            .operatingSystem = SystemVersion(),
            .applicationId = "com.velko.tallowfern",
            .applicationVersion = std::string(ApplicationVersion()),
            .isWeak = standIns.Flag("device", {}, "weak", false)};
}
} // namespace

// Members are built in the order of their declaration, and that order carries dependencies: home
// comes first because the storage and standIns take their paths from it, standIns precedes device,
// which asks it for "weak", and device precedes analytics and push, which take its id.
LocalPlatform::LocalPlatform(const PlatformOptions& options)
    : home(options.home), device(DescribeDevice(options, home, standIns)), links(standIns, options.openLink)
{
    current = this;
}

LocalPlatform::~LocalPlatform()
{
    // Runs while the members and the pointer are still alive, so the last writes can finish.
    Persist();
    current = nullptr;
}

void LocalPlatform::Update(float seconds)
{
    fileQueue.LogFailures();
    http.Update();
    ads.Update(seconds);
    // An ad that opens through an answer given here keeps its full time, because ads.Update has
    // already run for this frame.
    standIns.Update(seconds);
    links.Update();
    push.Update();
    deepLinks.Update();
    notifications.Update();
}

void LocalPlatform::Persist()
{
    fileQueue.Flush();
    // Follows the flush so that failures of the writes just finished are logged too, which matters
    // when no further Update comes.
    fileQueue.LogFailures();
    preferences.CommitAndBackUp();
}

PreferenceStore& Platform::Preferences()
{
    return Current().preferences;
}

DataFolder& Platform::Files()
{
    return Current().files;
}

DataFolder& Platform::Cache()
{
    return Current().cache;
}

const DeviceInfo& Platform::Device()
{
    return Current().device;
}

DisplaySettings& Platform::Display()
{
    return Current().display;
}

HttpClient& Platform::Http()
{
    return Current().http;
}

StartUpService& Platform::StartUp()
{
    return Current().startUp;
}

AnalyticsService& Platform::Analytics()
{
    return Current().analytics;
}

RemoteConfigService& Platform::RemoteConfig()
{
    return Current().remoteConfig;
}

CrashReportService& Platform::CrashReports()
{
    return Current().crashReports;
}

PushService& Platform::Push()
{
    return Current().push;
}

DeepLinkService& Platform::DeepLinks()
{
    return Current().deepLinks;
}

SocialService& Platform::Social()
{
    return Current().social;
}

BackendService& Platform::Backend()
{
    return Current().backend;
}

NotificationService& Platform::Notifications()
{
    return Current().notifications;
}

AdService& Platform::Ads()
{
    return Current().ads;
}

VibrationService& Platform::Vibration()
{
    return Current().vibration;
}

SharingService& Platform::Sharing()
{
    return Current().sharing;
}

LinkService& Platform::Links()
{
    return Current().links;
}

StandIns& Platform::StandIns()
{
    return Current().standIns;
}

} // namespace VELKO
