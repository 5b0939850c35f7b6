#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/INotificationService.h"
#include "platform/services/NotificationDisplay.h"

namespace platform::services {

// The desktop's stand-in for the phone's local notifications. The plan is kept
// in the data folder (notifications.json, written whole and renamed over at the
// end of the frame that changed it), so it can be read after the game has gone;
// a reminder that falls due while the game runs in the background is shown on
// the display. One that falls due while the game is in front, or fell due while
// it was not running, is passed over.
class DesktopNotifications final : public engine::services::INotificationService {
public:
    using LocalClock = std::function<std::chrono::local_seconds()>;

    static constexpr std::string_view kPlanFileName = "notifications.json";

    DesktopNotifications(std::filesystem::path planFile, std::unique_ptr<NotificationDisplay> display, LocalClock clock);

    void CreateChannel(const engine::services::NotificationChannel& channel) override;
    void CancelAll() override;
    void Schedule(const engine::services::ScheduledNotification& notification) override;

    // Once per frame.
    void Update(bool inBackground);

    const std::vector<engine::services::ScheduledNotification>& plan() const { return plan_; }
    const engine::services::NotificationChannel& channel() const { return channel_; }

    // A plan file's notifications; nothing when the bytes are not a plan. Any bytes in, never throws.
    static std::optional<std::vector<engine::services::ScheduledNotification>> ReadPlan(std::string_view bytes);

private:
    void LoadPlan();
    void WritePlan();

    std::filesystem::path planFile_;
    std::unique_ptr<NotificationDisplay> display_;
    LocalClock clock_;
    engine::services::NotificationChannel channel_;
    std::vector<engine::services::ScheduledNotification> plan_;
    std::vector<bool> handled_; // per entry of plan_: fallen due already
    bool dirty_ = false;
};

} // namespace platform::services
