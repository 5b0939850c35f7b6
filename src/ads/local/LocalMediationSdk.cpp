/*
 * Simulates a mediation SDK with a single listener. Full-screen adverts live in slots keyed by
 * format and unit id, and a slot goes from Empty through Loading and Ready to Showing and back;
 * banners are kept apart by unit id. Load results are drawn when requested and applied by a
 * scheduled task, and StartShow and EndShow bracket what the stage plays. State changes are made
 * under mutex_, and the listener is called after it is released.
 */
#include "ads/local/LocalMediationSdk.h"

#include "ads/local/LocalAdScheduler.h"
#include "ads/local/LocalAdStage.h"

namespace game {

namespace {
AdErrorInfo Error(int code, const char* message) { return AdErrorInfo{code, message}; }
} // namespace

LocalMediationSdk::LocalMediationSdk(const LocalAdServiceConfig& config, uint64_t seed, LocalAdScheduler& scheduler,
                                     LocalAdStage& stage)
    : config_(config), seed_(seed), scheduler_(scheduler), stage_(stage) {}

void LocalMediationSdk::SetListener(IMediationSdkListener* listener) {
    // Shares the lock with NotifyNow, so from another thread this waits for a running notice, and
    // the old listener gets none after it returns.
    std::lock_guard delivering(deliveryMutex_);
    listener_ = listener;
}

void LocalMediationSdk::SetSdkKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    sdkKey_ = key;
}

void LocalMediationSdk::InitializeSdk() {
    // A call after completion is answered again, with no delay; each call produces its own
    // OnSdkInitialized.
    double latency = initialized_.load() ? 0.0 : config_.initLatency;
    scheduler_.Schedule(latency, [this] {
        initialized_.store(true);
        NotifyNow([](IMediationSdkListener& l) { l.OnSdkInitialized(); });
    });
}

// --- full-screen adverts ---

void LocalMediationSdk::LoadAd(AdFormat format, std::string_view unitIdView) {
    if (!IsFullScreen(format)) return;
    std::string unitId(unitIdView);
    // Refused loads fail through a queued notice and use up no draw, so calls made before
    // initialisation do not shift a unit's later results. An empty id is reported ahead of a
    // missing initialisation.
    if (unitId.empty() || !initialized_.load()) {
        AdErrorInfo error = unitId.empty() ? Error(AdErrorInfo::InvalidRequest, "no unit id")
                                           : Error(AdErrorInfo::NotInitialised, "SDK not initialised");
        Notify([format, unitId, error](IMediationSdkListener& l) { l.OnAdLoadFailed(format, unitId, error); });
        return;
    }
    bool filled = false;
    AdCreative creative;
    MediationAdInfo info;
    double latency = 0.0;
    {
        std::lock_guard lock(mutex_);
        Slot& slot = slots_[{format, unitId}];
        // One load or show per slot at a time: a request for a slot that is loading, ready or
        // showing is dropped without a notice.
        if (slot.state != SlotState::Empty) return;
        slot.state = SlotState::Loading;
        SeededDraws draws = NextDraws(format, unitId, "load");
        const LocalAdFormatSettings& settings = config_.Mediation(format);
        latency = draws.Range(settings.loadLatency.min, settings.loadLatency.max);
        info = DrawFill(format, unitId, draws, filled, creative);
    }
    scheduler_.Schedule(latency,
                        [this, format, unitId, filled, info, creative] { FinishLoad(format, unitId, filled, info, creative); });
}

// Called with mutex_ held. Every draw is made whatever the outcome, so the k-th load
// of a unit always draws the same way.
SeededDraws LocalMediationSdk::NextDraws(AdFormat format, const std::string& unitId, const char* event) {
    // The prefix, format, unit and event each separate the streams, so shows do not shift loads.
    // The third load of a unit draws with index 2.
    std::string stream = "mediation/" + std::string(AdFormatLabel(format)) + "/" + unitId + "/" + event;
    return SeededDraws(seed_, stream, drawCounts_[stream]++);
}

