#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/RideLinks.h"
#include "engine/services/IAnalyticsLog.h"
#include "engine/services/IAttributionService.h"
#include "engine/services/INotificationService.h"
#include "engine/services/IRemoteConfigSource.h"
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
    std::vector<std::string> calls;                                 // "channel", "cancel", "schedule"
    std::vector<engine::services::ScheduledNotification> scheduled; // since the last CancelAll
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

// The analytics log: every event appended, in order.
struct RecordingAnalyticsLog : engine::services::IAnalyticsLog {
    struct Entry {
        std::string name;
        std::vector<engine::services::AnalyticsField> parameters;
    };
    std::vector<Entry> entries;
    int flushes = 0;

    void Append(std::string_view name, const std::vector<engine::services::AnalyticsField>& parameters) override {
        entries.push_back({std::string(name), parameters});
    }
    void Pump() override {}
    void Flush() override { ++flushes; }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Entry& e : entries) names.push_back(e.name);
        return names;
    }
    const Entry* Find(std::string_view name) const {
        for (const Entry& e : entries)
            if (e.name == name) return &e;
        return nullptr;
    }
};

// The attribution service: enabled or not as the test says, answering each
// request with `network` at the next Poll when `answers` is set.
struct ScriptedAttribution : engine::services::IAttributionService {
    bool enabled = true;
    bool answers = true;
    std::string network;
    int requests = 0;
    std::vector<engine::services::AdRevenueRecord> revenue;

    bool IsEnabled() const override { return enabled; }
    void RequestAttribution(Callback done) override {
        ++requests;
        waiting_.push_back(std::move(done));
    }
    void TrackAdRevenue(const engine::services::AdRevenueRecord& record) override { revenue.push_back(record); }
    void Poll() override {
        if (!answers) return;
        auto due = std::move(waiting_);
        waiting_.clear();
        for (auto& done : due) done({network});
    }

private:
    std::vector<Callback> waiting_;
};

// The remote configuration's source: each fetch is held until the test answers it.
struct ScriptedRemoteConfigSource : engine::services::IRemoteConfigSource {
    int fetches = 0;
    bool refuses = false; // as a source with no address

    bool Fetch(Callback done) override {
        if (refuses || pending_) return false;
        ++fetches;
        pending_ = std::move(done);
        return true;
    }
    bool pending() const { return static_cast<bool>(pending_); }
    void Answer(engine::services::RemoteConfigFetch fetch) {
        auto done = std::move(pending_);
        pending_ = nullptr;
        if (done) done(std::move(fetch));
    }

private:
    Callback pending_;
};

} // namespace testsupport
