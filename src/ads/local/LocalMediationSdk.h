#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "ads/IMediationSdk.h"
#include "ads/local/LocalAdServiceConfig.h"
#include "ads/local/SeededDraws.h"

namespace game {

class LocalAdScheduler;
class LocalAdStage;

// A banner of the local service as the window draws it.
struct LocalBannerView {
    bool fromMediation = true;
    std::string unitId;
    BannerAnchor anchor = BannerAnchor::BottomCenter;
    bool collapsible = false;
    AdCreative creative;
};

// The local stand-in for the mediation SDK: one slot per format and unit id, filled
// after a drawn latency with a drawn chance and price; notices come from the service's
// thread. Made and owned by LocalAdService.
class LocalMediationSdk final : public IMediationSdk {
public:
    LocalMediationSdk(const LocalAdServiceConfig& config, uint64_t seed, LocalAdScheduler& scheduler, LocalAdStage& stage);

    void SetListener(IMediationSdkListener* listener) override;
    void SetSdkKey(std::string_view key) override;
    void InitializeSdk() override;
    bool IsInitialized() const override { return initialized_.load(); }

    void LoadAd(AdFormat format, std::string_view unitId) override;
    bool IsAdReady(AdFormat format, std::string_view unitId) const override;
    void ShowAd(AdFormat format, std::string_view unitId) override;

    void CreateBanner(std::string_view unitId, BannerAnchor position) override;
    void SetBannerExtraParameter(std::string_view unitId, std::string_view key, std::string_view value) override;
    void ShowBanner(std::string_view unitId) override;
    void HideBanner(std::string_view unitId) override;
    void DestroyBanner(std::string_view unitId) override;

    std::vector<LocalBannerView> VisibleBanners() const;

private:
    enum class SlotState { Empty, Loading, Ready, Showing };
    struct Slot {
        SlotState state = SlotState::Empty;
        MediationAdInfo info;
        AdCreative creative;
    };
    struct Banner {
        BannerAnchor anchor = BannerAnchor::BottomCenter;
        std::map<std::string, std::string> extras;
        uint64_t generation = 0; // a load answers only the banner it was made for
        bool loaded = false;
        bool visible = false;
        bool paid = false; // this fill's impression is counted
        MediationAdInfo info;
        AdCreative creative;
    };
    using SlotKey = std::pair<AdFormat, std::string>;

    SeededDraws NextDraws(AdFormat format, const std::string& unitId, const char* event);
    MediationAdInfo DrawFill(AdFormat format, const std::string& unitId, SeededDraws& draws, bool& filled,
                             AdCreative& creative) const;
    void FinishLoad(AdFormat format, const std::string& unitId, bool filled, MediationAdInfo info, AdCreative creative);
    void StartShow(AdFormat format, const std::string& unitId, bool displayFails, double plannedSeconds, bool plannedFull);
    void EndShow(AdFormat format, const std::string& unitId, bool watchedToEnd);
    void FinishBannerLoad(const std::string& unitId, uint64_t generation, bool filled, MediationAdInfo info, AdCreative creative);
    void PayBannerIfShownLocked(const std::string& unitId, Banner& banner);
    // Delivers a notice to the current listener, on the service's thread.
    void Notify(std::function<void(IMediationSdkListener&)> notice);
    void NotifyNow(const std::function<void(IMediationSdkListener&)>& notice);

    const LocalAdServiceConfig& config_;
    const uint64_t seed_;
    LocalAdScheduler& scheduler_;
    LocalAdStage& stage_;
    std::atomic<bool> initialized_{false};

    mutable std::mutex mutex_;
    std::string sdkKey_;
    std::map<std::string, uint64_t> drawCounts_;
    std::map<SlotKey, Slot> slots_;
    std::map<std::string, Banner, std::less<>> banners_;
    uint64_t nextGeneration_ = 1;

    std::recursive_mutex deliveryMutex_; // held while a notice runs; guards listener_
    IMediationSdkListener* listener_ = nullptr;
};

} // namespace game
