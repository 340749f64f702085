/*
 * Fills the device's notification service with reminders when the game is paused and empties it on
 * resume, so that they reach a player who has stayed away. GenerateNotifications decides what to
 * say and when, and its reminders all end in the single-time ScheduleNotification. That one
 * reaches the service only once Initialize has made it ready in this run, while a stored flag
 * remembers from earlier runs that Initialize was carried out. The delivery days come from a
 * remote value that is read once per run.
 */
#include "app/notifications/NotificationManager.h"

#include "app/localization/LocalizationManager.h"
#include "app/preferences/PlayerPrefsManager.h"
#include "app/remote_config/RemoteConfigValues.h"
#include "foundation/json/JsonExtensions.h"
#include "modes/events/SpecialParisModeController.h"
#include "platform/Platform.h"
#include "platform/notifications/NotificationService.h"
#include "puzzle/controller/SelectorLettersController.h"
#include "services/analytics/AnalyticsController.h"
#include "services/backend/PlayFabController.h"
#include "services/startup/FirebaseMessagingController.h"
#include "story/clothes/ClothesController.h"

namespace VELKO::App
{
using Services::PlayFabController;

REGISTER_COMPONENT(NotificationManager);

namespace
{
using Item = ELocalizationItem;

constexpr int FirstWakingHour = 9;
constexpr int LastWakingHour = 21;
constexpr int EndNearDaysBefore = 1;
constexpr int RewardedDaysAfter = 2;

NotificationService& Service()
{
    return Platform::Notifications();
}

std::string Localized(Item item)
{
    return LocalizationManager::GetLocalization(item);
}

// The id is the enum's name, the same string that ScheduleNotification sends with each message.
// The two must stay alike, or a message would name an unknown channel.
NotificationChannel Channel(ENotificationChannel id, const char* name)
{
    return {.id = EnumName(id), .name = name, .description = name};
}

std::vector<int> ReadDeliveryDays()
{
    const std::string text = RemoteConfigValues::notifications_days();
    std::optional<std::vector<int>> days;
    // A text that parses but yields no list is refused as well. The fallback is a single reminder
    // one day ahead, while an empty list is kept and gives no delivery times.
    if (!JsonExtensions::TryDeserializeObject(text, days) || !days)
        Log::Warning("NotificationManager -> DeliveryDays -> not a list of days: '{}'", text);
    return days.value_or(std::vector{1});
}

/// Such as "04-01-27 9:30:00 +03:00".
std::string DescribeTime(DateTime local)
{
    // Local minus UTC is the zone's offset. Its sign is printed separately because an offset of
    // minus 30 minutes has 0 hours, and the minus would be lost. Erasing two characters at
    // position 6 turns "04-01-2027" into "04-01-27".
    const TimeSpan offset = local - Clock::ToUtc(local);
    return fmt::format("{} {}:{} {}{:02}:{:02}", local.ToString("dd-MM-yyyy").erase(6, 2), local.Hour(),
                       local.ToString("mm:ss"), offset < TimeSpan() ? '-' : '+', std::abs(offset.Hours()),
                       std::abs(offset.Minutes()));
}
} // namespace

void NotificationManager::OnCreate()
{
    AutoSingleton::OnCreate();
    // A second copy stops here, before it could subscribe and handle the service's events twice.
    if (!IsInstance())
        return;
    SetDontDestroy();
    Service().onDelivered.Add(this, &NotificationManager::OnLocalNotificationDelivered);
    Service().onExpired.Add(this, &NotificationManager::OnLocalNotificationExpired);
}

bool NotificationManager::IsAllowed()
{
    return CanNotifications && Service().AreNotificationsAllowed();
}

bool NotificationManager::CanInitializeLocalNotification()
{
    return PlayerPrefsManager::GetBool(EPlayerPrefsKey::ci_localnotif, false, EPrefsScope::Global);
}

void NotificationManager::InitializeIfAllowed()
{
    if (IsAllowed())
        Initialize();
}

void NotificationManager::InitializeAndAllowNext()
{
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::request_notification_permission, true, EPrefsScope::Global);
    Initialize();
}

