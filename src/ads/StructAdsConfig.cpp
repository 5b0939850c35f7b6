#include "ads/StructAdsConfig.h"

#include "ads/AdsRecordJson.h"

namespace Ombra_Library::NET {

namespace {
using namespace adsjson;

void ReadBanner(const nlohmann::json& j, BannerInfor& v) {
    Read(j, "isShow", v.isShow);
    Read(j, "isAutoShow", v.isAutoShow);
    ReadEnum(j, "pos", v.pos);
}

void ReadAppOpen(const nlohmann::json& j, AppOpenInfor& v) {
    Read(j, "isUseAllAdmob", v.isUseAllAdmob);
    Read(j, "isShowWhenResume", v.isShowWhenResume);
    Read(j, "isShowAfterFullScreenAds", v.isShowAfterFullScreenAds);
    Read(j, "isShowAfterFullScreenAds2", v.isShowAfterFullScreenAds2);
}

void ReadInterstitial(const nlohmann::json& j, InterstitialInfor& v) {
    Read(j, "pos", v.pos);
    Read(j, "isShow", v.isShow);
    Read(j, "timeShow", v.timeShow);
}

void ReadBreakAd(const nlohmann::json& j, BreakAdsFA& v) {
    Read(j, "isUse", v.isUse);
    Read(j, "notiBeforeBreakAd", v.notiBeforeBreakAd);
    Read(j, "timeShow", v.timeShow);
}
} // namespace

StructAdsConfig ParseAdsConfig(std::string_view text, std::string_view context) {
    StructAdsConfig config;
    auto json = ObjectFromText(text, context);
    if (!json) return config;
    ReadObject(*json, "banner", config.banner, ReadBanner);
    ReadObject(*json, "openApp", config.openApp, ReadAppOpen);
    Read(*json, "isEnableInterstitial", config.isEnableInterstitial);
    Read(*json, "minTimeInterstitialShow", config.minTimeInterstitialShow);
    Read(*json, "decreaseInterTPI", config.decreaseInterTPI);
    ReadList(*json, "interstitial", config.interstitial, ReadInterstitial);
    if (auto it = json->find("breakAd"); it != json->end() && it->is_object()) {
        ReadBreakAd(*it, config.breakAd.emplace());
    }
    Read(*json, "isEnableNative", config.isEnableNative);
    return config;
}

} // namespace Ombra_Library::NET
