/*
 * Simulates an advert SDK in which every advert is an entry in ads_ under its own handle. A
 * request draws its outcome at once and FinishLoad applies it after the drawn latency; Show then
 * leads through StartShow and the stage to EndShow, which spends the advert. Each later step looks
 * the handle up again, so Destroy needs no cancelling of tasks. Listeners are called with
 * deliveryMutex_ held and mutex_ released, which lets them call back into the SDK.
 */
#include "ads/local/LocalDirectAdSdk.h"

#include <algorithm>
#include <cmath>

#include "ads/local/LocalAdScheduler.h"
#include "ads/local/LocalAdStage.h"

namespace game {

LocalDirectAdSdk::LocalDirectAdSdk(const LocalAdServiceConfig& config, uint64_t seed, LocalAdScheduler& scheduler,
                                   LocalAdStage& stage)
    : config_(config), seed_(seed), scheduler_(scheduler), stage_(stage) {}

// --- initialisation ---

void LocalDirectAdSdk::Initialize(IDirectInitListener* listener) {
    bool start = false;
    {
        std::lock_guard lock(mutex_);
        if (listener) initListeners_.push_back(listener);
        // True for the first call and for calls after completion, which are answered by a task
        // with no delay. A call made while the first is pending only joins the list.
        start = !initStarted_ || initialized_.load();
        initStarted_ = true;
    }
    if (!start) return; // the pending initialisation will tell this listener too
    double latency = initialized_.load() ? 0.0 : config_.initLatency;
    scheduler_.Schedule(latency, [this] {
        std::lock_guard delivering(deliveryMutex_);
        std::vector<IDirectInitListener*> listeners;
        {
            std::lock_guard lock(mutex_);
            // Set before the listeners run, so a load made from OnInitializationComplete can
            // already fill. The swap empties the list, so a registration is answered once.
            initialized_.store(true);
            listeners.swap(initListeners_);
        }
        for (IDirectInitListener* l : listeners) l->OnInitializationComplete();
    });
}

// --- loading ---

// Every draw is made whatever the outcome, so the k-th request of a unit always draws
// the same way.
LocalDirectAdSdk::Fill LocalDirectAdSdk::DrawFillLocked(AdFormat format, const std::string& unitId) {
    std::string stream = "direct/" + std::string(AdFormatLabel(format)) + "/" + unitId + "/load";
    // The count is kept per format, unit and event, so requests for one unit do not shift the
    // results of another. The first request uses index 0.
    SeededDraws draws(seed_, stream, drawCounts_[stream]++);
    const LocalAdFormatSettings& settings = config_.Direct(format);
    Fill fill;
    fill.latency = draws.Range(settings.loadLatency.min, settings.loadLatency.max);
    bool lucky = draws.Chance(settings.fillRate);
    double bid = draws.Range(settings.ecpm.min, settings.ecpm.max);
    size_t card = draws.Pick(config_.creatives.size());
    auto floor = config_.directFloors.find(unitId);
    // The first failing test names the error: before initialisation even an unknown unit reports
    // NotInitialised. With a floor of 5.0, a bid of 4.2 gives NoFill and a bid of 5.0 fills if the
    // fill-rate draw succeeded.
    if (!initialized_.load()) {
        fill.error = {AdErrorInfo::NotInitialised, "SDK not initialised"};
    } else if (floor == config_.directFloors.end()) {
        fill.error = {AdErrorInfo::UnknownUnit, "unknown unit id"};
    } else if (!lucky || bid < floor->second) {
        fill.error = {AdErrorInfo::NoFill, "no fill"};
    } else {
        // A bid of 2.5 is stored as llround(2500.0), so 2500 millionths, or 0.0025 for the
        // impression.
        fill.filled = true;
        // An impression is worth a thousandth of the eCPM, in millionths of the currency.
        fill.value = {static_cast<int64_t>(std::llround(bid * 1000.0)), config_.currencyCode};
        if (!config_.creatives.empty()) fill.creative = config_.creatives[card];
    }
    return fill;
}

DirectAdHandle LocalDirectAdSdk::Load(AdFormat format, std::string_view unitIdView, IDirectAdListener* listener) {
    std::string unitId(unitIdView);
    DirectAdHandle handle = 0;
    Fill fill;
    {
        std::lock_guard lock(mutex_);
        handle = nextHandle_++;
        Ad& ad = ads_[handle];
        ad.format = format;
        ad.unitId = unitId;
        ad.listener = listener;
        if (format == AdFormat::Banner) {
            // The refusal goes through FinishLoad like any other failure, with latency 0, and uses
            // up no draw.
            fill.error = {AdErrorInfo::InvalidRequest, "banners load through banner views"};
        } else {
            fill = DrawFillLocked(format, unitId);
        }
    }
    scheduler_.Schedule(fill.latency, [this, handle, fill] { FinishLoad(handle, 0, fill); });
    return handle;
}

void LocalDirectAdSdk::FinishLoad(DirectAdHandle handle, uint64_t generation, const Fill& fill) {
    bool pay = false;
    AdFormat format = AdFormat::Interstitial;
    {
        std::lock_guard lock(mutex_);
        auto it = ads_.find(handle);
        // Drops an answer whose advert was destroyed or whose request was replaced. After two
        // LoadBanner calls the view is at generation 2, so the answer carrying 1 changes nothing,
        // whichever arrives first.
        if (it == ads_.end() || it->second.state != AdState::Loading || it->second.generation != generation) return;
        Ad& ad = it->second;
        format = ad.format;
        ad.state = fill.filled ? AdState::Loaded : AdState::Failed;
        ad.value = fill.value;
        ad.creative = fill.creative;
        ad.paid = false;
        // A loaded banner view appears by itself: that is its impression.
        pay = fill.filled && format == AdFormat::Banner && ad.visible;
        // Recorded before the listener hears of the load, so a ShowBanner made from OnAdLoaded
        // does not pay again. A fill that arrives while the view is hidden stays unpaid until
        // ShowBanner.
        ad.paid = pay;
    }
    if (fill.filled) {
        NotifyNow(handle, [&](IDirectAdListener& l) { l.OnAdLoaded(handle, format); });
        if (pay) NotifyNow(handle, [&](IDirectAdListener& l) { l.OnAdPaid(handle, format, fill.value); });
    } else {
        NotifyNow(handle, [&](IDirectAdListener& l) { l.OnAdFailedToLoad(handle, format, fill.error); });
    }
}

bool LocalDirectAdSdk::CanShowAd(DirectAdHandle handle) const {
    std::lock_guard lock(mutex_);
    auto it = ads_.find(handle);
    return it != ads_.end() && it->second.state == AdState::Loaded && IsFullScreen(it->second.format);
}

// --- showing ---

void LocalDirectAdSdk::Show(DirectAdHandle handle) {
    bool displayFails = false;
    bool early = false;
    double fraction = 1.0;
    double watchSeconds = 0.0;
    {
        std::lock_guard lock(mutex_);
        auto it = ads_.find(handle);
        if (it == ads_.end() || it->second.state != AdState::Loaded || !IsFullScreen(it->second.format)) return;
        Ad& ad = it->second;
        // Taken out of Loaded at once, so a second Show before the task runs returns without
        // effect.
        ad.state = AdState::Showing;
        const LocalAdFormatSettings& settings = config_.Direct(ad.format);
        std::string stream = "direct/" + std::string(AdFormatLabel(ad.format)) + "/" + ad.unitId + "/show";
        SeededDraws draws(seed_, stream, drawCounts_[stream]++);
        displayFails = draws.Chance(settings.displayFailRate);
        early = draws.Chance(settings.earlyCloseRate);
        fraction = draws.Range(0.2, 0.8);
        watchSeconds = settings.watchSeconds;
    }
    AdWatch watch = stage_.Watch();
    // A setting other than AsConfigured overrules the drawn early close, but not the drawn display
    // failure.
    if (watch != AdWatch::AsConfigured) early = watch == AdWatch::EarlyClose;
    // With 30 watch seconds and a fraction of 0.5, an early close is planned after 15 seconds;
    // otherwise the full 30 apply.
    double planned = early ? watchSeconds * fraction : watchSeconds;
    scheduler_.Schedule(0.0, [this, handle, displayFails, planned, early] { StartShow(handle, displayFails, planned, !early); });
}

void LocalDirectAdSdk::StartShow(DirectAdHandle handle, bool displayFails, double plannedSeconds, bool plannedFull) {
    // A copy, because the listener may destroy the advert in OnAdOpened while its value and
    // creative are still needed below.
    Ad ad;
    {
        std::lock_guard lock(mutex_);
        auto it = ads_.find(handle);
        if (it == ads_.end() || it->second.state != AdState::Showing) return;
        if (displayFails) it->second.state = AdState::Spent;
        ad = it->second;
    }
    if (displayFails) {
        AdErrorInfo error{AdErrorInfo::DisplayFailed, "the advert could not be shown"};
        NotifyNow(handle, [&](IDirectAdListener& l) { l.OnAdFailedToShow(handle, ad.format, error); });
        return;
    }
    NotifyNow(handle, [&](IDirectAdListener& l) { l.OnAdOpened(handle, ad.format); });
    NotifyNow(handle, [&](IDirectAdListener& l) { l.OnAdPaid(handle, ad.format, ad.value); });
    AdPresentation presentation{stage_.NewShowId(), ad.format, false, ad.unitId, config_.Direct(ad.format).watchSeconds,
                                ad.creative};
    LocalAdStage::Handlers handlers;
    handlers.click = [this, handle, format = ad.format] {
        NotifyNow(handle, [&](IDirectAdListener& l) { l.OnAdClicked(handle, format); });
    };
    handlers.end = [this, handle](bool watchedToEnd) { EndShow(handle, watchedToEnd); };
    stage_.Play(presentation, plannedSeconds, plannedFull, std::move(handlers));
}

void LocalDirectAdSdk::EndShow(DirectAdHandle handle, bool watchedToEnd) {
    AdFormat format = AdFormat::Interstitial;
    {
        std::lock_guard lock(mutex_);
        auto it = ads_.find(handle);
        // If the advert was destroyed while playing, the show ends with no reward and no close
        // notice.
        if (it == ads_.end()) return;
        it->second.state = AdState::Spent;
        format = it->second.format;
    }
    // The reward comes before the close notice, so a listener reacting to OnAdClosed already knows
    // whether it was earned.
    if (format == AdFormat::Rewarded && watchedToEnd) {
        AdReward reward;
        NotifyNow(handle, [&](IDirectAdListener& l) { l.OnUserEarnedReward(handle, reward); });
    }
    NotifyNow(handle, [&](IDirectAdListener& l) { l.OnAdClosed(handle, format); });
}

void LocalDirectAdSdk::Destroy(DirectAdHandle handle) {
    {
        // Erased first, so tasks still queued for the handle find nothing. mutex_ is released
        // before deliveryMutex_ is taken, since the order elsewhere is the reverse and holding
        // both here could deadlock.
        std::lock_guard lock(mutex_);
        ads_.erase(handle);
    }
    // A notice being delivered about it ends before this returns.
    std::lock_guard delivering(deliveryMutex_);
}

// --- natives ---

std::optional<AdCreative> LocalDirectAdSdk::NativeContent(DirectAdHandle handle) const {
    std::lock_guard lock(mutex_);
    auto it = ads_.find(handle);
    if (it == ads_.end() || it->second.format != AdFormat::Native || it->second.state != AdState::Loaded) return {};
    return it->second.creative;
}

void LocalDirectAdSdk::RecordImpression(DirectAdHandle handle) {
    std::lock_guard lock(mutex_);
    auto it = ads_.find(handle);
    // visible stays true for natives, as HideBanner changes banners only, so the first call on a
    // loaded native pays and later ones do nothing.
    if (it == ads_.end() || it->second.format != AdFormat::Native) return;
    PayIfShownLocked(handle, it->second);
}

void LocalDirectAdSdk::RecordClick(DirectAdHandle handle) {
    AdFormat format = AdFormat::Native;
    {
        std::lock_guard lock(mutex_);
        auto it = ads_.find(handle);
        if (it == ads_.end() || it->second.state != AdState::Loaded) return;
        format = it->second.format;
    }
    Notify(handle, [handle, format](IDirectAdListener& l) { l.OnAdClicked(handle, format); });
}

// An impression is paid once per fill.
void LocalDirectAdSdk::PayIfShownLocked(DirectAdHandle handle, Ad& ad) {
    if (ad.state != AdState::Loaded || !ad.visible || ad.paid) return;
    ad.paid = true;
    // Queued, not delivered here, because the caller holds mutex_ and NotifyNow would lock it
    // again. The value is copied, since the entry may be gone when the task runs.
    Notify(handle, [handle, format = ad.format, value = ad.value](IDirectAdListener& l) { l.OnAdPaid(handle, format, value); });
}

// --- banner views ---

DirectAdHandle LocalDirectAdSdk::CreateBannerView(std::string_view unitId, IDirectAdListener* listener) {
    std::lock_guard lock(mutex_);
    DirectAdHandle handle = nextHandle_++;
    Ad& view = ads_[handle];
    view.format = AdFormat::Banner;
    view.unitId = unitId;
    view.listener = listener;
    // An idle view has no request to answer until LoadBanner. It starts visible, so its first fill
    // counts as an impression unless HideBanner came before.
    view.state = AdState::BannerIdle;
    return handle;
}

void LocalDirectAdSdk::LoadBanner(DirectAdHandle handle, const AdRequestExtras& extras) {
    Fill fill;
    uint64_t generation = 0;
    {
        std::lock_guard lock(mutex_);
        auto it = ads_.find(handle);
        if (it == ads_.end() || it->second.format != AdFormat::Banner) return;
        Ad& view = it->second;
        view.state = AdState::Loading;
        view.generation = generation = view.generation + 1;
        auto collapsible = extras.find("collapsible");
        // Any non-empty value counts, and a request without the key clears the flag set by an
        // earlier one.
        view.collapsible = collapsible != extras.end() && !collapsible->second.empty();
        fill = DrawFillLocked(AdFormat::Banner, view.unitId);
    }
    scheduler_.Schedule(fill.latency, [this, handle, generation, fill] { FinishLoad(handle, generation, fill); });
}

void LocalDirectAdSdk::ShowBanner(DirectAdHandle handle) {
    std::lock_guard lock(mutex_);
    auto it = ads_.find(handle);
    if (it == ads_.end() || it->second.format != AdFormat::Banner) return;
    it->second.visible = true;
    PayIfShownLocked(handle, it->second);
}

void LocalDirectAdSdk::HideBanner(DirectAdHandle handle) {
    std::lock_guard lock(mutex_);
    auto it = ads_.find(handle);
    if (it != ads_.end() && it->second.format == AdFormat::Banner) it->second.visible = false;
}

std::vector<LocalBannerView> LocalDirectAdSdk::VisibleBanners() const {
    std::lock_guard lock(mutex_);
    std::vector<LocalBannerView> views;
    for (const auto& [handle, ad] : ads_) {
        if (ad.format == AdFormat::Banner && ad.state == AdState::Loaded && ad.visible) {
            views.push_back({false, ad.unitId, BannerAnchor::BottomCenter, ad.collapsible, ad.creative});
        }
    }
    return views;
}

// --- notices ---

void LocalDirectAdSdk::CancelNotices(const void* listener) {
    {
        std::lock_guard lock(mutex_);
        for (auto& [handle, ad] : ads_) {
            // Adverts stay alive and keep their state; only their notices stop. The match is on
            // the address of the registered interface pointer.
            if (ad.listener == listener) ad.listener = nullptr;
        }
        std::erase_if(initListeners_, [listener](IDirectInitListener* l) { return l == listener; });
    }
    // Waits for a notice running on another thread, so the caller can destroy the listener
    // afterwards. From inside a notice the recursive lock lets this through.
    std::lock_guard delivering(deliveryMutex_);
}

void LocalDirectAdSdk::Notify(DirectAdHandle handle, std::function<void(IDirectAdListener&)> notice) {
    scheduler_.Schedule(0.0, [this, handle, notice = std::move(notice)] { NotifyNow(handle, notice); });
}

void LocalDirectAdSdk::NotifyNow(DirectAdHandle handle, const std::function<void(IDirectAdListener&)>& notice) {
    // The lock comes before the listener lookup: taken after it, CancelNotices could return in
    // between and the notice would reach a listener already gone.
    std::lock_guard delivering(deliveryMutex_);
    IDirectAdListener* listener = nullptr;
    {
        std::lock_guard lock(mutex_);
        auto it = ads_.find(handle);
        if (it != ads_.end()) listener = it->second.listener;
    }
    if (listener) notice(*listener);
}

} // namespace game