MediationAdInfo LocalMediationSdk::DrawFill(AdFormat format, const std::string& unitId, SeededDraws& draws, bool& filled,
                                            AdCreative& creative) const {
    const LocalAdFormatSettings& settings = config_.Mediation(format);
    filled = draws.Chance(settings.fillRate);
    double ecpm = draws.Range(settings.ecpm.min, settings.ecpm.max);
    size_t network = draws.Pick(config_.networks.size());
    size_t card = draws.Pick(config_.creatives.size());
    // With an empty list the drawn index is ignored and the creative stays as the caller made it.
    if (!config_.creatives.empty()) creative = config_.creatives[card];
    MediationAdInfo info;
    info.adUnitIdentifier = unitId;
    info.adFormat = AdFormatLabel(format);
    // eCPM is the price of a thousand impressions, so 5.0 becomes a revenue of 0.005 for one.
    info.revenue = ecpm / 1000.0;
    info.networkName = config_.networks.empty() ? std::string() : config_.networks[network];
    return info;
}

void LocalMediationSdk::FinishLoad(AdFormat format, const std::string& unitId, bool filled, MediationAdInfo info,
                                   AdCreative creative) {
    {
        std::lock_guard lock(mutex_);
        Slot& slot = slots_[{format, unitId}];
        // No generation is needed as it is for banners, since LoadAd refuses a second request
        // while this one is pending.
        if (slot.state != SlotState::Loading) return;
        // After a no-fill the slot is Empty before the listener hears of it, so it may call LoadAd
        // again from OnAdLoadFailed.
        slot.state = filled ? SlotState::Ready : SlotState::Empty;
        slot.info = info;
        slot.creative = std::move(creative);
    }
    if (filled) {
        NotifyNow([&](IMediationSdkListener& l) { l.OnAdLoaded(format, unitId, info); });
    } else {
        AdErrorInfo error = Error(AdErrorInfo::NoFill, "no fill");
        NotifyNow([&](IMediationSdkListener& l) { l.OnAdLoadFailed(format, unitId, error); });
    }
}

bool LocalMediationSdk::IsAdReady(AdFormat format, std::string_view unitId) const {
    std::lock_guard lock(mutex_);
    auto it = slots_.find({format, std::string(unitId)});
    return it != slots_.end() && it->second.state == SlotState::Ready;
}

void LocalMediationSdk::ShowAd(AdFormat format, std::string_view unitIdView) {
    std::string unitId(unitIdView);
    bool displayFails = false;
    bool early = false;
    double fraction = 1.0;
    {
        std::lock_guard lock(mutex_);
        auto it = slots_.find({format, unitId});
        if (it == slots_.end() || it->second.state != SlotState::Ready) return;
        // Leaving Ready at once makes a second ShowAd, before the task has run, return without
        // effect.
        it->second.state = SlotState::Showing;
        const LocalAdFormatSettings& settings = config_.Mediation(format);
        SeededDraws draws = NextDraws(format, unitId, "show");
        displayFails = draws.Chance(settings.displayFailRate);
        early = draws.Chance(settings.earlyCloseRate);
        fraction = draws.Range(0.2, 0.8);
    }
    AdWatch watch = stage_.Watch();
    if (watch != AdWatch::AsConfigured) early = watch == AdWatch::EarlyClose;
    double watchSeconds = config_.Mediation(format).watchSeconds;
    // With 20 watch seconds and a fraction of 0.25, an early close is planned after 5 seconds.
    double planned = early ? watchSeconds * fraction : watchSeconds;
    scheduler_.Schedule(
        0.0, [this, format, unitId, displayFails, planned, early] { StartShow(format, unitId, displayFails, planned, !early); });
}

