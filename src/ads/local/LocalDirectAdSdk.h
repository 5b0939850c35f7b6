#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "ads/IDirectAdSdk.h"
#include "ads/local/LocalAdServiceConfig.h"
#include "ads/local/LocalMediationSdk.h"
#include "ads/local/SeededDraws.h"

namespace game {

class LocalAdScheduler;
class LocalAdStage;

// The local stand-in for the direct SDK: every unit id has a floor (from the service's
// configuration); a request draws the best bid it sees and fills only when that bid is
// at least the floor. Notices come from the service's thread. Made and owned by
// LocalAdService.
class LocalDirectAdSdk final : public IDirectAdSdk {
public:
    LocalDirectAdSdk(const LocalAdServiceConfig& config, uint64_t seed, LocalAdScheduler& scheduler, LocalAdStage& stage);

    void Initialize(IDirectInitListener* listener) override;
    bool IsInitialized() const override { return initialized_.load(); }

    DirectAdHandle Load(AdFormat format, std::string_view unitId, IDirectAdListener* listener) override;
    bool CanShowAd(DirectAdHandle ad) const override;
    void Show(DirectAdHandle ad) override;
    void Destroy(DirectAdHandle ad) override;

    std::optional<AdCreative> NativeContent(DirectAdHandle ad) const override;
    void RecordImpression(DirectAdHandle ad) override;
    void RecordClick(DirectAdHandle ad) override;

    DirectAdHandle CreateBannerView(std::string_view unitId, IDirectAdListener* listener) override;
    void LoadBanner(DirectAdHandle view, const AdRequestExtras& extras) override;
    void ShowBanner(DirectAdHandle view) override;
    void HideBanner(DirectAdHandle view) override;

    void CancelNotices(const void* listener) override;

    std::vector<LocalBannerView> VisibleBanners() const;

private:
    enum class AdState { Loading, Loaded, Failed, Showing, Spent, BannerIdle };
    struct Ad {
        AdFormat format = AdFormat::Interstitial;
        std::string unitId;
        IDirectAdListener* listener = nullptr;
        AdState state = AdState::Loading;
        uint64_t generation = 0; // a banner view's load answers only the latest request
        AdValue value;
        AdCreative creative;
        bool visible = true; // banner views
        bool collapsible = false;
        bool paid = false; // this fill's impression is counted
    };
    struct Fill {
        bool filled = false;
        AdErrorInfo error;
        double latency = 0.0;
        AdValue value;
        AdCreative creative;
    };

    Fill DrawFillLocked(AdFormat format, const std::string& unitId);
    void FinishLoad(DirectAdHandle handle, uint64_t generation, const Fill& fill);
    void StartShow(DirectAdHandle handle, bool displayFails, double plannedSeconds, bool plannedFull);
    void EndShow(DirectAdHandle handle, bool watchedToEnd);
    void PayIfShownLocked(DirectAdHandle handle, Ad& ad);
    // Delivers a notice to the advert's listener, unless it was destroyed or cancelled.
    void Notify(DirectAdHandle handle, std::function<void(IDirectAdListener&)> notice);
    void NotifyNow(DirectAdHandle handle, const std::function<void(IDirectAdListener&)>& notice);

    const LocalAdServiceConfig& config_;
    const uint64_t seed_;
    LocalAdScheduler& scheduler_;
    LocalAdStage& stage_;
    std::atomic<bool> initialized_{false};

    std::recursive_mutex deliveryMutex_; // held while a notice runs; taken before mutex_
    mutable std::mutex mutex_;
    std::map<std::string, uint64_t> drawCounts_;
    std::map<DirectAdHandle, Ad> ads_;
    std::vector<IDirectInitListener*> initListeners_;
    bool initStarted_ = false;
    DirectAdHandle nextHandle_ = 1;
};

} // namespace game