void NotificationManager::Initialize()
{
    if (!CanNotifications)
        return Log::Error("NotificationManager -> Initialize");
    // Both are checked because an exception from the service is only logged below. `_initialized`
    // is then set although the service may not be ready, and the next call tries again.
    if (_initialized && Service().IsInitialized())
        return;

    Log::Info("NotificationManager -> Initialize");
    const std::vector channels = {Channel(ENotificationChannel::Game, "Game"),
                                  Channel(ENotificationChannel::HintWord, "Hint Word"),
                                  Channel(ENotificationChannel::Leaderboard, "Leaderboard")};
    LogExceptions([&channels] { Service().Initialize(channels); });
    Services::FirebaseMessagingController::Initialize();
    OnNotificationInitialized();
}

void NotificationManager::OnNotificationInitialized()
{
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::ci_localnotif, true, EPrefsScope::Global);
    _initialized = true;
    // Reminders left by an earlier run are dropped, since the player is back in the game.
    CancelAllNotifications();
    DismissAllNotifications();
    Log::Info("NotificationManager -> OnNotificationInitialized");
}

void NotificationManager::OnApplicationPause(bool paused)
{
    if (!CanNotifications)
        return;
    if (paused)
        return GenerateNotifications();

    // The permission can change in the system settings while the game is away. Only a difference
    // from the value noted at the last pause is tracked.
    if (const bool isAllowed = Service().AreNotificationsAllowed(); isAllowed != _notificationsAllowed)
        Services::AnalyticsController::TrackNotificationRequestResult(isAllowed);
    CancelAllNotifications();
    DismissAllNotifications();
}

void NotificationManager::CancelAllNotifications()
{
    if (Service().IsInitialized())
        Service().CancelAll();
    Log::Info("NotificationManager -> CancelAllNotifications");
}

void NotificationManager::DismissAllNotifications()
{
    if (Service().IsInitialized())
        Service().DismissAll();
    Log::Info("NotificationManager -> DismissAllNotifications");
}

void NotificationManager::GenerateNotifications()
{
    if (CanInitializeLocalNotification())
    {
        using Level = Words::SelectorLettersController;
        const WordsStatus words =
            Level::HasInstance() ? Level::Instance()->GetNonCompletedWordsStatus() : WordsStatus();
        // The general reminder stands in for the hint when there is no unsolved word, so the two
        // are not planned together.
        if (!ScheduleHintWord(words, ENotificationId::HintWord, DeliveryTimes()))
            ScheduleRetention(ENotificationId::SecondDay, DeliveryTimes());
        ScheduleLeaderboardNotifications();
        ScheduleClothesNotification();
    }
    _notificationsAllowed = Service().AreNotificationsAllowed();
}

std::vector<DateTime> NotificationManager::DeliveryTimes()
{
    // Kept for the whole run, so a remote list that arrives later has no effect until the next
    // start. Days count from now: {1, 3} gives this time tomorrow and in three days.
    if (!_deliveryDays)
        _deliveryDays = ReadDeliveryDays();
    std::vector<DateTime> times;
    for (const int day : *_deliveryDays)
        times.push_back(Clock::Now().AddDays(day));
    return times;
}

void NotificationManager::ScheduleHintWordNotification(const WordsStatus& words, ENotificationId id,
                                                       DateTime deliveryTime)
{
    ScheduleHintWord(words, id, {deliveryTime});
}

bool NotificationManager::ScheduleHintWord(const WordsStatus& words, ENotificationId id,
                                           const std::vector<DateTime>& deliveryTimes)
{
    // Tells the caller to use another reminder, and keeps the result of max_element below from
    // being the end of an empty map.
    if (words.empty())
        return false;
    // The word with the most closed letters wins, and the first one on a tie: "**a*" with 3 beats
    // "c*t" with 1. The word itself, not its state, goes into the body.
    const auto hardest =
        std::ranges::max_element(words, {}, [](const auto& word) { return std::ranges::count(word.second, u'*'); });
    const std::string body = Format(Localized(Item::Notification_HintWord_Body), ToUtf8(hardest->first));
    ScheduleNotification(ToInt(id), deliveryTimes, Localized(Item::Notification_HintWord_Title), body,
                         ENotificationChannel::HintWord);
    return true;
}

void NotificationManager::Schedule1DayRetentionNotification(ENotificationId id, DateTime deliveryTime)
{
    ScheduleRetention(id, {deliveryTime});
}

void NotificationManager::ScheduleRetention(ENotificationId id, const std::vector<DateTime>& deliveryTimes)
{
    ScheduleNotification(ToInt(id), deliveryTimes, Localized(Item::Notification_SecondDay_Title),
                         Localized(Item::Notification_SecondDay_Body), ENotificationChannel::Game);
}

