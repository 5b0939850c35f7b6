#pragma once
#include <memory>
#include <string>

namespace platform::services {

// Where a reminder that falls due is shown on this machine.
class NotificationDisplay {
public:
    virtual ~NotificationDisplay() = default;
    virtual void Show(const std::string& title, const std::string& text) = 0;
    // Once per frame: answers of the desktop, if any.
    virtual void Poll() {}
};

// The reminder as a line of the log, for machines with no desktop notifications.
class LogNotificationDisplay final : public NotificationDisplay {
public:
    void Show(const std::string& title, const std::string& text) override;
};

// The desktop's notification service over the session bus when there is one,
// else the log.
std::unique_ptr<NotificationDisplay> MakeNotificationDisplay(const std::string& appName);

} // namespace platform::services
