/*
 * Surrounds an ad core with objects that a test controls completely. The host supplies
 * configuration, play time and counters, while the SDK fakes write down each load or show and send
 * no answer by themselves. A test lets the core make a request, answers it with a method such as
 * Loaded or Fill, then drains the host's queue and reads the public fields. Readiness is updated
 * before the listener is told, so a core that asks back from inside a notice gets the new state.
 */
#pragma once
// Fakes for the ad cores' tests: an advert front that records what the cores tell it,
// and scripted SDKs whose notices the test sends when it chooses.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ads/AdsCallbackQueue.h"
#include "ads/AdsRewardFlag.h"
#include "ads/IAdsAnalytics.h"
#include "ads/IAdsCoreHost.h"
#include "ads/IDirectAdSdk.h"
#include "ads/IMediationSdk.h"
#include "ads/StructAdsConfig.h"

namespace adstest {

using namespace Ombra_Library::NET;
using game::AdFormat;
using game::DirectAdHandle;

// Both kinds of impression go into one list, which keeps their order relative to each other. An
// unset adsPos marks the plain kind and stays distinct from an empty placement.
struct LoggedImpression {
    AdRevenueRecord record;
    std::optional<std::string> adsPos; // set for the records with placement and count
    int adsCount = 0;
};

class RecordingAnalytics : public IAdsAnalytics {
public:
    void LogAdEvent(std::string_view name, std::string_view pos) override {
        // Name and placement are joined by one space, and an empty placement leaves a trailing
        // space. Tests that compare whole lines have to allow for it.
        events.push_back(std::string(name) + " " + std::string(pos));
    }
    void LogEventAdImpression(const AdRevenueRecord& r) override { impressions.push_back({r, std::nullopt, 0}); }
    void LogEventAdImpressionPos(const AdRevenueRecord& r, std::string_view pos, int count) override {
        impressions.push_back({r, std::string(pos), count});
    }
    std::vector<std::string> events;
    std::vector<LoggedImpression> impressions;
};

// The advert front as the cores see it: a real queue and reward flag, plain counters.
class FakeHost : public IAdsCoreHost {
public:
    // The action is only stored here. Its effects show after the test calls queue.RunOne() or
    // RunQueue().
    void AdsEnqueueCallback(std::function<void()> action) override { queue.Enqueue(std::move(action)); }
    void SetRewardEarned() override { reward.Set(); }
    float PlayTime() const override { return playTime; }
    void SetLastTime(float t) override { lastTime = t; }
    int GetInterstitialCount() const override { return interstitialCount; }
    // Takes no value despite its name: each call adds one. SetRewardCount works the same way.
    void SetInterstitialCount() override { ++interstitialCount; }
    int GetRewardCount() const override { return rewardCount; }
    void SetRewardCount() override { ++rewardCount; }
    std::string_view LastInterstitialPos() const override { return lastInterstitialPos; }
    std::string_view LastRewardedPos() const override { return lastRewardedPos; }
    void RestartBreakCountdown() override { ++breakRestarts; }
    // Hands out the live field, so a change the test makes to config is seen the next time the
    // core asks.
    const StructAdsConfig& AdsConfig() const override { return config; }
    IAdsAnalytics& Analytics() override { return analytics; }

    // Runs everything queued (the front runs one a frame; tests that are not about
    // the pace take them all).
    int RunQueue() {
        // The queue is asked again after each action, so an action queued by a running one is
        // taken in the same call and counted too. An action that keeps queueing itself would never
        // let this return.
        int ran = 0;
        while (queue.RunOne()) ++ran;
        return ran;
    }

    AdsCallbackQueue queue;
    AdsRewardFlag reward;
    // Moves only when the test writes it; no clock runs behind it.
    float playTime = 0.f;
    // Negative at the start, so a test can tell "never set" from a time of 0.
    float lastTime = -1.f;
    int interstitialCount = 0;
    int rewardCount = 0;
    int breakRestarts = 0;
    std::string lastInterstitialPos = "gameplay_game_finish";
    std::string lastRewardedPos = "x3_finish";
    StructAdsConfig config;
    RecordingAnalytics analytics;
};

// A mediation SDK whose answers the test scripts; notices go to the listener at once.
class FakeMediationSdk : public game::IMediationSdk {
public:
    struct Call {
        std::string what; // "load", "show", "create banner", ...
        AdFormat format;
        std::string unitId;
    };

