#pragma once
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "ads/local/IAdViewer.h"
#include "ads/local/LocalAdScheduler.h"
#include "ads/local/LocalAdServiceConfig.h"
#include "ads/local/LocalAdStage.h"
#include "ads/local/LocalDirectAdSdk.h"
#include "ads/local/LocalMediationSdk.h"

namespace game {

// The advert networks of this desktop build: a mediation SDK and a direct SDK that
// fill, fail, bid and call back by configuration, on one service thread of their own,
// drawing every outcome from the seed. The same seed and the same calls give the same
// fills, prices and timings; on the manual clock the timings are exact too.
class LocalAdService {
public:
    LocalAdService(LocalAdServiceConfig config, uint64_t seed, LocalAdScheduler::Clock clock = LocalAdScheduler::Clock::Real);
    ~LocalAdService(); // the thread stops first; nothing is delivered after
    LocalAdService(const LocalAdService&) = delete;
    LocalAdService& operator=(const LocalAdService&) = delete;

    IMediationSdk& Mediation() { return mediation_; }
    IDirectAdSdk& Direct() { return direct_; }
    const LocalAdServiceConfig& Config() const { return config_; }

    // Who watches the full-screen adverts (the window); null plays them by themselves.
    void SetViewer(IAdViewer* viewer) { stage_.SetViewer(viewer); }
    void SetWatch(AdWatch watch) { stage_.SetWatch(watch); }
    // The viewer's answers, from any thread: the advert ended (watched to its end or
    // closed early), or the player tapped it. False for a show that is not playing.
    bool EndShow(uint64_t showId, bool watchedToEnd) { return stage_.End(showId, watchedToEnd); }
    bool ClickShow(uint64_t showId) { return stage_.Click(showId); }
    // A full-screen advert covers the screen now, from the moment it starts to show to
    // the moment it ends (any thread).
    bool IsShowingFullScreen() const { return stage_.IsPlaying(); }

    // The banners on screen now, for the window to draw.
    std::vector<LocalBannerView> VisibleBanners() const;

    // The service's clock: seconds since it started, or the manual time.
    double Now() const { return scheduler_.Now(); }
    std::thread::id ThreadId() const { return scheduler_.WorkerId(); }
    // Manual clock: moves on and returns once every notice due by then was delivered.
    void Advance(double seconds) { scheduler_.Advance(seconds); }
    // Ends the service's thread: no notice is delivered from here on, though the SDKs
    // still answer calls. Their listeners may then go in any order.
    void Stop() { scheduler_.Stop(); }
    // Returns once every notice due now was delivered.
    void WaitIdle() { scheduler_.WaitIdle(); }

private:
    const LocalAdServiceConfig config_;
    LocalAdScheduler scheduler_;
    LocalAdStage stage_;
    LocalMediationSdk mediation_;
    LocalDirectAdSdk direct_;
};

} // namespace game
