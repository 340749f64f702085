#pragma once

#include "engine/Engine.h"
#include "foundation/helpers/OrderedMap.h"
#include "foundation/singletons/AutoSingleton.h"

namespace VELKO::App
{
VELKO_ENUM(ENotificationId, int, SecondDay = 100, Clothes_Available = 150, HintWord = 200, Leaderboard_EndNear = 300,
           Leaderboard_Rewarded = 350, TestNotification = 7777);
VELKO_ENUM(ENotificationChannel, int, Game = 0, HintWord = 2, Leaderboard = 3);

/// Schedules reminders when the game goes to the background and takes them back when it returns.
/// Delivery times are local.
class NotificationManager : public AutoSingleton<NotificationManager>
{
public:
    /// Unsolved words with their letter states, in which "*" is a closed letter.
    using WordsStatus = OrderedMap<std::u16string, std::u16string>;

    static bool IsAllowed();
    /// Whether the service was ever initialised on this device.
    static bool CanInitializeLocalNotification();
    /// Moves a UTC time into the local hours from 9:00 to 21:59.
    static DateTime ClampSilentTime(DateTime utc);

    void InitializeIfAllowed();
    /// For when the player accepts the game's own question about notifications.
    void InitializeAndAllowNext();
    void Initialize();

    void GenerateNotifications();
    void CancelAllNotifications();
    void DismissAllNotifications();

    void ScheduleNotification(int id, DateTime deliveryTime, const std::string& title, const std::string& body,
                              ENotificationChannel channelId);
    /// The ids count up from `id`.
    void ScheduleNotification(int id, const std::vector<DateTime>& deliveryTimes, const std::string& title,
                              const std::string& body, ENotificationChannel channel);
    void Schedule1DayRetentionNotification(ENotificationId id, DateTime deliveryTime);
    void ScheduleHintWordNotification(const WordsStatus& words, ENotificationId id, DateTime deliveryTime);

    void TestOnApplicationPause() { OnApplicationPause(true); }
    void TestOnApplicationFocus() { OnApplicationPause(false); }

    void OnCreate() override;
    void OnApplicationPause(bool paused) override;

    static inline bool CanNotifications = true;

private:
    static std::vector<DateTime> DeliveryTimes();

    void OnNotificationInitialized();
    void OnLocalNotificationDelivered(int id);
    void OnLocalNotificationExpired(int id);
    bool ScheduleHintWord(const WordsStatus& words, ENotificationId id, const std::vector<DateTime>& deliveryTimes);
    void ScheduleRetention(ENotificationId id, const std::vector<DateTime>& deliveryTimes);
    void ScheduleLeaderboardNotifications();
    void ScheduleClothesNotification();

    static inline std::optional<std::vector<int>> _deliveryDays;

    bool _initialized = false;
    /// The permission as it was when the game last went to the background.
    bool _notificationsAllowed = false;
};
} // namespace VELKO::App
