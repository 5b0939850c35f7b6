#pragma once
#include <chrono>
#include <string>

namespace Ombra_Library::NET::Noti {

// The game's wrapper of the device's local notifications: the reminders' one
// channel, cancelling everything this app scheduled, and scheduling one
// notification (its identifier passed as `callBack`). With no notification
// service in this run (a test, the simulator) each call does nothing.
struct MyNotification {
    static constexpr const char* kChannelId = "closecall_reminders";

    static void CreateChannel();
    static void CancelAll();
    static void SendPush(const std::string& title, const std::string& des, std::chrono::local_seconds date,
                         const std::string& callBack);
};

} // namespace Ombra_Library::NET::Noti
