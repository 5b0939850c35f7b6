#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Ombra_Library::NET {

// The mediation SDK's key and its one unit per format.
struct MaxMediationInfor {
    std::string maxSDKKey;
    std::string idOA;  // app-open
    std::string idFA;  // interstitial
    std::string idRW;  // rewarded
    std::string idBN;  // banner
};

// One unit of the direct SDK and its floor, in currency units per thousand impressions.
struct AdmobStructID {
    std::string id;
    float value = 0.f;
};

// The direct SDK's floor units and how the cores race them against the mediation price.
struct AdmobInfor {
    std::vector<AdmobStructID> listInterstitialIds;
    std::vector<AdmobStructID> listRewardIds;
    bool isUseCollapFloor = false;
    std::string bannerCollapIdHi;
    std::string bannerCollapIdMe;
    std::string bannerCollapId;
    int refreshCollapTime = 0;  // seconds
    bool isPercentageAddedValue = false;
    float addedValue = 0.f;
    int maxJump = 0;
    bool enableInterstitialFloor = false;
    bool enableRewardFloor = false;
};

// Native units of the high, medium and all floors.
struct NativeInfor {
    bool isEnable = false;
    float timeDestroy = 0.f;  // seconds one advert stays before it is replaced
    std::string hiID;
    std::string meID;
    std::string allID;
};

// The network configuration, the remote "dataNetwork" text.
struct NetworkInfor {
    int typeMediation = 0;  // 0, 1 or 2 picks the ad core; any other value turns adverts off
    MaxMediationInfor maxInforIns;
    AdmobInfor admobInforIns;
    NativeInfor nativeInforsIns;
    NativeInfor nativeBannerInforsIns;
};

// The record a configuration text gives; as ParseAdsConfig (StructAdsConfig.h): a text
// that is not a JSON object gives the default record, a bad key keeps its default.
NetworkInfor ParseNetworkInfor(std::string_view text, std::string_view context = "dataNetwork");

} // namespace Ombra_Library::NET
