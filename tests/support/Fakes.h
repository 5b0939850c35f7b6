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
    int clutches = 0, brakes = 0;
    float throttle = -1.f;
    void PlayClutch() override { ++clutches; }
    void SetThrottle(float amount) override { throttle = amount; }
    void PlayBrake() override { ++brakes; }
};

// The advert and analytics fronts: the placements asked for, the event names
// in order, and the value of every "progression" parameter. Interstitials
// continue at once; rewarded adverts are ready only when a test says so, and
// pay when it has the player watch them (Reward).
struct RecordingServices : game::IAdverts, game::IAnalytics {
    std::vector<std::string> placements, events;
    std::vector<int> progressions;
    bool rewardedReady = false;
    std::vector<std::function<void()>> pendingRewards;
    void ShowInterstitial(std::string_view placement, std::function<void()> onDone) override {
        placements.emplace_back(placement);
        if (onDone) onDone();
    }
    void ShowRewardVideo(std::string_view placement, std::function<void()> onRewarded) override {
        placements.emplace_back(placement);
        if (rewardedReady) pendingRewards.push_back(std::move(onRewarded));
    }
    bool IsRewardedReady() const override { return rewardedReady; }
    void ShowNormalNative(engine::GameObject*) override { placements.emplace_back("native"); }
    void FinishNormalNative() override { placements.emplace_back("native_end"); }
    // The player watches every advert asked for so far to its end.
    void Reward() {
        auto rewards = std::move(pendingRewards);
        pendingRewards.clear();
        for (auto& r : rewards) r();
    }
    void LogEvent(std::string_view name) override { events.emplace_back(name); }
    void LogEvent(std::string_view name, std::string_view, std::string_view) override { events.emplace_back(name); }
    void LogEvent(std::string_view name, std::string_view param, int value) override {
        events.emplace_back(name);
        if (param == "progression") progressions.push_back(value);
    }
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
