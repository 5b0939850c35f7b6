#pragma once
#include <memory>
#include <vector>

#include "ads/Level1AdMediation.h"
#include "ads/NetworkInfor.h"

namespace game {
class IDirectAdListener;
}

namespace Ombra_Library::NET {

// Core 2: interstitial and rewarded adverts also come from the direct SDK's floor
// units, whenever one of them beats the price the mediation SDK's advert pays. Each
// time the mediation SDK loads, the direct SDK is asked, from the highest floor down,
// for the few units whose floors are at or above that price plus a margin.
class Level2AdMediation : public Level1AdMediation {
public:
    Level2AdMediation();
    ~Level2AdMediation() override;

    void Init(const NetworkInfor& netStats) override;
    void ShowForceAds() override;
    bool IsFAReady() override;
    void ShowRewarded() override;
    bool IsRewardedReady() override;

    // The price a direct advert must reach to beat a mediation advert of `mediationEcpm`.
    double TargetEcpm(double mediationEcpm) const;

    std::vector<AdmobStructID> listInterstitialIds; // sorted ascending by value
    std::vector<AdmobStructID> listRewardIds;
    bool isPercentageAddedValue = false;
    float addedValue = 0.f;
    int maxJump = 0;
    double deltaEcpm = 0.0; // the margin of the latest race
    bool enableInterFloor = false;
    bool enableRewardFloor = false;

    double maxInterEcpm = 0.0; // the mediation advert's price; 0 while there is none
    game::DirectAdHandle admobInterAd = 0;
    std::vector<AdmobStructID> admobInterListIds; // the window of units in the race
    int admobInterOrder = -1;                     // the one being tried; the window is walked downwards
    double admobInterEcpm = 0.0;                  // the loaded direct advert's floor
    bool admobInterIsLoading = false;

    double maxRewardEcpm = 0.0;
    game::DirectAdHandle admobRewardAd = 0;
    std::vector<AdmobStructID> admobReward_ListIds;
    int admobRewardOrder = -1;
    double admobRewardEcpm = 0.0;
    bool admobRewardIsLoading = false;

protected:
    void OnDestroy() override;
    void OnInterstitialLoadedEvent(const std::string& adUnitId, const game::MediationAdInfo& adInfo) override;
    void OnInterstitialDismissedEvent(const std::string& adUnitId, const game::MediationAdInfo& adInfo) override;
    void OnRewardedLoadedEvent(const std::string& adUnitId, const game::MediationAdInfo& adInfo) override;
    void OnRewardedAdDismissedEvent(const std::string& adUnitId, const game::MediationAdInfo& adInfo) override;

    // Direct SDK notices, on the main thread. Core 2 handles its two full-screen adverts;
    // a later core may take other handles first.
    virtual void OnAdmobLoaded(game::DirectAdHandle ad);
    virtual void OnAdmobFailedToLoad(game::DirectAdHandle ad);
    virtual void OnAdmobPaid(game::DirectAdHandle ad, const game::AdValue& value);
    virtual void OnAdmobClicked(game::DirectAdHandle ad);
    virtual void OnAdmobOpened(game::DirectAdHandle ad);
    virtual void OnAdmobClosed(game::DirectAdHandle ad);
    virtual void OnAdmobFailedToShow(game::DirectAdHandle ad);

    game::IDirectAdListener* DirectNotices() const;

private:
    class AdmobNotices;
    // One format's side of the race, seen through the fields above.
    struct FloorRace {
        game::AdFormat format;
        const bool& enabled;
        const std::vector<AdmobStructID>& list;
        double& maxEcpm;
        game::DirectAdHandle& ad;
        std::vector<AdmobStructID>& window;
        int& order;
        double& ecpm;
        bool& isLoading;
        double& loadingFloor;
    };
    FloorRace InterRace();
    FloorRace RewardRace();
    FloorRace* RaceOf(game::DirectAdHandle ad, FloorRace& inter, FloorRace& reward);

    void OnMediationLoaded(FloorRace race, double revenue);
    void BuildWindow(FloorRace race);
    void LoadAdmob(FloorRace race);
    bool DirectQualifies(FloorRace race) const;
    void ShowDirect(FloorRace race);
    void LogDirectEvent(FloorRace race, const char* interEvent, const char* rewardEvent);

    std::unique_ptr<AdmobNotices> admobNotices_;
    double interLoadingFloor_ = 0.0; // the floor of the unit being loaded
    double rewardLoadingFloor_ = 0.0;
};

} // namespace Ombra_Library::NET
