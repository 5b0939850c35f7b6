#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "common/RecordFields.h"

namespace Ombra_Library::NET {

// The mediation SDK's key and its one unit per format.
struct MaxMediationInfor {
    std::string maxSDKKey;
    std::string idOA; // app-open
    std::string idFA; // interstitial
    std::string idRW; // rewarded
    std::string idBN; // banner

    static constexpr auto Fields() {
        using game::record::Field;
        return game::record::AuthoredFields(Field("maxSDKKey", &MaxMediationInfor::maxSDKKey),
                                            Field("idOA", &MaxMediationInfor::idOA), Field("idFA", &MaxMediationInfor::idFA),
                                            Field("idRW", &MaxMediationInfor::idRW), Field("idBN", &MaxMediationInfor::idBN));
    }
};

// One unit of the direct SDK and its floor, in currency units per thousand impressions.
struct AdmobStructID {
    std::string id;
    float value = 0.f;

    static constexpr auto Fields() {
        using game::record::Field;
        return game::record::AuthoredFields(Field("id", &AdmobStructID::id), Field("value", &AdmobStructID::value));
    }
};

// The direct SDK's floor units and how the cores race them against the mediation price.
struct AdmobInfor {
    std::vector<AdmobStructID> listInterstitialIds;
    std::vector<AdmobStructID> listRewardIds;
    bool isUseCollapFloor = false;
    std::string bannerCollapIdHi;
    std::string bannerCollapIdMe;
    std::string bannerCollapId;
    int refreshCollapTime = 0; // seconds
    bool isPercentageAddedValue = false;
    float addedValue = 0.f;
    int maxJump = 0;
    bool enableInterstitialFloor = false;
    bool enableRewardFloor = false;

    static constexpr auto Fields() {
        using game::record::Field;
        return game::record::AuthoredFields(
            Field("listInterstitialIds", &AdmobInfor::listInterstitialIds), Field("listRewardIds", &AdmobInfor::listRewardIds),
            Field("isUseCollapFloor", &AdmobInfor::isUseCollapFloor), Field("bannerCollapIdHi", &AdmobInfor::bannerCollapIdHi),
            Field("bannerCollapIdMe", &AdmobInfor::bannerCollapIdMe), Field("bannerCollapId", &AdmobInfor::bannerCollapId),
            Field("refreshCollapTime", &AdmobInfor::refreshCollapTime),
            Field("isPercentageAddedValue", &AdmobInfor::isPercentageAddedValue), Field("addedValue", &AdmobInfor::addedValue),
            Field("maxJump", &AdmobInfor::maxJump), Field("enableInterstitialFloor", &AdmobInfor::enableInterstitialFloor),
            Field("enableRewardFloor", &AdmobInfor::enableRewardFloor));
    }
};

// Native units of the high, medium and all floors.
struct NativeInfor {
    bool isEnable = false;
    float timeDestroy = 0.f; // seconds one advert stays before it is replaced
    std::string hiID;
    std::string meID;
    std::string allID;

    static constexpr auto Fields() {
        using game::record::Field;
        return game::record::AuthoredFields(Field("isEnable", &NativeInfor::isEnable),
                                            Field("timeDestroy", &NativeInfor::timeDestroy), Field("hiID", &NativeInfor::hiID),
                                            Field("meID", &NativeInfor::meID), Field("allID", &NativeInfor::allID));
    }
};

// The network configuration, the remote "dataNetwork" text.
struct NetworkInfor {
    int typeMediation = 0; // 0, 1 or 2 picks the ad core; any other value turns adverts off
    MaxMediationInfor maxInforIns;
    AdmobInfor admobInforIns;
    NativeInfor nativeInforsIns;
    NativeInfor nativeBannerInforsIns;

    static constexpr auto Fields() {
        using game::record::Field;
        return game::record::AuthoredFields(
            Field("typeMediation", &NetworkInfor::typeMediation), Field("maxInforIns", &NetworkInfor::maxInforIns),
            Field("admobInforIns", &NetworkInfor::admobInforIns), Field("nativeInforsIns", &NetworkInfor::nativeInforsIns),
            Field("nativeBannerInforsIns", &NetworkInfor::nativeBannerInforsIns));
    }
};

// The record a configuration text gives; as ParseAdsConfig (StructAdsConfig.h): a text
// that is not a JSON object gives the default record, a bad key keeps its default.
NetworkInfor ParseNetworkInfor(std::string_view text, std::string_view context = "dataNetwork");

} // namespace Ombra_Library::NET
