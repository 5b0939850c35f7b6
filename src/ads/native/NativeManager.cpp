/*
 * Loads one native advert at a time, draws it into a layout and replaces it on a timer. The SDK's
 * notices go through relay_ to OnLoaded, OnFailed and OnPaid, and the first two act only on the
 * handle in loading_. A loaded advert raises ableAdsButNotShow; ShowNative draws it on request,
 * and Update draws its successors while isShowing holds. An advert has to be destroyed before the
 * next can load, since Request does nothing while one is held.
 */
#include "ads/native/NativeManager.h"

#include "ads/IAdsAnalytics.h"
#include "ads/IAdsCoreHost.h"
#include "ads/IDirectAdSdk.h"
#include "ads/NetworkInfor.h"
#include "ads/native/NativeUIManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"

namespace Ombra_Library::NET::Native_custom {

using game::AdFormat;
using game::DirectAdHandle;

// The direct SDK's listener for the native adverts: on the SDK's thread it only posts
// each notice to the main thread.
class NativeManager::Notices final : public game::IDirectAdListener {
public:
    explicit Notices(NativeManager& owner) : owner_(owner) {}

    void OnAdLoaded(DirectAdHandle ad, AdFormat) override {
        Post([ad](NativeManager& m) { m.OnLoaded(ad); });
    }
    void OnAdFailedToLoad(DirectAdHandle ad, AdFormat, const game::AdErrorInfo&) override {
        Post([ad](NativeManager& m) { m.OnFailed(ad); });
    }
    void OnAdPaid(DirectAdHandle ad, AdFormat, const game::AdValue& value) override {
        Post([ad, value](NativeManager& m) { m.OnPaid(ad, value); });
    }
    void OnAdClicked(DirectAdHandle, AdFormat) override {}
    void OnAdOpened(DirectAdHandle, AdFormat) override {}
    void OnAdClosed(DirectAdHandle, AdFormat) override {}
    void OnAdFailedToShow(DirectAdHandle, AdFormat, const game::AdErrorInfo&) override {}
    void OnUserEarnedReward(DirectAdHandle, const game::AdReward&) override {}

private:
    template <class Handler>
    void Post(Handler handler) {
        owner_.relay_.PostTo(owner_, std::move(handler));
    }
    NativeManager& owner_;
};

NativeManager::NativeManager() : notices_(std::make_unique<Notices>(*this)) {}

// Defined here because unique_ptr needs the complete Notices type to delete it.
NativeManager::~NativeManager() = default;

void NativeManager::Connect(IAdsCoreHost* host, game::IDirectAdSdk* direct) {
    host_ = host;
    direct_ = direct;
    relay_.SetHost(host);
}

void NativeManager::OnDestroy() {
    relay_.Close();
    UnregisterWidgets();
    if (!direct_) return;
    // The SDK was given a raw pointer to notices_ with each load, so it has to let go of it before
    // this object frees it.
    direct_->CancelNotices(notices_.get());
    if (_nativeAd) direct_->Destroy(_nativeAd->handle);
    if (loading_) direct_->Destroy(loading_);
    _nativeAd.reset();
    loading_ = 0;
}

// --- set-up and loading ---

void NativeManager::Init(const NativeInfor& infor) {
    hiId = infor.hiID;
    meId = infor.meID;
    allId = infor.allID;
    timeDestroy = infor.timeDestroy;
    isEnableAd = infor.isEnable;
    if (!isEnableAd) return;
    ResetState();
    _isLoadingAgainWhenFail = false;
    _isLoadingNativeAds = false;
    StartCoroutine(IERequestWhenReady());
}

// A load before the direct SDK has started could only fail, floor after floor, and
// then wait half a minute.
engine::Co NativeManager::IERequestWhenReady() {
    // Without a direct SDK the wait ends at once and Request returns without loading.
    co_await engine::WaitUntil{[this] { return !direct_ || direct_->IsInitialized(); }};
    Request();
}

std::string NativeManager::UnitIdByLevel() const {
    switch (_currentRequestOrder) {
    case 0: return hiId;
    case 1: return meId;
    case 2: return allId;
    default: return {};
    }
}

void NativeManager::Request() {
    // These checks keep the manager to one advert held or one load under way, so callers may ask
    // as often as they like.
    if (_nativeAd || _isLoadingNativeAds || !direct_) return;
    _isLoadingNativeAds = true;
    _currentId = UnitIdByLevel();
    loading_ = direct_->Load(AdFormat::Native, _currentId, notices_.get());
}

bool NativeManager::CheckNative() {
    if (_nativeAd) return true;
    if (isEnableAd) Request();
    return false;
}

void NativeManager::OnLoaded(DirectAdHandle ad) {
    // A notice for a load that is no longer the current one is dropped.
    if (ad != loading_) return;
    std::optional<game::AdCreative> parts = direct_->NativeContent(ad);
    if (!parts) {
        // An advert without readable content counts as a failed floor. loading_ still holds its
        // handle here, so OnFailed accepts it and destroys it.
        OnFailed(ad);
        return;
    }
    loading_ = 0;
    _isLoadingNativeAds = false;
    // The next load starts from the high floor again, whichever floor filled this one.
    _currentRequestOrder = 0;
    _nativeAd = NativeAd{ad, std::move(*parts)};
    ableAdsButNotShow = true;
}

void NativeManager::OnFailed(DirectAdHandle ad) {
    if (ad != loading_) return;
    direct_->Destroy(ad);
    loading_ = 0;
    _isLoadingNativeAds = false;
    // A load asked for during the wait, by CheckNative for example, does not walk down the floors
    // when it fails; the running timer brings the next try.
    if (_isLoadingAgainWhenFail) return;
    // With three levels, a failure at 0 requests meId and one at 1 requests allId; a failure at 2
    // makes the order 3 and ends the walk.
    if (++_currentRequestOrder < kLevels) {
        Request();
        return;
    }
    // Reset before LoadFailAllNA, so an override sees nothing showing and no advert waiting, and
    // the retry starts at the high floor.
    ResetState();
    _isLoadingAgainWhenFail = true;
    LoadFailAllNA();
}

void NativeManager::OnPaid(DirectAdHandle ad, const game::AdValue& value) {
    if (!_nativeAd || ad != _nativeAd->handle || !host_) return;
    // The value comes in millionths of the currency unit: 2500 micros are logged as 0.0025.
    host_->Analytics().LogEventAdImpression(AdRevenueRecord{
        "admob_sdk", "", "", "NATIVE", static_cast<double>(value.valueMicros) / 1e6, value.currencyCode, "AdMob"});
}

// Clears the show and timer state only; the held advert and a load under way are left alone.
void NativeManager::ResetState() {
    isShowing = false;
    refreshTimer = 0.f;
    enableRefreshTimer = false;
    _reloadTimer = 0.f;
    _currentRequestOrder = 0;
    _currentId = allId;
    ableAdsButNotShow = false;
}

// --- each frame ---

void NativeManager::Update() {
    if (!isEnableAd) return;
    // Runs ahead of the isShowing check, because the retry is due even when no layout is on show.
    if (_isLoadingAgainWhenFail) {
        _reloadTimer += engine::Time::deltaTime();
        if (_reloadTimer >= kReloadSeconds) {
            _isLoadingAgainWhenFail = false;
            _reloadTimer = 0.f;
            Request();
        }
    }
    if (!isShowing) return;
    if (enableRefreshTimer) {
        refreshTimer -= engine::Time::deltaTime();
        if (refreshTimer <= 0.f) {
            enableRefreshTimer = false;
            // isShowing and the layout are kept, so the successor is drawn in the same place once
            // it loads. With a timeDestroy of 20 s and a load of 2 s, adverts change about every
            // 22 s.
            DestroyAd();
            Request();
        }
    }
    if (ableAdsButNotShow) {
        ableAdsButNotShow = false;
        StartRefreshTimer();
        DisplayNativeOnScreen();
    }
}

// A time of 0 or less keeps the advert until the layout is finished with, rather than
// replacing it every frame.
void NativeManager::StartRefreshTimer() {
    refreshTimer = timeDestroy;
    enableRefreshTimer = timeDestroy > 0.f;
}

// --- showing ---

void NativeManager::ShowNative(NativeUIManager* ui) {
    if (!isEnableAd) return;
    if (!_nativeAd) {
        // The layout stays as it is; an advert that loads later is kept for the next one.
        Request();
        return;
    }
    _currentNativeUI = engine::Ref<NativeUIManager>(ui);
    isShowing = true;
    // Lowered before drawing, or the next Update would draw the same advert again and count a
    // second impression.
    ableAdsButNotShow = false;
    StartRefreshTimer();
    DisplayNativeOnScreen();
}

void NativeManager::DisplayNativeOnScreen() {
    NativeUIManager* layout = _currentNativeUI.get();
    if (!layout) return;
    // Old registrations go before the layout is drawn again. A widget registered twice would
    // record each tap twice and would save the raycast flag already forced to true as its original
    // one.
    UnregisterWidgets();
    layout->Display(_nativeAd ? &*_nativeAd : nullptr, *this);
    if (_nativeAd && direct_) {
        direct_->RecordImpression(_nativeAd->handle);
        ++impressions_;
    }
}

void NativeManager::FinishNative() {
    if (!isShowing) return;
    ResetState();
    // The advert goes before Request, which would otherwise refuse to load, and while the layout
    // is still referenced, so that it can be set back to its default.
    DestroyAd();
    Request();
    if (NativeUIManager* layout = _currentNativeUI.get()) layout->gameObject().SetActive(false);
    _currentNativeUI.reset();
}

void NativeManager::DestroyAd() {
    UnregisterWidgets();
    if (NativeUIManager* layout = _currentNativeUI.get()) layout->SetDefaultWhenDestroy();
    if (_nativeAd && direct_) direct_->Destroy(_nativeAd->handle);
    _nativeAd.reset();
}

// --- taps ---

void NativeManager::RegisterWidget(engine::GameObject& widget) {
    Registered r;
    auto* trigger = widget.GetComponent<engine::ui::EventTrigger>();
    if (!trigger) trigger = &widget.AddComponent<engine::ui::EventTrigger>();
    r.trigger = engine::Ref<engine::ui::EventTrigger>(trigger);
    // The advert is looked up at the moment of the tap, so a tap between two adverts records
    // nothing, and the Ref covers a manager that is already gone.
    r.listener = trigger->EntryFor(engine::ui::EventTriggerType::PointerClick)
                     .callback.AddListener([self = engine::Ref<NativeManager>(this)](engine::ui::PointerEventData&) {
                         NativeManager* manager = self.get();
                         if (manager && manager->_nativeAd && manager->direct_)
                             manager->direct_->RecordClick(manager->_nativeAd->handle);
                     });
    // A caption is drawn but takes no touches until it shows the advert.
    if (auto* graphic = widget.GetComponent<engine::ui::Graphic>()) {
        r.graphic = engine::Ref<engine::ui::Graphic>(graphic);
        r.wasRaycastTarget = graphic->raycastTarget;
        graphic->raycastTarget = true;
    }
    registered_.push_back(std::move(r));
}

// Removes the tap listeners and gives each graphic its earlier raycast setting; widgets destroyed
// in the meantime are skipped through their empty Refs.
void NativeManager::UnregisterWidgets() {
    for (Registered& r : registered_) {
        if (engine::ui::EventTrigger* trigger = r.trigger.get())
            trigger->EntryFor(engine::ui::EventTriggerType::PointerClick).callback.RemoveListener(r.listener);
        if (engine::ui::Graphic* graphic = r.graphic.get()) graphic->raycastTarget = r.wasRaycastTarget;
    }
    registered_.clear();
}

} // namespace Ombra_Library::NET::Native_custom