void LocalMediationSdk::StartShow(AdFormat format, const std::string& unitId, bool displayFails, double plannedSeconds,
                                  bool plannedFull) {
    Slot slot;
    {
        std::lock_guard lock(mutex_);
        Slot& live = slots_[{format, unitId}];
        // Emptied before the notice, so the listener can load again from OnAdDisplayFailed.
        if (displayFails) live.state = SlotState::Empty;
        slot = live;
    }
    if (displayFails) {
        AdErrorInfo error = Error(AdErrorInfo::DisplayFailed, "the advert could not be shown");
        NotifyNow([&](IMediationSdkListener& l) { l.OnAdDisplayFailed(format, unitId, error, slot.info); });
        return;
    }
    NotifyNow([&](IMediationSdkListener& l) { l.OnAdDisplayed(format, unitId, slot.info); });
    NotifyNow([&](IMediationSdkListener& l) { l.OnAdRevenuePaid(format, unitId, slot.info); });
    AdPresentation ad{stage_.NewShowId(), format, true, unitId, config_.Mediation(format).watchSeconds, slot.creative};
    LocalAdStage::Handlers handlers;
    // The handler keeps its own copy of the info, as this function's slot is gone by the time of a
    // tap.
    handlers.click = [this, format, unitId, info = slot.info] {
        NotifyNow([&](IMediationSdkListener& l) { l.OnAdClicked(format, unitId, info); });
    };
    handlers.end = [this, format, unitId](bool watchedToEnd) { EndShow(format, unitId, watchedToEnd); };
    stage_.Play(ad, plannedSeconds, plannedFull, std::move(handlers));
}

void LocalMediationSdk::EndShow(AdFormat format, const std::string& unitId, bool watchedToEnd) {
    MediationAdInfo info;
    {
        std::lock_guard lock(mutex_);
        Slot& slot = slots_[{format, unitId}];
        // The info is saved before the slot is reset, and the reset precedes the notices, so a
        // load started from OnAdHidden does not find it still showing.
        info = slot.info;
        slot = Slot{};
    }
    // An early close earns nothing, whatever the format; a full watch of a rewarded advert reports
    // the reward before the hide.
    if (format == AdFormat::Rewarded && watchedToEnd) {
        AdReward reward;
        NotifyNow([&](IMediationSdkListener& l) { l.OnAdReceivedReward(unitId, reward, info); });
    }
    NotifyNow([&](IMediationSdkListener& l) { l.OnAdHidden(format, unitId, info); });
}

// --- banners ---

void LocalMediationSdk::CreateBanner(std::string_view unitIdView, BannerAnchor position) {
    std::string unitId(unitIdView);
    if (unitId.empty() || !initialized_.load()) {
        AdErrorInfo error = unitId.empty() ? Error(AdErrorInfo::InvalidRequest, "no unit id")
                                           : Error(AdErrorInfo::NotInitialised, "SDK not initialised");
        Notify([unitId, error](IMediationSdkListener& l) { l.OnAdLoadFailed(AdFormat::Banner, unitId, error); });
        return;
    }
    bool filled = false;
    AdCreative creative;
    MediationAdInfo info;
    double latency = 0.0;
    uint64_t generation = 0;
    {
        std::lock_guard lock(mutex_);
        Banner& banner = banners_[unitId];
        // Creating a unit again discards its fill and extras, so extra parameters have to be set
        // after this call.
        banner = Banner{};
        banner.anchor = position;
        // Numbers are shared by all banners and not reused, so a banner destroyed and created
        // again is not filled by the old request: with generations 4 and 5, the answer carrying 4
        // is dropped.
        banner.generation = generation = nextGeneration_++;
        SeededDraws draws = NextDraws(AdFormat::Banner, unitId, "load");
        const LocalAdFormatSettings& settings = config_.Mediation(AdFormat::Banner);
        latency = draws.Range(settings.loadLatency.min, settings.loadLatency.max);
        info = DrawFill(AdFormat::Banner, unitId, draws, filled, creative);
    }
    scheduler_.Schedule(latency, [this, unitId, generation, filled, info, creative] {
        FinishBannerLoad(unitId, generation, filled, info, creative);
    });
}

