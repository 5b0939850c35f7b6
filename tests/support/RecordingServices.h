#pragma once
// Stand-ins for the advert and analytics services: they record what the game
// asks of the fronts, and put the fronts back as they were when they go.
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/IAdvertFront.h"
#include "common/IAnalyticsSink.h"
#include "common/ServiceFronts.h"

namespace testsupport {

// An advert service with no fill that remembers every request; a rewarded
// request is kept so the test can grant it.
struct RecordingAdverts : game::IAdvertFront {
    std::vector<std::string> placements, rewardedPlacements;
    std::vector<std::function<void()>> pendingRewards;
    bool rewardedReady = false;

    RecordingAdverts() { game::ServiceFronts::SetAdverts(this); }
    ~RecordingAdverts() override { game::ServiceFronts::SetAdverts(nullptr); }

    void ShowInterstitial(std::string_view placement, std::function<void()> onDone) override {
        placements.emplace_back(placement);
        if (onDone) onDone();
    }
    void ShowRewardVideo(std::string_view placement, std::function<void()> onRewarded) override {
        rewardedPlacements.emplace_back(placement);
        pendingRewards.push_back(std::move(onRewarded));
    }
    bool IsRewardedReady() const override { return rewardedReady; }
    void ShowNormalNative(engine::GameObject*) override {}
    void FinishNormalNative() override {}

    int Count(std::string_view placement) const {
        return static_cast<int>(std::count(placements.begin(), placements.end(), placement));
    }
};

// The analytics service, attached to the front from its creation (so the front is ready).
struct RecordingAnalytics : game::IAnalyticsSink {
    std::vector<game::AnalyticsEvent> events;

    explicit RecordingAnalytics(bool attach = true) {
        game::ServiceFronts::Analytics().Reset();
        if (attach) game::ServiceFronts::Analytics().AttachSink(this);
    }
    ~RecordingAnalytics() override { game::ServiceFronts::Analytics().Reset(); }

    void Send(const game::AnalyticsEvent& event) override { events.push_back(event); }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : events) names.push_back(e.name);
        return names;
    }
    int Count(std::string_view name) const {
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.name == name; }));
    }
    // The value of `parameter` on the first event called `name`, as text; empty when absent.
    std::string Parameter(std::string_view name, std::string_view parameter) const {
        for (const auto& e : events)
            if (e.name == name)
                for (const auto& p : e.parameters)
                    if (p.name == parameter) return p.ValueText();
        return {};
    }
};

// Both services in one, for the ride's end screens: the placements asked for
// (interstitial, rewarded, "native" and "native_end" in one list), the event
// names in order and the value of every "progression" parameter.
// Interstitials continue at once; rewarded adverts are ready only when a test
// says so, and pay when it has the player watch them (Reward).
struct RecordingServices : game::IAdvertFront, game::IAnalyticsSink {
    std::vector<std::string> placements, events;
    std::vector<int> progressions;
    bool rewardedReady = false;
    std::vector<std::function<void()>> pendingRewards;

    RecordingServices() {
        game::ServiceFronts::SetAdverts(this);
        game::ServiceFronts::Analytics().Reset();
        game::ServiceFronts::Analytics().AttachSink(this);
    }
    ~RecordingServices() override {
        game::ServiceFronts::SetAdverts(nullptr);
        game::ServiceFronts::Analytics().Reset();
    }
    RecordingServices(const RecordingServices&) = delete;
    RecordingServices& operator=(const RecordingServices&) = delete;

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

    void Send(const game::AnalyticsEvent& event) override {
        events.push_back(event.name);
        for (const auto& p : event.parameters)
            if (p.name == "progression")
                if (const auto* n = std::get_if<int64_t>(&p.value)) progressions.push_back(static_cast<int>(*n));
    }
};

} // namespace testsupport
