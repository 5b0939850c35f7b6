/*
 * Adds a banner from the direct SDK to core 2's full-screen race. Init copies the banner settings
 * and, when the banner shows by itself, starts a coroutine that requests it once the SDK is ready.
 * A failed load steps down through the floors, and Update drives both the wait after the last
 * failure and the regular refresh. Banner and full-screen notices share one listener, so the
 * notice overrides keep those whose handle is bannerView and pass the rest to core 2.
 */
#include "ads/Level3AdMediation.h"

#include <cstdio>

#include "ads/IAdsAnalytics.h"
#include "ads/IDirectAdSdk.h"
#include "ads/NetConfigsSO.h"
#include "ads/StructAdsConfig.h"
#include "engine/Time.h"

namespace Ombra_Library::NET {

using game::DirectAdHandle;

namespace {
constexpr int kFloorLevels = 3; // high, medium, all
}

void Level3AdMediation::Init(const NetworkInfor& netStats) {
    // Cleared ahead of the base Init, so whatever that call does already finds the flag off.
    useMediationBanner_ = false;
    Level2AdMediation::Init(netStats);
    const AdmobInfor& admob = netStats.admobInforIns;
    isUseCollapFloor = admob.isUseCollapFloor;
    bannerIdHi = admob.bannerCollapIdHi;
    bannerIdMe = admob.bannerCollapIdMe;
    bannerIdAll = admob.bannerCollapId;
    refreshTime = admob.refreshCollapTime;
    const BannerInfor& banner = AdsConfig().banner;
    if (banner.isShow && banner.isAutoShow && !nativeBannerEnabled_) {
        // Set before the coroutine starts, because RequestBanner reads it when it builds the
        // request.
        IsCollapBanner = Configs().isUseCollapByDefault;
        StartCoroutine(IERequestWhenDirectReady());
    }
}

engine::Co Level3AdMediation::IERequestWhenDirectReady() {
    // A missing link counts as not ready, so the wait goes on until the link exists and reports
    // that it is initialized.
    co_await engine::WaitUntil{[this] { return links_.direct && links_.direct->IsInitialized(); }};
    RequestBanner();
}

void Level3AdMediation::OnDestroy() {
    if (links_.direct && bannerView) links_.direct->Destroy(bannerView);
    bannerView = 0;
    Level2AdMediation::OnDestroy();
}

// A level outside 0 to 2 gives an empty id when floors are in use; without floors the level is
// ignored.
std::string Level3AdMediation::UnitIdByLevel() const {
    if (!isUseCollapFloor) return bannerIdAll;
    switch (currentRequestOrder) {
    case 0: return bannerIdHi;
    case 1: return bannerIdMe;
    case 2: return bannerIdAll;
    default: return {};
    }
}

void Level3AdMediation::RequestBanner() {
    if (!AdsConfig().banner.isShow || !links_.direct) return;
    // Ends the retry wait, or Update would request another banner on the next frame.
    isWaitingReloadAd = false;
    // The old view is released before its handle is overwritten below. Its late notices then no
    // longer match bannerView.
    if (bannerView) links_.direct->Destroy(bannerView);
    currentId = UnitIdByLevel();
    game::AdRequestExtras extras;
    if (IsCollapBanner) {
        extras["collapsible"] = "bottom";
        extras["collapsible_request_id"] = NewRequestId();
    }
    // The listener is the one core 2 uses, so the new handle is what tells banner notices apart.
    bannerView = links_.direct->CreateBannerView(currentId, DirectNotices());
    links_.direct->LoadBanner(bannerView, extras);
}

// A version-4 GUID as text: it only has to differ from request to request.
std::string Level3AdMediation::NewRequestId() {
    uint64_t high = requestIds_(), low = requestIds_();
    // Clears the lowest four bits of the third group's top digit and sets them to 4, the version
    // number.
    high = (high & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
    // Sets the top two bits to binary 10, the GUID variant, so the fourth group starts with 8, 9,
    // a or b.
    low = (low & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
    // Room for 32 hex digits, 4 hyphens and the closing null.
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(high >> 32),
                  static_cast<unsigned>((high >> 16) & 0xFFFF), static_cast<unsigned>(high & 0xFFFF),
                  static_cast<unsigned>(low >> 48), static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFull));
    return text;
}

void Level3AdMediation::WaitToReload() {
    isWaitingReloadAd = true;
    reloadTimer = 0.f;
}

void Level3AdMediation::OnAdmobLoaded(DirectAdHandle ad) {
    // Zero is tested too, because bannerView is 0 while there is no banner and would match an
    // empty handle.
    if (ad != bannerView || ad == 0) {
        Level2AdMediation::OnAdmobLoaded(ad);
        return;
    }
    isBannerShow = true;
    bannerRetryAttempt = 0;
    // Whichever floor filled the banner, the next request starts from the highest again.
    currentRequestOrder = 0;
}

void Level3AdMediation::OnAdmobFailedToLoad(DirectAdHandle ad) {
    if (ad != bannerView || ad == 0) {
        Level2AdMediation::OnAdmobFailedToLoad(ad);
        return;
    }
    // Without floors there is no lower unit to try, so the same one is asked for again after the
    // wait.
    if (!isUseCollapFloor) {
        WaitToReload();
        return;
    }
    isBannerShow = false;
    // With floors, failures at levels 0 and 1 request levels 1 and 2 at once. A failure at level 2
    // gives 3, which resets the level to 0 and starts the wait.
    currentRequestOrder += 1;
    if (currentRequestOrder < kFloorLevels) {
        RequestBanner(); // the next lower floor, at once
    } else {
        currentRequestOrder = 0;
        WaitToReload();
    }
}

void Level3AdMediation::OnAdmobPaid(DirectAdHandle ad, const game::AdValue& value) {
    if (ad != bannerView || ad == 0) {
        Level2AdMediation::OnAdmobPaid(ad, value);
        return;
    }
    Analytics().LogEventAdImpression(AdRevenueRecord{"admob_sdk", "", "", "BANNER", static_cast<double>(value.valueMicros) / 1e6,
                                                     value.currencyCode, "AdMob"});
}

void Level3AdMediation::Update() {
    Level2AdMediation::Update();
    // Unscaled time keeps both timers running while the game's time scale is 0.
    float dt = engine::Time::unscaledDeltaTime();
    if (isWaitingReloadAd) {
        reloadTimer += dt;
        if (reloadTimer >= kReloadSeconds) RequestBanner();
    }
    // The refresh timer stands still while the banner is hidden and goes on from the same value
    // when it shows again.
    if (!isBannerShow || refreshTime <= 0) return;
    timer += dt;
    if (timer > static_cast<float>(refreshTime)) {
        // A refresh starts from the top floor and replaces any pending retry.
        currentRequestOrder = 0;
        currentId = bannerIdHi;
        isWaitingReloadAd = false;
        RequestBanner();
        timer = 0.f;
    }
}

// With no view yet, this only requests one; isBannerShow is then set by the load notice.
void Level3AdMediation::ShowBanner() {
    if (!links_.direct) return;
    if (!bannerView) {
        RequestBanner();
        return;
    }
    isBannerShow = true;
    links_.direct->ShowBanner(bannerView);
}

// The view is kept, so ShowBanner can bring it back without a new request.
void Level3AdMediation::HiddenBanner() {
    isBannerShow = false;
    if (links_.direct && bannerView) links_.direct->HideBanner(bannerView);
}

void Level3AdMediation::DestroyBanner() {
    isBannerShow = false;
    if (links_.direct && bannerView) links_.direct->Destroy(bannerView);
    // A zero handle makes the next ShowBanner request a new banner.
    bannerView = 0;
}

} // namespace Ombra_Library::NET