void LocalMediationSdk::FinishBannerLoad(const std::string& unitId, uint64_t generation, bool filled, MediationAdInfo info,
                                         AdCreative creative) {
    bool pay = false;
    {
        std::lock_guard lock(mutex_);
        auto it = banners_.find(unitId);
        if (it == banners_.end() || it->second.generation != generation) return;
        Banner& banner = it->second;
        banner.loaded = filled;
        banner.info = info;
        banner.creative = std::move(creative);
        pay = filled && banner.visible;
        // Recorded before OnAdLoaded goes out, so a ShowBanner made from there does not pay twice.
        // A banner hidden at this point is paid by a later ShowBanner.
        banner.paid = pay;
    }
    if (filled) {
        NotifyNow([&](IMediationSdkListener& l) { l.OnAdLoaded(AdFormat::Banner, unitId, info); });
        if (pay) NotifyNow([&](IMediationSdkListener& l) { l.OnAdRevenuePaid(AdFormat::Banner, unitId, info); });
    } else {
        AdErrorInfo error = Error(AdErrorInfo::NoFill, "no fill");
        NotifyNow([&](IMediationSdkListener& l) { l.OnAdLoadFailed(AdFormat::Banner, unitId, error); });
    }
}

void LocalMediationSdk::SetBannerExtraParameter(std::string_view unitId, std::string_view key, std::string_view value) {
    std::lock_guard lock(mutex_);
    auto it = banners_.find(unitId);
    if (it != banners_.end()) it->second.extras[std::string(key)] = std::string(value);
}

void LocalMediationSdk::ShowBanner(std::string_view unitId) {
    std::lock_guard lock(mutex_);
    auto it = banners_.find(unitId);
    if (it == banners_.end()) return;
    it->second.visible = true;
    PayBannerIfShownLocked(it->first, it->second);
}

// An impression is paid once per fill, when a loaded banner is first on screen.
void LocalMediationSdk::PayBannerIfShownLocked(const std::string& unitId, Banner& banner) {
    if (!banner.loaded || !banner.visible || banner.paid) return;
    banner.paid = true;
    // Queued because the caller holds mutex_; calling the listener here would run it under that
    // lock.
    Notify([unitId, info = banner.info](IMediationSdkListener& l) { l.OnAdRevenuePaid(AdFormat::Banner, unitId, info); });
}

void LocalMediationSdk::HideBanner(std::string_view unitId) {
    std::lock_guard lock(mutex_);
    auto it = banners_.find(unitId);
    // paid is left alone, so hiding and showing the same fill again earns no second impression.
    if (it != banners_.end()) it->second.visible = false;
}

void LocalMediationSdk::DestroyBanner(std::string_view unitId) {
    std::lock_guard lock(mutex_);
    auto it = banners_.find(unitId);
    // A load still pending finds no entry in FinishBannerLoad and ends without a notice.
    if (it != banners_.end()) banners_.erase(it);
}

std::vector<LocalBannerView> LocalMediationSdk::VisibleBanners() const {
    std::lock_guard lock(mutex_);
    std::vector<LocalBannerView> views;
    for (const auto& [unitId, banner] : banners_) {
        if (banner.loaded && banner.visible) views.push_back({true, unitId, banner.anchor, false, banner.creative});
    }
    return views;
}

// --- notices ---

void LocalMediationSdk::Notify(std::function<void(IMediationSdkListener&)> notice) {
    // Moves the call to the scheduler, so the listener does not run inside the caller's stack or
    // under its locks.
    scheduler_.Schedule(0.0, [this, notice = std::move(notice)] { NotifyNow(notice); });
}

void LocalMediationSdk::NotifyNow(const std::function<void(IMediationSdkListener&)>& notice) {
    // The pointer is read under the lock, so SetListener cannot swap it between the test and the
    // call.
    std::lock_guard delivering(deliveryMutex_);
    if (listener_) notice(*listener_);
}

} // namespace game
