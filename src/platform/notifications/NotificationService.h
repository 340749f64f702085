#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"

#include <string>
#include <vector>

namespace VELKO
{

struct NotificationChannel
{
    std::string id;
    std::string name;
    std::string description;
    bool popsUp = true;
    bool showsBadge = true;
    bool showsLights = false;
    bool vibrates = true;
    bool highPriority = false;
    bool isPublicOnLockScreen = true;
};

struct LocalNotification
{
    int id = 0;
    std::string group;
    std::string title;
    std::string body;
    std::string smallIcon;
    std::string largeIcon;
    /// Local time.
    DateTime deliveryTime;
};

/// The reminders that the device shows while the game is away.
class NotificationService
{
public:
    virtual ~NotificationService() = default;

    /// Registers the channels and asks for the permission when it is missing. Throws when the device refuses.
    virtual void Initialize(const std::vector<NotificationChannel>& channels) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool AreNotificationsAllowed() = 0;

    /// Replaces a scheduled notification with the same id.
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void CancelAll() = 0;
    /// Removes the notifications that are being shown.
    virtual void DismissAll() = 0;

    /// These carry the id: of one that fell due while the game was running, and of one that did while it was closed.
    Event<int> onDelivered;
    Event<int> onExpired;
};

} // namespace VELKO
