#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/services/NotificationDisplay.h"

struct DBusConnection;
struct DBusPendingCall;

namespace platform::services {

// Reminders through the desktop's notification service
// (org.freedesktop.Notifications on the session bus). Calls never wait: the
// answer is read at a later poll, and a service that refuses makes the rest
// go to the log.
class DbusNotificationDisplay final : public NotificationDisplay {
public:
    // Null when no session bus can be reached. An empty address takes the
    // session's ($DBUS_SESSION_BUS_ADDRESS, else $XDG_RUNTIME_DIR/bus); nothing is
    // ever started to provide one.
    static std::unique_ptr<DbusNotificationDisplay> Connect(std::string appName, std::string address = {});
    ~DbusNotificationDisplay() override;

    void Show(const std::string& title, const std::string& text) override;
    void Poll() override;

    int shownCount() const { return shown_; }
    bool failed() const { return failed_; }

private:
    struct Waiting {
        DBusPendingCall* call;
        std::string title, text;
    };

    DbusNotificationDisplay(DBusConnection* connection, std::string appName);

    DBusConnection* connection_;
    std::string appName_;
    std::vector<Waiting> waiting_;
    LogNotificationDisplay fallback_;
    int shown_ = 0;
    bool failed_ = false;
};

} // namespace platform::services
