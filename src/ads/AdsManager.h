#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ads/AdsCallbackQueue.h"
#include "ads/AdsRewardFlag.h"
#include "ads/IAdsCoreHost.h"
#include "ads/NetworkInfor.h"
#include "ads/StructAdsConfig.h"
#include "common/IAdvertFront.h"
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"

namespace game {
class IDirectAdSdk;
class IMediationSdk;
} // namespace game

namespace Ombra_Library::NET {

namespace Native_custom {
class NativeBannerManager;
class NativeManager;
class NativeUIManager;
} // namespace Native_custom

class AdsCore;
class IAdsAnalytics;
class Level1AdMediation;
class Level2AdMediation;
class Level3AdMediation;
class OpenAppAdAdmob;
struct NetConfigsSO;

// The one front through which the game asks for adverts. A caller names a placement
// and hands over what happens next; the front decides from the advert configuration
// whether an advert is due and asks the active ad core to show it. It owns the two
// configuration records, the play-time clock the interstitial capping rests on, the
// stored show counters, the queue that brings the SDKs' notices onto the main thread
// and the hand-over of rewards. Its object lives for the whole run of the app; the
// three ad cores and the two native managers are components on the same object.
//
// Everything runs on the main thread except AdsEnqueueCallback and SetRewardEarned,
// which the SDKs' threads call: the first takes the queue's lock only while an
// action goes in, the second sets an atomic flag.
class AdsManager : public engine::Component, public game::IAdvertFront, public IAdsCoreHost {
public:
    // What the front is wired to, set by whoever builds it, before it starts.
    struct Links {
        game::IMediationSdk* mediation = nullptr;
        game::IDirectAdSdk* direct = nullptr;
        OpenAppAdAdmob* openAppAdmob = nullptr; // null: no direct app-open advert
        const NetConfigsSO* configs = nullptr;  // null: NetConfigsSO::Ins()
        IAdsAnalytics* analytics = nullptr;     // null: nothing is logged
        // Returns once the SDKs have delivered every notice due now (the local service
        // can tell; null for SDKs that cannot). Called before each frame's queued action,
        // so a frame sees the same notices on every run.
        std::function<void()> syncNotices;
    };

    static constexpr const char* kBreakPlacement = "ombra_break_ads";
    static constexpr const char* kInterstitialCountKey = "Interstitial count";
    static constexpr const char* kRewardCountKey = "Reward count";
    static constexpr const char* kLastVersionKey = "LastVersion";
    static constexpr float kPlayTimeStep = 0.5f; // real seconds per tick of the play-time clock

    AdsManager();
    ~AdsManager() override;

    // The instance, or null before it is created (and in tests that make none).
    static AdsManager* Ins() { return instance_.get(); }

    // Finds its cores and native managers on its object and hands them the links.
    void Connect(const Links& links);

    // --- configuration: the remote configuration calls these, network text first ---
    static void InitDataNetwork(std::string_view dataNetworkJson);
    static void InitAdsConfig(std::string_view adsConfigJson);
    // Chooses and starts the ad core, once per app start, after InitAdsConfig.
    static void InitMediation();
    // The final texts of both: InitDataNetwork, InitAdsConfig, InitMediation, and the
    // break countdown started.
    static void ApplyConfiguration(std::string_view dataNetworkJson, std::string_view adsConfigJson);
    // The start without a remote configuration: the stored copies of "dataNetwork" and
    // "ads_config" when there are any, else the built-in texts.
    static void InitFromStoredConfiguration();
    // The adverts start once the remote configuration is final (at once if it already
    // is); with no remote configuration in this run, from InitFromStoredConfiguration.
    static void StartWhenConfigured();

    // --- requests (game::IAdvertFront) ---
    void ShowInterstitial(std::string_view pos, std::function<void()> actionDone) override;
    void ShowRewardVideo(std::string_view pos, std::function<void()> actionDone) override;
    bool IsRewardedReady() const override;
    void ShowNormalNative(engine::GameObject* ui) override;
    void FinishNormalNative() override;

    // Whether ShowInterstitial(pos) would pass the rules now.
    bool IsCanShowInterstitial(std::string_view pos) const;
    void ShowBanner();
    void HideBanner();
    bool IsActiveCollapBanner() const;
    void SetActiveCollapBanner(bool collapsible);
    bool IsOpenAppReady() const;
    void ShowBannerNative(engine::GameObject* ui);
    void FinishBannerNative();

    // --- what the cores ask (IAdsCoreHost) ---
    void AdsEnqueueCallback(std::function<void()> action) override; // any thread
    void SetRewardEarned() override;                                // any thread
    float PlayTime() const override { return playTime; }
    void SetLastTime(float time) override { lastTime = time; }
    int GetInterstitialCount() const override;
    void SetInterstitialCount() override;
    int GetRewardCount() const override;
    void SetRewardCount() override;
    std::string_view LastInterstitialPos() const override { return lastInterstitialPos_; }
    std::string_view LastRewardedPos() const override { return lastRewardedPos_; }
    void RestartBreakCountdown() override;
    const StructAdsConfig& AdsConfig() const override { return adsConfig; }
    IAdsAnalytics& Analytics() override;

    bool isMediationStarted() const { return mediationStarted_; }
    size_t queuedCallbacks() const { return AdsThreadCallback.Count(); }

    // --- state ---
    Level1AdMediation* MaxMediationIns = nullptr;
    Level2AdMediation* MaxVsAdmobFloorIns = nullptr;
    Level3AdMediation* MaxVsAdmobFloorVsCollapIns = nullptr;
    AdsCore* adsCoreIns = nullptr; // the chosen core; null: every request quietly does nothing
    Native_custom::NativeManager* NativeNormalManagerIns = nullptr;
    Native_custom::NativeBannerManager* NativeBannerManagerIns = nullptr;
    StructAdsConfig adsConfig;
    NetworkInfor netInfor;
    float lastTime = 0.f;           // play time at which the last full-screen advert closed
    AdsRewardFlag isGetReward;      // raised from an SDK thread, taken by the next frame
    std::function<void()> rwAction; // the pending reward
    std::string lastVersion;
    float playTime = 0.f; // real seconds in the foreground since the start
    bool firstTimeOpenApp = true;
    AdsCallbackQueue AdsThreadCallback;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    // The interval rules of an interstitial request; the break placement skips them.
    bool PassesPlacementRules(std::string_view pos) const;
    Native_custom::NativeUIManager* LayoutOf(engine::GameObject* ui) const;
    bool NativesOn() const;
    engine::Co IEPlayTime();
    engine::Co IECheckUpdate();

    static inline engine::Ref<AdsManager> instance_;
    Links links_;
    std::string lastInterstitialPos_;
    std::string lastRewardedPos_;
    bool mediationStarted_ = false;
    int configuredToken_ = 0; // the wait for the remote configuration; 0: none
    bool isDuplicate_ = false;
    bool installed_ = false; // the game's advert front
};

} // namespace Ombra_Library::NET
