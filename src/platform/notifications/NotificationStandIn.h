#pragma once

#include "platform/notifications/NotificationService.h"

#include <filesystem>
#include <map>

namespace VELKO
{

class StandIns;

/// Service "notifications". It shows nothing, but keeps the schedule and the permission across runs.
/// Notifications are allowed unless the script sets "allowed" to false; with "ask" they are allowed only once
/// "initialize" has asked for the permission.
class NotificationStandIn final : public NotificationService
{
public:
    explicit NotificationStandIn(StandIns& standIns);

    void Initialize(const std::vector<NotificationChannel>& channels) override;
    bool IsInitialized() const override { return _isInitialized; }
    bool AreNotificationsAllowed() override;
    void Schedule(const LocalNotification& notification) override;
    void CancelAll() override;
    void DismissAll() override;

    void Update();

private:
    void TakeDue(const char* call, const Event<int>& event);
    void Load();
    void Save() const;
    std::filesystem::path StateFile() const;

    StandIns& _standIns;
    /// Delivery times by id.
    std::map<int, DateTime> _schedule;
    bool _wasAsked = false;
    bool _isInitialized = false;
};

} // namespace VELKO
