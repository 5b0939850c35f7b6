#pragma once
#include <chrono>
#include <string>

namespace engine::services {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

// One local notification: shown at `fireAt`, the device's local date and time.
struct ScheduledNotification {
    std::string id; // "d0", "d1-1", ...
    std::string title;
    std::string text;
    std::chrono::local_seconds fireAt;

    bool operator==(const ScheduledNotification&) const = default;
};

// The device's local-notification service: the three operations the reminders use.
class INotificationService {
public:
    virtual ~INotificationService() = default;
    virtual void CreateChannel(const NotificationChannel& channel) = 0;
    // Removes every notification this app has scheduled.
    virtual void CancelAll() = 0;
    virtual void Schedule(const ScheduledNotification& notification) = 0;
};

} // namespace engine::services