void NotificationManager::ScheduleLeaderboardNotifications()
{
    if (!PlayFabController::IsAvailable())
        return;
    const auto& own = PlayFabController::Instance()->CurrentLeaderboardUserStats();
    if (!own || !own->ResetTime)
        return;

    const auto remind = [this](ENotificationId id, DateTime utc, Item title, Item body)
    {
        // Clamping comes before the check because it can move the time either way: 03:00 becomes
        // 09:00 and may now qualify, 23:00 becomes 21:00 and may drop out. A time less than an
        // hour ahead gets no reminder, which also covers one already past.
        if (const DateTime time = ClampSilentTime(utc); time >= Clock::Now().AddHours(1))
            ScheduleNotification(ToInt(id), time, Localized(title), Localized(body), ENotificationChannel::Leaderboard);
    };
    remind(ENotificationId::Leaderboard_EndNear, own->ResetTime->AddDays(-EndNearDaysBefore),
           Item::Notification_Leaderboard_EndNear_Title, Item::Notification_Leaderboard_EndNear_Body);

    // The claim is stored per leaderboard version, so a claim for an earlier one does not silence
    // this reminder. A score that earns nothing gets no reminder either.
    const bool isClaimed = PlayerPrefsManager::HasKey(EPlayerPrefsKey::leaderboard_claim_reward,
                                                      std::to_string(own->Version), EPrefsScope::Global);
    if (!isClaimed && !PlayFabController::GetLeaderboardReward(PlayFabController::AnyPosition, own->Score).empty())
        remind(ENotificationId::Leaderboard_Rewarded, own->ResetTime->AddDays(RewardedDaysAfter),
               Item::Notification_Leaderboard_Rewarded_Title, Item::Notification_Leaderboard_Rewarded_Body);
}

void NotificationManager::ScheduleClothesNotification()
{
    const auto clothes = Story::ClothesController::Instance();
    if (!clothes || !clothes->IsEnable() || !clothes->HasClothesForSelector() || clothes->IsComplete() ||
        Modes::SpecialParisModeController::IsAvailable())
        return;

    if (const DateTime time = clothes->CurrentDateTime(); time >= Clock::Now().AddMinutes(1))
        ScheduleNotification(ToInt(ENotificationId::Clothes_Available), time,
                             Localized(Item::Notification_Clothes_Available_Title),
                             Localized(Item::Notification_Clothes_Available_Body), ENotificationChannel::Game);
}

DateTime NotificationManager::ClampSilentTime(DateTime utc)
{
    const DateTime local = Clock::ToLocal(utc);
    // Only the hour moves, to the nearest allowed one, and the minutes stay: 3:15 gains six hours
    // and becomes 9:15, 22:40 loses one and becomes 21:40.
    return local.AddHours(std::clamp(local.Hour(), FirstWakingHour, LastWakingHour) - local.Hour());
}

void NotificationManager::ScheduleNotification(int id, const std::vector<DateTime>& deliveryTimes,
                                               const std::string& title, const std::string& body,
                                               ENotificationChannel channel)
{
    // The ids used here must not run into those of another kind. SecondDay starts at 100 and
    // Clothes_Available at 150, which leaves room for 50 times.
    for (const DateTime time : deliveryTimes)
        ScheduleNotification(id++, time, title, body, channel);
}

void NotificationManager::ScheduleNotification(int id, DateTime deliveryTime, const std::string& title,
                                               const std::string& body, ENotificationChannel channelId)
{
    // An undefined value, such as 1, falls back to Game, because no channel was registered for it.
    const ENotificationChannel channel = IsEnumDefined(channelId) ? channelId : ENotificationChannel::Game;
    if (Service().IsInitialized())
        Service().Schedule({id, EnumName(channel), title, body, "icon_0", "large_icon_0", deliveryTime});
    // Written even when the service was not ready, so this entry does not prove that a reminder
    // was set.
    Log::Info("NotificationManager -> ScheduleNotification: {} - {}\r\n{}", DescribeTime(deliveryTime), title, body);
}

void NotificationManager::OnLocalNotificationDelivered(int id)
{
    Log::Info("NotificationManager -> OnLocalNotificationDelivered -> Id = {}", id);
}

void NotificationManager::OnLocalNotificationExpired(int id)
{
    Log::Info("NotificationManager -> OnLocalNotificationExpired -> Id = {}", id);
}
} // namespace VELKO::App
