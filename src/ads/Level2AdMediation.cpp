/*
 * Races floor-priced units of the direct SDK against the mediation SDK's interstitial and rewarded
 * adverts. A mediation load sets the price to beat, BuildWindow picks the units worth trying, and
 * LoadAdmob tries them one at a time, stepping down on each failure notice. Direct notices are
 * posted to the main thread and matched by handle to one of the two formats. Both formats run the
 * same code through FloorRace, a bundle of references into the core's fields, so a race passed by
 * value still changes the core. Init must run before any race, because the window search relies on
 * the lists it sorts.
 */
#include "ads/Level2AdMediation.h"

#include <algorithm>

#include "ads/IAdsAnalytics.h"
#include "ads/IAdsCoreHost.h"
#include "ads/IDirectAdSdk.h"
#include "ads/IMediationSdk.h"

namespace Ombra_Library::NET {

using game::AdFormat;
using game::DirectAdHandle;

namespace {
// Floors and prices are written as decimals: a floor equal to the target reaches it
// even when the arithmetic leaves the target a hair above.
bool Reaches(double floor, double target) { return floor + 1e-9 >= target; }
} // namespace

// The direct SDK's listener for the two full-screen adverts (and core 3's banner): on
// the SDK's thread it posts each notice to the main thread; the reward only raises the
// front's atomic flag.
class Level2AdMediation::AdmobNotices final : public game::IDirectAdListener {
public:
    explicit AdmobNotices(Level2AdMediation& core) : core_(core) {}

