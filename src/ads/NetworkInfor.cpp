#include "ads/NetworkInfor.h"

#include "ads/AdsRecordJson.h"

namespace Ombra_Library::NET {

namespace {
using namespace adsjson;

void ReadMax(const nlohmann::json& j, MaxMediationInfor& v) {
    Read(j, "maxSDKKey", v.maxSDKKey);
    Read(j, "idOA", v.idOA);
    Read(j, "idFA", v.idFA);
    Read(j, "idRW", v.idRW);
    Read(j, "idBN", v.idBN);
}

void ReadUnit(const nlohmann::json& j, AdmobStructID& v) {
    Read(j, "id", v.id);
    Read(j, "value", v.value);
}

void ReadAdmob(const nlohmann::json& j, AdmobInfor& v) {
    ReadList(j, "listInterstitialIds", v.listInterstitialIds, ReadUnit);
    ReadList(j, "listRewardIds", v.listRewardIds, ReadUnit);
    Read(j, "isUseCollapFloor", v.isUseCollapFloor);
    Read(j, "bannerCollapIdHi", v.bannerCollapIdHi);
    Read(j, "bannerCollapIdMe", v.bannerCollapIdMe);
    Read(j, "bannerCollapId", v.bannerCollapId);
    Read(j, "refreshCollapTime", v.refreshCollapTime);
    Read(j, "isPercentageAddedValue", v.isPercentageAddedValue);
    Read(j, "addedValue", v.addedValue);
    Read(j, "maxJump", v.maxJump);
    Read(j, "enableInterstitialFloor", v.enableInterstitialFloor);
    Read(j, "enableRewardFloor", v.enableRewardFloor);
}

void ReadNative(const nlohmann::json& j, NativeInfor& v) {
    Read(j, "isEnable", v.isEnable);
    Read(j, "timeDestroy", v.timeDestroy);
    Read(j, "hiID", v.hiID);
    Read(j, "meID", v.meID);
    Read(j, "allID", v.allID);
}
} // namespace

NetworkInfor ParseNetworkInfor(std::string_view text, std::string_view context) {
    NetworkInfor infor;
    auto json = ObjectFromText(text, context);
    if (!json) return infor;
    Read(*json, "typeMediation", infor.typeMediation);
    ReadObject(*json, "maxInforIns", infor.maxInforIns, ReadMax);
    ReadObject(*json, "admobInforIns", infor.admobInforIns, ReadAdmob);
    ReadObject(*json, "nativeInforsIns", infor.nativeInforsIns, ReadNative);
    ReadObject(*json, "nativeBannerInforsIns", infor.nativeBannerInforsIns, ReadNative);
    return infor;
}

} // namespace Ombra_Library::NET