    void SetListener(game::IMediationSdkListener* l) override { listener = l; }
    void SetSdkKey(std::string_view key) override { sdkKey = key; }
    // Only logs the call; IsInitialized() stays false until the test calls Initialised(). The
    // format is a filler, so counting these calls needs Count("init", AdFormat::Interstitial).
    void InitializeSdk() override { calls.push_back({"init", AdFormat::Interstitial, ""}); }
    bool IsInitialized() const override { return initialised; }
    void LoadAd(AdFormat f, std::string_view unit) override { calls.push_back({"load", f, std::string(unit)}); }
    bool IsAdReady(AdFormat f, std::string_view unit) const override {
        // Readiness is kept per format, not per unit: after Loaded(Rewarded), any non-empty unit
        // id counts as ready. A format that was never loaded has no entry and is not ready.
        auto it = ready.find(f);
        return it != ready.end() && it->second && !unit.empty();
    }
    void ShowAd(AdFormat f, std::string_view unit) override {
        calls.push_back({"show", f, std::string(unit)});
        // Showing uses the advert up, so another show needs another Loaded(). The call is logged
        // even when nothing was ready, and Displayed or Hidden must be sent by the test.
        if (IsAdReady(f, unit)) ready[f] = false;
    }
    void CreateBanner(std::string_view unit, game::BannerAnchor a) override {
        anchor = a;
        calls.push_back({"create banner", AdFormat::Banner, std::string(unit)});
    }
    void SetBannerExtraParameter(std::string_view, std::string_view key, std::string_view value) override {
        bannerExtras[std::string(key)] = std::string(value);
    }
    void ShowBanner(std::string_view unit) override { calls.push_back({"show banner", AdFormat::Banner, std::string(unit)}); }
    void HideBanner(std::string_view unit) override { calls.push_back({"hide banner", AdFormat::Banner, std::string(unit)}); }
    void DestroyBanner(std::string_view unit) override {
        calls.push_back({"destroy banner", AdFormat::Banner, std::string(unit)});
    }

    int Count(const std::string& what, AdFormat f) const {
        int n = 0;
        // Each comparison adds 1 or 0, so n ends as the number of calls matching both.
        for (const Call& c : calls) n += c.what == what && c.format == f;
        return n;
    }

    // Scripted notices.
    void Initialised() {
        initialised = true;
        listener->OnSdkInitialized();
    }
    void Loaded(AdFormat f, double ecpm = 5.0) {
        ready[f] = true;
        listener->OnAdLoaded(f, "unit", Info(f, ecpm));
    }
    // Leaves ready alone: an advert loaded earlier in this format can still be shown after the
    // failure.
    void LoadFailed(AdFormat f) { listener->OnAdLoadFailed(f, "unit", {game::AdErrorInfo::NoFill, "no fill"}); }
    void Displayed(AdFormat f) { listener->OnAdDisplayed(f, "unit", Info(f, 5.0)); }
    void Hidden(AdFormat f) { listener->OnAdHidden(f, "unit", Info(f, 5.0)); }
    void RevenuePaid(AdFormat f, double ecpm) { listener->OnAdRevenuePaid(f, "unit", Info(f, ecpm)); }
    void Reward() { listener->OnAdReceivedReward("unit", {}, Info(AdFormat::Rewarded, 5.0)); }

    // Turns a price per thousand impressions into revenue for one: an ecpm of 5.0 becomes 0.005.
    static game::MediationAdInfo Info(AdFormat f, double ecpm) {
        return {"unit", "placement", std::string(game::AdFormatLabel(f)), ecpm / 1000.0, "HouseAds"};
    }

    // Not owned, and null until SetListener. The scripted notices use it unchecked, so the core
    // has to be connected before any of them is sent.
    game::IMediationSdkListener* listener = nullptr;
    std::string sdkKey;
    bool initialised = false;
    std::map<AdFormat, bool> ready;
    std::vector<Call> calls;
    game::BannerAnchor anchor = game::BannerAnchor::TopCenter;
    std::map<std::string, std::string> bannerExtras;
};

// A direct SDK whose answers the test scripts.
class FakeDirectSdk : public game::IDirectAdSdk {
public:
    // Each request keeps its own listener, so an answer goes to whoever made that request. The
    // extras start empty and are filled in by LoadBanner.
    struct Request {
        DirectAdHandle handle;
        AdFormat format;
        std::string unitId;
        game::AdRequestExtras extras;
        game::IDirectAdListener* listener;
    };