    void OnAdLoaded(DirectAdHandle ad, AdFormat) override {
        Post([ad](Level2AdMediation& c) { c.OnAdmobLoaded(ad); });
    }
    void OnAdFailedToLoad(DirectAdHandle ad, AdFormat, const game::AdErrorInfo&) override {
        Post([ad](Level2AdMediation& c) { c.OnAdmobFailedToLoad(ad); });
    }
    // The value is captured by copy, because the handler runs later, when the SDK's reference may
    // no longer be valid.
    void OnAdPaid(DirectAdHandle ad, AdFormat, const game::AdValue& value) override {
        Post([ad, value](Level2AdMediation& c) { c.OnAdmobPaid(ad, value); });
    }
    void OnAdClicked(DirectAdHandle ad, AdFormat) override {
        Post([ad](Level2AdMediation& c) { c.OnAdmobClicked(ad); });
    }
    void OnAdOpened(DirectAdHandle ad, AdFormat) override {
        Post([ad](Level2AdMediation& c) { c.OnAdmobOpened(ad); });
    }
    void OnAdClosed(DirectAdHandle ad, AdFormat) override {
        Post([ad](Level2AdMediation& c) { c.OnAdmobClosed(ad); });
    }
    void OnAdFailedToShow(DirectAdHandle ad, AdFormat, const game::AdErrorInfo&) override {
        Post([ad](Level2AdMediation& c) { c.OnAdmobFailedToShow(ad); });
    }
    // Only the rewarded advert this core shows earns rewards.
    void OnUserEarnedReward(DirectAdHandle, const game::AdReward&) override { core_.links_.host->SetRewardEarned(); }

private:
    // The handlers call the core's virtual OnAdmob methods, so a derived core sees each posted
    // notice first and can pass it down.
    template <class Handler>
    void Post(Handler handler) {
        core_.relay_.PostTo(core_, std::move(handler));
    }
    Level2AdMediation& core_;
};

// The listener keeps a reference to this core and is owned by it, so the core must stay at one
// address for its whole life.
Level2AdMediation::Level2AdMediation() : admobNotices_(std::make_unique<AdmobNotices>(*this)) {}

// Defined here because unique_ptr needs the complete AdmobNotices type to delete it, and the
// header only declares that class.
Level2AdMediation::~Level2AdMediation() = default;

game::IDirectAdListener* Level2AdMediation::DirectNotices() const { return admobNotices_.get(); }

// The entries follow the order of FloorRace's fields. Several are double references, so two
// swapped entries would still compile and silently mix up prices.
Level2AdMediation::FloorRace Level2AdMediation::InterRace() {
    return {AdFormat::Interstitial, enableInterFloor, listInterstitialIds, maxInterEcpm,        admobInterAd,
            admobInterListIds,      admobInterOrder,  admobInterEcpm,      admobInterIsLoading, interLoadingFloor_};
}

Level2AdMediation::FloorRace Level2AdMediation::RewardRace() {
    return {AdFormat::Rewarded,  enableRewardFloor, listRewardIds,   maxRewardEcpm,        admobRewardAd,
            admobReward_ListIds, admobRewardOrder,  admobRewardEcpm, admobRewardIsLoading, rewardLoadingFloor_};
}

// The result points into the caller's two races and is valid only while they live. Zero is refused
// first, because an empty slot also holds 0 and would otherwise match.
Level2AdMediation::FloorRace* Level2AdMediation::RaceOf(DirectAdHandle ad, FloorRace& inter, FloorRace& reward) {
    if (ad == 0) return nullptr;
    if (ad == inter.ad) return &inter;
    if (ad == reward.ad) return &reward;
    return nullptr; // an advert this core has already let go of
}

// --- start ---

void Level2AdMediation::Init(const NetworkInfor& netStats) {
    Level1AdMediation::Init(netStats);
    const AdmobInfor& admob = netStats.admobInforIns;
    auto byValue = [](const AdmobStructID& a, const AdmobStructID& b) { return a.value < b.value; };
    listInterstitialIds = admob.listInterstitialIds;
    // BuildWindow's binary search needs ascending floors. The stable sort keeps units with equal
    // floors in their configured order.
    std::stable_sort(listInterstitialIds.begin(), listInterstitialIds.end(), byValue);
    listRewardIds = admob.listRewardIds;
    std::stable_sort(listRewardIds.begin(), listRewardIds.end(), byValue);
    isPercentageAddedValue = admob.isPercentageAddedValue;
    addedValue = admob.addedValue;
    maxJump = admob.maxJump;
    enableInterFloor = admob.enableInterstitialFloor;
    enableRewardFloor = admob.enableRewardFloor;
}

void Level2AdMediation::OnDestroy() {
    Level1AdMediation::OnDestroy();
    if (!links_.direct) return;
    // Done while the listener still exists, since the core owns it and it goes away with the core.
    links_.direct->CancelNotices(admobNotices_.get());
    for (DirectAdHandle ad : {admobInterAd, admobRewardAd}) {
        if (ad) links_.direct->Destroy(ad);
    }
    // With both handles at 0, RaceOf finds no race for a notice that still arrives, and its
    // handler returns early.
    admobInterAd = admobRewardAd = 0;
}

// --- the race ---

// Each format's target is figured from its own mediation price, so a percentage
// margin never carries one format's price over to the other.
double Level2AdMediation::TargetEcpm(double mediationEcpm) const {
    // With a price of 5 and addedValue 10, the percentage form gives a target of 5.5 and the flat
    // form gives 15.
    double delta = isPercentageAddedValue ? mediationEcpm * addedValue / 100.0 : addedValue;
    return mediationEcpm + delta;
}

void Level2AdMediation::OnInterstitialLoadedEvent(const std::string& adUnitId, const game::MediationAdInfo& adInfo) {
    Level1AdMediation::OnInterstitialLoadedEvent(adUnitId, adInfo);
    if (enableInterFloor) OnMediationLoaded(InterRace(), adInfo.revenue);
}

void Level2AdMediation::OnRewardedLoadedEvent(const std::string& adUnitId, const game::MediationAdInfo& adInfo) {
    Level1AdMediation::OnRewardedLoadedEvent(adUnitId, adInfo);
    if (enableRewardFloor) OnMediationLoaded(RewardRace(), adInfo.revenue);
}

void Level2AdMediation::OnMediationLoaded(FloorRace race, double revenue) {
    // Revenue is per impression while floors are per thousand, so 0.005 becomes 5.0 before the two
    // are compared.
    race.maxEcpm = revenue * 1000.0;
    // This one field serves both formats, so the choices elsewhere call TargetEcpm afresh with
    // their own format's price.
    deltaEcpm = TargetEcpm(race.maxEcpm) - race.maxEcpm;
    // The window and the starting position must be in place before LoadAdmob reads them.
    BuildWindow(race);
    LoadAdmob(race);
}

// The units whose floors reach the target, at most maxJump of them from the lowest
// such floor up; the highest is tried first.
void Level2AdMediation::BuildWindow(FloorRace race) {
    // With floors 1, 2, 5, 8, 12, a target of 4.4 and maxJump 2, three units reach the target, the
    // window becomes 5 and 8, and order starts at 1, so 8 is tried before 5.
    double target = TargetEcpm(race.maxEcpm);
    auto first = std::lower_bound(race.list.begin(), race.list.end(), target,
                                  [](const AdmobStructID& unit, double t) { return !Reaches(unit.value, t); });
    auto available = static_cast<size_t>(race.list.end() - first);
    // A negative maxJump is raised to 0 before the cast, which would otherwise turn it into a huge
    // unsigned size.
    size_t size = std::min(available, static_cast<size_t>(std::max(0, maxJump)));
    race.window.assign(first, first + static_cast<std::ptrdiff_t>(size));
    // An empty window gives -1, which LoadAdmob takes as nothing to try.
    race.order = static_cast<int>(size) - 1;
}

void Level2AdMediation::LoadAdmob(FloorRace race) {
    game::IDirectAdSdk* direct = links_.direct;
    if (!direct || !direct->IsInitialized()) return;
    // A loaded advert whose floor still reaches the current target is kept, so a new mediation
    // load does not throw it away.
    if (race.ad && direct->CanShowAd(race.ad) && Reaches(race.ecpm, TargetEcpm(race.maxEcpm))) return;
    // An order below 0 means every unit in the window has been tried. The loading flag keeps each
    // format to one request at a time.
    if (race.order < 0 || race.order >= static_cast<int>(race.window.size()) || race.isLoading) return;
    race.isLoading = true;
    // The old advert goes only once a replacement is certain to be requested; the early returns
    // above leave it in place.
    if (race.ad) direct->Destroy(race.ad);
    const AdmobStructID& unit = race.window[static_cast<size_t>(race.order)];
    // Held apart from ecpm until the load succeeds, because ecpm describes an advert that has
    // actually loaded.
    race.loadingFloor = unit.value;
    // The handle is stored in the core's own field through the reference, and RaceOf later uses it
    // to recognise this advert's notices.
    race.ad = direct->Load(race.format, unit.id, admobNotices_.get());
}

// The target is worked out from the price at this moment, so an advert loaded for an earlier race
// can gain or lose its place. When the price is 0, a percentage margin gives a target of 0 and a
// flat one leaves just the margin.
bool Level2AdMediation::DirectQualifies(FloorRace race) const {
    return race.enabled && race.ad && links_.direct && links_.direct->CanShowAd(race.ad) &&
           Reaches(race.ecpm, TargetEcpm(race.maxEcpm));
}

// Callers must have checked the link and the advert already, as neither is tested here.
// OnAdmobClosed makes the matching OnFullScreenClosed call.
void Level2AdMediation::ShowDirect(FloorRace race) {
    OnFullScreenShowStarts();
    links_.direct->Show(race.ad);
}

// --- interstitial ---

bool Level2AdMediation::IsFAReady() { return DirectQualifies(InterRace()) || Level1AdMediation::IsFAReady(); }

// The direct advert goes first when its floor reaches the target, then the mediation advert; with
// neither ready the call does nothing.
void Level2AdMediation::ShowForceAds() {
    if (DirectQualifies(InterRace())) {
        ShowDirect(InterRace());
    } else if (IsMediationInterstitialReady()) {
        // The mediation advert as a fallback: its own notices take care of what follows.
        links_.mediation->ShowAd(AdFormat::Interstitial, idFAMax);
    }
}

void Level2AdMediation::OnInterstitialDismissedEvent(const std::string& adUnitId, const game::MediationAdInfo& adInfo) {
    // The advert that set this price has been used. Clearing it before the base handler means
    // whatever that handler does sees no old price.
    maxInterEcpm = 0.0;
    Level1AdMediation::OnInterstitialDismissedEvent(adUnitId, adInfo);
}

// --- rewarded ---

// Ready when either advert can show: the button is offered for a direct advert even
// below the target, so ShowRewarded falls back to it too.
bool Level2AdMediation::IsRewardedReady() {
    bool direct = enableRewardFloor && admobRewardAd && links_.direct && links_.direct->CanShowAd(admobRewardAd);
    return Level1AdMediation::IsRewardedReady() || direct;
}

// With a target of 6 and a direct floor of 5, a ready mediation advert is shown, and the direct
// one only when mediation has none.
void Level2AdMediation::ShowRewarded() {
    FloorRace reward = RewardRace();
    if (DirectQualifies(reward)) {
        ShowDirect(reward);
    } else if (IsMediationRewardedReady()) {
        Level1AdMediation::ShowRewarded();
    } else if (enableRewardFloor && admobRewardAd && links_.direct->CanShowAd(admobRewardAd)) {
        ShowDirect(reward);
    }
}

void Level2AdMediation::OnRewardedAdDismissedEvent(const std::string& adUnitId, const game::MediationAdInfo& adInfo) {
    maxRewardEcpm = 0.0;
    Level1AdMediation::OnRewardedAdDismissedEvent(adUnitId, adInfo);
}

// --- direct SDK notices ---

void Level2AdMediation::OnAdmobLoaded(DirectAdHandle ad) {
    FloorRace inter = InterRace(), reward = RewardRace();
    FloorRace* race = RaceOf(ad, inter, reward);
    if (!race) return;
    race->isLoading = false;
    // The load notice brings no price, so the floor of the requested unit stands as the advert's
    // price.
    race->ecpm = race->loadingFloor;
}

void Level2AdMediation::OnAdmobFailedToLoad(DirectAdHandle ad) {
    FloorRace inter = InterRace(), reward = RewardRace();
    FloorRace* race = RaceOf(ad, inter, reward);
    if (!race) return;
    // Must be cleared before LoadAdmob, which returns at once while the flag is set.
    race->isLoading = false;
    // In a window of 5 and 8, a failure of 8 moves order from 1 to 0 and tries 5; a second failure
    // gives -1 and ends the walk.
    race->order -= 1;
    LoadAdmob(*race);
}

// The format picks both the event name and the position logged with it, so callers pass the
// interstitial name first.
void Level2AdMediation::LogDirectEvent(FloorRace race, const char* interEvent, const char* rewardEvent) {
    bool isInter = race.format == AdFormat::Interstitial;
    Analytics().LogAdEvent(isInter ? interEvent : rewardEvent, isInter ? LastInterstitialPos() : LastRewardedPos());
}

void Level2AdMediation::OnAdmobOpened(DirectAdHandle ad) {
    FloorRace inter = InterRace(), reward = RewardRace();
    if (FloorRace* race = RaceOf(ad, inter, reward)) LogDirectEvent(*race, "ombra_fa_show", "ombra_rw_show");
}

void Level2AdMediation::OnAdmobClicked(DirectAdHandle ad) {
    FloorRace inter = InterRace(), reward = RewardRace();
    if (FloorRace* race = RaceOf(ad, inter, reward)) LogDirectEvent(*race, "ombra_fa_click", "ombra_rw_click");
}

void Level2AdMediation::OnAdmobClosed(DirectAdHandle ad) {
    FloorRace inter = InterRace(), reward = RewardRace();
    FloorRace* race = RaceOf(ad, inter, reward);
    if (!race) return;
    LogDirectEvent(*race, "ombra_fa_finish", "ombra_rw_finish");
    OnFullScreenClosed();
    // The shown advert is spent. A floor of 0 stops LoadAdmob from keeping it whenever the target
    // is above 0.
    race->ecpm = 0.0;
    // Starts again from the highest unit, against the mediation price still on record.
    BuildWindow(*race);
    LoadAdmob(*race);
    if (isIgnoreBlockAOAfterAds) ShowMediationAppOpen();
}

void Level2AdMediation::OnAdmobFailedToShow(DirectAdHandle ad) {
    FloorRace inter = InterRace(), reward = RewardRace();
    FloorRace* race = RaceOf(ad, inter, reward);
    if (!race) return;
    LogDirectEvent(*race, "ombra_fa_failed", "ombra_rw_failed");
    // Order may have moved down during the last walk, so the window is rebuilt to start from its
    // top again.
    BuildWindow(*race);
    LoadAdmob(*race);
}

void Level2AdMediation::OnAdmobPaid(DirectAdHandle ad, const game::AdValue& value) {
    FloorRace inter = InterRace(), reward = RewardRace();
    FloorRace* race = RaceOf(ad, inter, reward);
    if (!race) return;
    bool isInter = race->format == AdFormat::Interstitial;
    // The SDK counts in millionths of a currency unit, so 12500 micros are recorded as 0.0125.
    AdRevenueRecord record{"admob_sdk",
                           "",
                           "",
                           isInter ? "INTER" : "REWARDED",
                           static_cast<double>(value.valueMicros) / 1e6,
                           value.currencyCode,
                           isInter ? "AdMob" : "Admob"};
    if (isInter) {
        // Raised before it is read below, so the logged count includes this impression.
        links_.host->SetInterstitialCount();
        Analytics().LogEventAdImpressionPos(record, LastInterstitialPos(), links_.host->GetInterstitialCount());
    } else {
        links_.host->SetRewardCount();
        Analytics().LogEventAdImpressionPos(record, LastRewardedPos(), links_.host->GetRewardCount());
    }
}

} // namespace Ombra_Library::NET
