#pragma once
// Stand-ins for the advert and analytics services: they record what the game
// asks of the fronts, and put the fronts back as they were when they go.
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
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

} // namespace testsupport
