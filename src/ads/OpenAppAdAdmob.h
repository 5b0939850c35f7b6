#pragma once
#include <memory>

#include "ads/AdSdkTypes.h"
#include "ads/AdsNoticeRelay.h"
#include "engine/SingleComponent.h"

namespace game {
class IDirectAdSdk;
}

namespace Ombra_Library::NET {

class IAdsCoreHost;
struct NetConfigsSO;

// The direct SDK's app-open advert: it starts the direct SDK with the scene, shows
// its advert once at a cold start (not on the very first launch when the asset says
// so), and stands in for the mediation app-open advert when the cores ask. The game
// stands still while it is up.
class OpenAppAdAdmob : public engine::SingleComponent<OpenAppAdAdmob> {
public:
    OpenAppAdAdmob();
    ~OpenAppAdAdmob() override;

    // The one instance, or null when there is none.
    static OpenAppAdAdmob* Ins() { return IsDestroyed() ? nullptr : &Instance(); }

    // Set before the object starts; `configs` null means NetConfigsSO::Ins().
    void Connect(IAdsCoreHost* host, game::IDirectAdSdk* direct, const NetConfigsSO* configs = nullptr);

    // A loaded advert that can show now.
    bool IsAdAvailable() const;
    void ShowAppOpenAd();

    bool isInitAdmobComplete = false;
    bool isShowFirstTime = false;     // an advert has loaded since the start
    bool isOpenAdsJustOpened = false; // shown in the last moments: no other app-open advert
    bool isOpenAdsClose = false;
    float waitAdTimer = 0.f;
    int retryAttempt = 0; // never reset: the waits only grow
    game::DirectAdHandle appOpenAd = 0;

    // How long after it closes no app-open advert may follow, in game time.
    static constexpr float kJustOpenedSeconds = 5.f;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    class Notices;
    const NetConfigsSO& Configs() const;
    engine::Co IEStart();
    engine::Co IERetry(float seconds);
    engine::Co IERestoreTimeScale(float timeScale);
    engine::Co IEClearJustOpened();
    void LoadAd();
    void OnInitialised();
    void OnAdLoaded(game::DirectAdHandle ad);
    void OnAdFailedToLoad(game::DirectAdHandle ad);
    void OnAdPaid(game::DirectAdHandle ad, const game::AdValue& value);
    void OnAdClosed(game::DirectAdHandle ad);
    void OnAdFailedToShow(game::DirectAdHandle ad);

    IAdsCoreHost* host_ = nullptr;
    game::IDirectAdSdk* direct_ = nullptr;
    const NetConfigsSO* configs_ = nullptr;
    AdsNoticeRelay relay_;
    std::unique_ptr<Notices> notices_;
    bool isDuplicate_ = false;
};

} // namespace Ombra_Library::NET
