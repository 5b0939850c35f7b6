#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/RideLinks.h"
#include "engine/services/INotificationService.h"
#include "missions/AudioControl.h"

// Fakes of the run links and services, for tests that build a subsystem
// without its neighbours. Each records what it was asked, nothing more.
namespace testsupport {

// Road edges at ±6.2.
struct FakeRoad : game::IRoadEdges {
    float TerrainLeftBorder() const override { return -6.2f; }
    float TerrainRightBorder() const override { return 6.2f; }
};

// A traffic vehicle the test places and times by hand.
struct FakeVehicle : game::ITrafficVehicle {
    bool opposite = false;
    float speed = 0.f, x = 1.5f, z = 0.f, front = 3.f, half = 1.2f;
    bool hit = false, removed = false;
    bool IsOnOppositeLane() const override { return opposite; }
    float CurSpeed() const override { return speed; }
    float FrontLength() const override { return front; }
    float HalfWidth() const override { return half; }
    game::HornType GetHornType() const override { return game::HornType::Car; }
    float GetPosX() const override { return x; }
    float GetPosZ() const override { return z; }
    void MarkHit() override { hit = true; }
    void Deactivate(bool) override { removed = true; }
};

struct FakeHands : game::IRiderHands {
    int clutches = 0, brakes = 0, throttleCalls = 0;
    float throttle = -1.f;
    void PlayClutch() override { ++clutches; }
    void SetThrottle(float amount) override {
        throttle = amount;
        ++throttleCalls;
    }
    void PlayBrake() override { ++brakes; }
};

// What pausing, resuming and leaving a ride ask of the audio manager.
struct FakeAudioControl : game::IAudioControl {
    int paused = 0, resumed = 0, stopped = 0;
    void PauseAll() override { ++paused; }
    void ResumeAll() override { ++resumed; }
    void StopAll() override { ++stopped; }
};

// The device's local notifications: what it was asked, in order.
struct RecordingNotifications : engine::services::INotificationService {
    std::vector<std::string> calls;                                   // "channel", "cancel", "schedule"
    std::vector<engine::services::ScheduledNotification> scheduled;   // since the last CancelAll
    engine::services::NotificationChannel channel;
    void CreateChannel(const engine::services::NotificationChannel& c) override {
        channel = c;
        calls.emplace_back("channel");
    }
    void CancelAll() override {
        scheduled.clear();
        calls.emplace_back("cancel");
    }
    void Schedule(const engine::services::ScheduledNotification& n) override {
        scheduled.push_back(n);
        calls.emplace_back("schedule");
    }
};

} // namespace testsupport