    void Initialize(game::IDirectInitListener* l) override { initListener = l; }
    bool IsInitialized() const override { return initialised; }
    DirectAdHandle Load(AdFormat f, std::string_view unit, game::IDirectAdListener* l) override {
        // Adverts and banner views draw from the same counter, which starts at 1, so a handle
        // identifies one request whatever its format.
        DirectAdHandle h = next++;
        requests.push_back({h, f, std::string(unit), {}, l});
        return h;
    }
    bool CanShowAd(DirectAdHandle ad) const override { return loaded.count(ad) && !destroyed.count(ad); }
    void Show(DirectAdHandle ad) override {
        // Recorded whether or not the advert was loaded. Dropping it from loaded makes CanShowAd
        // false afterwards.
        shown.push_back(ad);
        loaded.erase(ad);
    }
    void Destroy(DirectAdHandle ad) override {
        // Remembered for good: if the test fills a request after its advert was destroyed, the
        // listener is still told but CanShowAd stays false.
        destroyed.insert(ad);
        loaded.erase(ad);
    }
    std::optional<game::AdCreative> NativeContent(DirectAdHandle ad) const override {
        auto it = nativeParts.find(ad);
        // Stored parts are given out only while the advert is loaded and not destroyed.
        if (it == nativeParts.end() || !CanShowNative(ad)) return std::nullopt;
        return it->second;
    }
    void RecordImpression(DirectAdHandle ad) override { impressions.push_back(ad); }
    void RecordClick(DirectAdHandle ad) override { clicks.push_back(ad); }
    DirectAdHandle CreateBannerView(std::string_view unit, game::IDirectAdListener* l) override {
        DirectAdHandle h = next++;
        requests.push_back({h, AdFormat::Banner, std::string(unit), {}, l});
        return h;
    }
    void LoadBanner(DirectAdHandle view, const game::AdRequestExtras& extras) override {
        // The extras of the latest load replace earlier ones on the view's request, while
        // bannerLoads gains an entry each time. Two loads of one view give one request and two
        // entries.
        for (Request& r : requests) {
            if (r.handle == view) r.extras = extras;
        }
        bannerLoads.push_back(view);
    }
    void ShowBanner(DirectAdHandle) override {}
    void HideBanner(DirectAdHandle) override {}
    void CancelNotices(const void*) override {}

    void Initialised() {
        initialised = true;
        if (initListener) initListener->OnInitializationComplete();
    }
    // Needs at least one request. The reference points into the vector, and a further Load or
    // CreateBannerView may move its elements, so copy the request to keep it across one.
    const Request& Last() const { return requests.back(); }
    std::vector<std::string> UnitsRequested(AdFormat f) const {
        std::vector<std::string> units;
        for (const Request& r : requests) {
            if (r.format == f) units.push_back(r.unitId);
        }
        return units;
    }
    // Answers the latest request (of a format, when given).
    const Request& Latest(AdFormat f) const {
        // Searches from the newest back. If no request has this format, the newest of any format
        // is returned, so a test that must be sure should check the format.
        for (auto it = requests.rbegin(); it != requests.rend(); ++it) {
            if (it->format == f) return *it;
        }
        return requests.back();
    }
    void Fill(const Request& r) {
        loaded.insert(r.handle);
        r.listener->OnAdLoaded(r.handle, r.format);
    }
    void Fail(const Request& r) { r.listener->OnAdFailedToLoad(r.handle, r.format, {game::AdErrorInfo::NoFill, "no fill"}); }
    // A native request answered with these parts.
    void FillNative(const Request& r, game::AdCreative parts) {
        // Stored before Fill, so that a listener asking for NativeContent from within OnAdLoaded
        // already finds them.
        nativeParts[r.handle] = std::move(parts);
        Fill(r);
    }
    bool CanShowNative(DirectAdHandle ad) const { return loaded.count(ad) && !destroyed.count(ad); }

    game::IDirectInitListener* initListener = nullptr;
    bool initialised = false;
    DirectAdHandle next = 1;
    std::vector<Request> requests;
    std::vector<DirectAdHandle> bannerLoads;
    std::set<DirectAdHandle> loaded;
    std::set<DirectAdHandle> destroyed;
    std::vector<DirectAdHandle> shown;
    std::map<DirectAdHandle, game::AdCreative> nativeParts;
    std::vector<DirectAdHandle> impressions;
    std::vector<DirectAdHandle> clicks;
};

} // namespace adstest
