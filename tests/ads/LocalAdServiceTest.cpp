/*
 * Drives the local advert service through its mediation and direct interfaces and compares the
 * notices it sends back, written down as timed lines of text. Apart from the thread test, the
 * service tests run on a manual clock: a test asks for a load or a show, calls Advance to let
 * service time pass, and then reads the gathered lines. The listener has to be attached before the
 * SDK starts, or its first notice would be lost. The last two tests look at configuration loading
 * alone and need no service.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ads/local/LocalAdService.h"

namespace {

using namespace game;

// Writes every notice, with the service's time, as one line.
class NoticeLog : public IMediationSdkListener, public IDirectAdListener, public IDirectInitListener {
public:
    // The log keeps a reference to the service to read its clock, so the service must outlive it;
    // the tests declare the service first for that reason.
    explicit NoticeLog(LocalAdService& service) : service_(service) {}

    // Returns a copy made under the lock, so a test can compare it while the service thread may
    // still be adding lines.
    std::vector<std::string> Lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    // Entry i is the thread that delivered line i, since Add appends to both vectors under one
    // lock.
    std::vector<std::thread::id> Threads() const {
        std::lock_guard lock(mutex_);
        return threads_;
    }

    void OnSdkInitialized() override { Add("mediation initialised"); }
    void OnAdLoaded(AdFormat f, const std::string& unit, const MediationAdInfo& info) override {
        char price[64];
        // A fixed six decimals makes equal prices equal text, so two sessions can be compared line
        // by line: 0.0123 is written as 0.012300.
        std::snprintf(price, sizeof price, "%.6f", info.revenue);
        Add("loaded " + Label(f) + " " + unit + " " + price + " " + info.networkName);
    }
    void OnAdLoadFailed(AdFormat f, const std::string& unit, const AdErrorInfo& e) override {
        Add("load failed " + Label(f) + " " + unit + " code " + std::to_string(e.code));
    }
    void OnAdDisplayed(AdFormat f, const std::string& unit, const MediationAdInfo&) override {
        Add("displayed " + Label(f) + " " + unit);
    }
    void OnAdDisplayFailed(AdFormat f, const std::string& unit, const AdErrorInfo&, const MediationAdInfo&) override {
        Add("display failed " + Label(f) + " " + unit);
    }
    void OnAdClicked(AdFormat f, const std::string& unit, const MediationAdInfo&) override {
        Add("clicked " + Label(f) + " " + unit);
    }
    void OnAdHidden(AdFormat f, const std::string& unit, const MediationAdInfo&) override {
        Add("hidden " + Label(f) + " " + unit);
    }
    void OnAdReceivedReward(const std::string& unit, const AdReward&, const MediationAdInfo&) override { Add("reward " + unit); }
    void OnAdRevenuePaid(AdFormat f, const std::string& unit, const MediationAdInfo&) override {
        Add("paid " + Label(f) + " " + unit);
    }

    void OnInitializationComplete() override { Add("direct initialised"); }
    // Direct notices identify an advert by its handle after the #, because several loads can be
    // open at once; the mediation lines use the unit name instead.
    void OnAdLoaded(DirectAdHandle ad, AdFormat f) override { Add("direct loaded " + Label(f) + " #" + std::to_string(ad)); }
    void OnAdFailedToLoad(DirectAdHandle ad, AdFormat f, const AdErrorInfo& e) override {
        Add("direct load failed " + Label(f) + " #" + std::to_string(ad) + " code " + std::to_string(e.code));
    }
    // The amount is in millionths of the currency unit, so 6000 stands for 0.006.
    void OnAdPaid(DirectAdHandle ad, AdFormat f, const AdValue& v) override {
        Add("direct paid " + Label(f) + " #" + std::to_string(ad) + " " + std::to_string(v.valueMicros) + " " + v.currencyCode);
    }
    void OnAdClicked(DirectAdHandle ad, AdFormat) override { Add("direct clicked #" + std::to_string(ad)); }
    void OnAdOpened(DirectAdHandle ad, AdFormat) override { Add("direct opened #" + std::to_string(ad)); }
    void OnAdClosed(DirectAdHandle ad, AdFormat) override { Add("direct closed #" + std::to_string(ad)); }
    void OnAdFailedToShow(DirectAdHandle ad, AdFormat, const AdErrorInfo&) override {
        Add("direct failed to show #" + std::to_string(ad));
    }
    void OnUserEarnedReward(DirectAdHandle ad, const AdReward&) override { Add("direct reward #" + std::to_string(ad)); }

private:
    // The label is the text the expected lines contain, such as INTER or REWARDED.
    static std::string Label(AdFormat f) { return std::string(AdFormatLabel(f)); }
    // Reads the service's time before taking the lock, so mutex_ is never held during a call into
    // the service.
    void Add(std::string line) {
        char time[32];
        // Three decimals give milliseconds, and the trailing space parts the time from the text:
        // 1.5 becomes "1.500 ".
        std::snprintf(time, sizeof time, "%.3f ", service_.Now());
        std::lock_guard lock(mutex_);
        lines_.push_back(time + line);
        threads_.push_back(std::this_thread::get_id());
    }

    LocalAdService& service_;
    // Mutable because the const readers Lines and Threads lock it too.
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::vector<std::thread::id> threads_;
};

LocalAdServiceConfig Config(const char* text) { return ParseLocalAdServiceConfig(text, "test"); }

// A mix of fills, failures and prices, as the game's own configuration gives.
constexpr const char* kMixed = R"({
    "initLatency": 0.25,
    "mediation": {"networks": ["A", "B", "C"],
                  "defaults": {"fillRate": 0.6, "loadLatency": {"min": 0.2, "max": 3}, "ecpm": {"min": 1, "max": 20}}},
    "direct": {"defaults": {"fillRate": 0.7, "loadLatency": {"min": 0.1, "max": 2}, "ecpm": {"min": 1, "max": 20}},
               "units": [{"id": "d5", "floor": 5}, {"id": "d10", "floor": 10}]}})";

// Loads, reloads after every answer, for 60 s of service time.
std::vector<std::string> RunMixedSession(uint64_t seed) {
    // With a manual clock, service time moves through Advance and not with the machine's speed,
    // which leaves the seed as the one thing that differs between sessions.
    LocalAdService service(Config(kMixed), seed, LocalAdScheduler::Clock::Manual);
    NoticeLog log(service);
    service.Mediation().SetListener(&log);
    service.Mediation().SetSdkKey("key");
    service.Mediation().InitializeSdk();
    service.Direct().Initialize(&log);
    // Equals the initLatency of kMixed, so both SDKs have had time to start before the loop asks
    // for adverts.
    service.Advance(0.25);
    for (int step = 0; step < 600; ++step) {
        for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen}) {
            // Showing comes before loading, so the load in the same step can already ask for the
            // successor. A load is requested on each step, even when one may still be pending.
            if (service.Mediation().IsAdReady(f, "m")) service.Mediation().ShowAd(f, "m");
            service.Mediation().LoadAd(f, "m");
        }
        // Every 20 steps of 0.1 s is once in 2 s, which makes 30 rounds and 60 direct loads. With
        // bids from 1 to 20, the floors of 5 and 10 turn some of them away. These adverts are
        // loaded but not shown.
        if (step % 20 == 0) {
            service.Direct().Load(AdFormat::Interstitial, "d5", &log);
            service.Direct().Load(AdFormat::Rewarded, "d10", &log);
        }
        service.Advance(0.1);
    }
    // The log is destroyed before the service, as locals go in reverse order, so both SDKs must
    // let go of it first.
    service.Mediation().SetListener(nullptr);
    service.Direct().CancelNotices(&log);
    return log.Lines();
}

TEST(LocalAdService, TheSameSeedGivesTheSameFillsPricesAndTimings) {
    std::vector<std::string> first = RunMixedSession(7);
    std::vector<std::string> again = RunMixedSession(7);
    std::vector<std::string> other = RunMixedSession(8);
    // Guards the comparison below: two empty sessions would be equal as well.
    ASSERT_GT(first.size(), 100u);
    EXPECT_EQ(first, again);
    // Shows that the seed really steers the session; a service ignoring it would pass the line
    // above.
    EXPECT_NE(first, other);
    // The session really mixes outcomes.
    auto count = [&](const char* word) {
        // Counts lines containing the word anywhere, so " loaded " and "load failed" take in the
        // direct adverts' lines along with the mediation's.
        return std::count_if(first.begin(), first.end(),
                             [word](const std::string& l) { return l.find(word) != std::string::npos; });
    };
    EXPECT_GT(count(" loaded "), 10);
    EXPECT_GT(count("load failed"), 10);
    EXPECT_GT(count("direct loaded"), 3);
}

TEST(LocalAdService, ADirectUnitFillsOnlyWithABidAtItsFloor) {
    // A fill rate of 1 and a fixed eCPM of 6 remove all chance, so the floor alone decides: 6
    // clears 5, just meets 6 and misses 8.
    LocalAdService service(Config(R"({"initLatency": 0,
        "direct": {"currencyCode": "EUR", "defaults": {"fillRate": 1, "loadLatency": 1.5, "ecpm": 6},
                   "units": [{"id": "floor-5", "floor": 5}, {"id": "floor-6", "floor": 6}, {"id": "floor-8", "floor": 8}]}})"),
                           1, LocalAdScheduler::Clock::Manual);
    NoticeLog log(service);
    IDirectAdSdk& direct = service.Direct();
    direct.Initialize(&log);
    // Advancing by zero delivers what is already due without moving the clock; with initLatency 0
    // that is the initialised notice.
    service.Advance(0);
    DirectAdHandle at5 = direct.Load(AdFormat::Interstitial, "floor-5", &log);
    DirectAdHandle at6 = direct.Load(AdFormat::Interstitial, "floor-6", &log);
    DirectAdHandle at8 = direct.Load(AdFormat::Interstitial, "floor-8", &log);
    // This unit is not in the configuration, and its failure has a code of its own: 6, where a bid
    // below the floor gives 3.
    DirectAdHandle unknown = direct.Load(AdFormat::Interstitial, "nobody", &log);
    // Stops one millisecond short of the 1.5 s latency; the next step lands exactly on it. The
    // single line so far is the initialised notice.
    service.Advance(1.499);
    EXPECT_EQ(log.Lines().size(), 1u) << "nothing answers before the latency";
    service.Advance(0.001);
    EXPECT_TRUE(direct.CanShowAd(at5));
    EXPECT_TRUE(direct.CanShowAd(at6));
    EXPECT_FALSE(direct.CanShowAd(at8));
    EXPECT_FALSE(direct.CanShowAd(unknown));
    std::vector<std::string> want = {
        "0.000 direct initialised",
        "1.500 direct loaded INTER #" + std::to_string(at5),
        "1.500 direct loaded INTER #" + std::to_string(at6),
        "1.500 direct load failed INTER #" + std::to_string(at8) + " code 3",
        "1.500 direct load failed INTER #" + std::to_string(unknown) + " code 6",
    };
    EXPECT_EQ(log.Lines(), want);

    direct.Show(at5);
    service.Advance(0);
    std::vector<std::string> lines = log.Lines();
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[5], "1.500 direct opened #" + std::to_string(at5));
    EXPECT_EQ(lines[6], "1.500 direct paid INTER #" + std::to_string(at5) + " 6000 EUR"); // eCPM 6: 0.006 an impression
    direct.CancelNotices(&log);
}

TEST(LocalAdService, NoticesComeFromTheServiceThread) {
    // No clock argument is given here, so the service runs by itself in real time and the test has
    // to wait for it. The short latencies keep that wait brief.
    LocalAdService service(Config(R"({"initLatency": 0.01, "mediation": {"defaults": {"loadLatency": 0.01}}})"), 3);
    NoticeLog log(service);
    service.Mediation().SetListener(&log);
    service.Mediation().InitializeSdk();
    while (!service.Mediation().IsInitialized()) std::this_thread::yield();
    // Either a fill or a failure gives the second line the loop below waits for; the outcome does
    // not matter, just the thread it arrives on.
    service.Mediation().LoadAd(AdFormat::Interstitial, "m");
    while (log.Lines().size() < 2) std::this_thread::yield();
    service.Mediation().SetListener(nullptr);
    for (std::thread::id id : log.Threads()) {
        EXPECT_EQ(id, service.ThreadId());
        EXPECT_NE(id, std::this_thread::get_id());
    }
}

// For a full watch, notices lists all lines from the show onwards. For an early close it holds the
// first two, because the time of the closing line is not fixed.
struct ShowCase {
    AdWatch watch;
    std::vector<std::string> notices;
};

TEST(LocalAdService, ARewardedAdvertPaysOnlyWhenWatchedToItsEnd) {
    for (const ShowCase& c :
         {ShowCase{AdWatch::Full,
                   {"2.000 displayed REWARDED m", "2.000 paid REWARDED m", "12.000 reward m", "12.000 hidden REWARDED m"}},
          ShowCase{AdWatch::EarlyClose, {"2.000 displayed REWARDED m", "2.000 paid REWARDED m"}}}) {
        // The load takes 2 s and the countdown 10 s, so a full watch starts at 2.000 and ends at
        // 12.000.
        LocalAdService service(Config(R"({"initLatency": 0,
            "mediation": {"rewarded": {"fillRate": 1, "loadLatency": 2, "watchSeconds": 10}}})"),
                               5, LocalAdScheduler::Clock::Manual);
        // No viewer is set in this test, so the service itself ends the show, in the way this
        // setting tells it.
        service.SetWatch(c.watch);
        NoticeLog log(service);
        service.Mediation().SetListener(&log);
        service.Mediation().InitializeSdk();
        service.Advance(0);
        service.Mediation().LoadAd(AdFormat::Rewarded, "m");
        service.Advance(2);
        ASSERT_TRUE(service.Mediation().IsAdReady(AdFormat::Rewarded, "m"));
        service.Mediation().ShowAd(AdFormat::Rewarded, "m");
        // Readiness drops within ShowAd itself, before Advance has delivered any notice of the
        // show.
        EXPECT_FALSE(service.Mediation().IsAdReady(AdFormat::Rewarded, "m"));
        service.Advance(10);
        std::vector<std::string> lines = log.Lines();
        // Skips the initialised and loaded lines, which are the same in both cases.
        std::vector<std::string> shown(lines.begin() + 2, lines.end());
        if (c.watch == AdWatch::EarlyClose) {
            // Closed somewhere in the countdown, never paid the reward.
            ASSERT_EQ(shown.size(), 3u);
            EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 2), c.notices);
            EXPECT_NE(shown[2].find("hidden REWARDED m"), std::string::npos);
            // stod reads the leading time and stops at the space, so "7.350 hidden REWARDED m"
            // would give 7.35. It must lie before 12.0, when the full countdown would have ended.
            EXPECT_LT(std::stod(shown[2]), 12.0);
        } else {
            EXPECT_EQ(shown, c.notices);
        }
        service.Mediation().SetListener(nullptr);
    }
}

// Keeps each presentation it is handed and never ends one, which leaves the test to finish the
// show with the recorded showId.
class RecordingViewer : public IAdViewer {
public:
    void Present(const AdPresentation& ad) override {
        std::lock_guard lock(mutex_);
        shown.push_back(ad);
    }
    // Hands out a copy under the lock, so the caller can read it without holding the mutex.
    std::vector<AdPresentation> Shown() {
        std::lock_guard lock(mutex_);
        return shown;
    }

private:
    std::mutex mutex_;
    std::vector<AdPresentation> shown;
};

TEST(LocalAdService, AViewerDecidesWhenAnAdvertEnds) {
    LocalAdService service(Config(R"({"initLatency": 0,
        "direct": {"rewarded": {"fillRate": 1, "loadLatency": 1, "watchSeconds": 15}, "units": [{"id": "r", "floor": 0}]},
        "creatives": [{"headline": "Night Blade"}]})"),
                           9, LocalAdScheduler::Clock::Manual);
    RecordingViewer viewer;
    // From here on the service waits for ClickShow and EndShow instead of closing the advert when
    // its countdown runs out.
    service.SetViewer(&viewer);
    NoticeLog log(service);
    service.Direct().Initialize(&log);
    service.Advance(0);
    DirectAdHandle ad = service.Direct().Load(AdFormat::Rewarded, "r", &log);
    service.Advance(1);
    service.Direct().Show(ad);
    service.Advance(100); // the viewer has not closed it: nothing more happens
    std::vector<AdPresentation> shown = viewer.Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].format, AdFormat::Rewarded);
    EXPECT_FALSE(shown[0].fromMediation);
    EXPECT_DOUBLE_EQ(shown[0].watchSeconds, 15.0);
    EXPECT_EQ(shown[0].creative.headline, "Night Blade");
    // Remembers where the log stands, so that the slice below holds just the lines caused by the
    // click and the end.
    size_t before = log.Lines().size();
    // Viewers answer with the showId of the presentation, not with the handle that Load returned.
    EXPECT_TRUE(service.ClickShow(shown[0].showId));
    // Passing true means the reward was earned, which is why a reward line precedes the closed
    // line.
    EXPECT_TRUE(service.EndShow(shown[0].showId, true));
    EXPECT_FALSE(service.EndShow(shown[0].showId, true)) << "an advert ends once";
    // The notices of the click and the end are delivered here. The clock stays at 101 s: 1 s for
    // loading plus the 100 s of waiting.
    service.Advance(0);
    std::vector<std::string> lines = log.Lines();
    std::vector<std::string> end(lines.begin() + static_cast<long>(before), lines.end());
    std::string id = std::to_string(ad);
    EXPECT_EQ(end, (std::vector<std::string>{"101.000 direct clicked #" + id, "101.000 direct reward #" + id,
                                             "101.000 direct closed #" + id}));
    EXPECT_FALSE(service.Direct().CanShowAd(ad)) << "a shown advert is spent";
    service.Direct().CancelNotices(&log);
}

TEST(LocalAdService, NothingIsHeardOfADestroyedAdvert) {
    LocalAdService service(Config(R"({"initLatency": 0,
        "direct": {"defaults": {"fillRate": 1, "loadLatency": 1}, "units": [{"id": "u", "floor": 0}]}})"),
                           2, LocalAdScheduler::Clock::Manual);
    NoticeLog log(service);
    service.Direct().Initialize(&log);
    service.Advance(0);
    DirectAdHandle ad = service.Direct().Load(AdFormat::Interstitial, "u", &log);
    // The load takes 1 s and no time has passed, so the advert is destroyed while its answer is
    // still due.
    service.Direct().Destroy(ad);
    // Goes well beyond the 1 s latency, so an answer that was not cancelled would show up in the
    // log.
    service.Advance(5);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"0.000 direct initialised"}));
}

TEST(LocalAdServiceConfig, TheShippedFileKnowsEveryDirectUnitOfTheBuiltInNetwork) {
    LocalAdServiceConfig config = LoadLocalAdServiceConfig();
    for (const char* unit : {"direct-inter-1", "direct-inter-20", "direct-reward-25", "direct-banner-hi", "direct-banner-all",
                             "direct-native-all", "direct-appopen"}) {
        // A unit without a floor here would be answered like "nobody" above, with code 6 instead
        // of a fill.
        EXPECT_TRUE(config.directFloors.count(unit)) << unit;
    }
    EXPECT_FALSE(config.creatives.empty());
    // The rewarded countdown has to be the longer of the two in the shipped settings.
    EXPECT_GT(config.Mediation(AdFormat::Rewarded).watchSeconds, config.Mediation(AdFormat::Interstitial).watchSeconds);
}

TEST(LocalAdServiceConfig, AFileThatCannotBeReadFallsBackToTheShippedOne) {
    // The path does not exist. Finding a unit of the shipped file proves that the fallback was
    // loaded and not an empty configuration.
    LocalAdServiceConfig config = LoadLocalAdServiceConfig("/nonexistent/ads.json");
    EXPECT_TRUE(config.directFloors.count("direct-appopen"));
}

} // namespace
