#pragma once
// A notification service that keeps what it was asked, in order.
#include <string>
#include <vector>

#include "ads/INotificationService.h"

namespace adstest {

class RecordingNotifications final : public game::INotificationService {
public:
    struct Call {
        std::string what;   // "channel", "cancel", "schedule"
        game::ScheduledNotification notification;
    };
    std::vector<Call> calls;
    std::vector<game::ScheduledNotification> scheduled;   // since the last CancelAll
    game::NotificationChannel channel;

    void CreateChannel(const game::NotificationChannel& c) override {
        channel = c;
        calls.push_back({"channel", {}});
    }
    void CancelAll() override {
        scheduled.clear();
        calls.push_back({"cancel", {}});
    }
    void Schedule(const game::ScheduledNotification& n) override {
        scheduled.push_back(n);
        calls.push_back({"schedule", n});
    }
};

} // namespace adstest
