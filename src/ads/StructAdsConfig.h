#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "common/RecordFields.h"

namespace Ombra_Library::NET {

// Where the mediation banner sits; stored as its number.
enum class BannerPosition : int { TopCenter = 0, BottomCenter = 1 };

struct BannerInfor {
    bool isShow = false;     // banners are used at all
    bool isAutoShow = false; // shown as soon as one has loaded
    BannerPosition pos = BannerPosition::BottomCenter;

    static constexpr auto Fields() {
        using game::record::Field;
        return game::record::AuthoredFields(Field("isShow", &BannerInfor::isShow), Field("isAutoShow", &BannerInfor::isAutoShow),
                                            Field("pos", &BannerInfor::pos));
    }
};

struct AppOpenInfor {
    bool isUseAllAdmob = false;             // prefer the direct SDK's app-open advert when it is ready
    bool isShowWhenResume = false;          // on return to the foreground
    bool isShowAfterFullScreenAds = false;  // mediation app-open right after an interstitial or rewarded closes
    bool isShowAfterFullScreenAds2 = false; // direct app-open right after the mediation app-open closes

    static constexpr auto Fields() {
        using game::record::Field;
        return game::record::AuthoredFields(Field("isUseAllAdmob", &AppOpenInfor::isUseAllAdmob),
                                            Field("isShowWhenResume", &AppOpenInfor::isShowWhenResume),
                                            Field("isShowAfterFullScreenAds", &AppOpenInfor::isShowAfterFullScreenAds),
                                            Field("isShowAfterFullScreenAds2", &AppOpenInfor::isShowAfterFullScreenAds2));
    }
};

// One placement that may show interstitials.
struct InterstitialInfor {
    std::string pos;
    bool isShow = false;
    float timeShow = 0.f; // the placement's base interval, seconds

    static constexpr auto Fields() {
        using game::record::Field;
        return game::record::AuthoredFields(Field("pos", &InterstitialInfor::pos), Field("isShow", &InterstitialInfor::isShow),
                                            Field("timeShow", &InterstitialInfor::timeShow));
    }
};

struct BreakAdsFA {
    bool isUse = false;
    int notiBeforeBreakAd = 0; // seconds of notice
    int timeShow = 0;          // seconds between break adverts

    static constexpr auto Fields() {
        using game::record::Field;
        return game::record::AuthoredFields(Field("isUse", &BreakAdsFA::isUse),
                                            Field("notiBeforeBreakAd", &BreakAdsFA::notiBeforeBreakAd),
                                            Field("timeShow", &BreakAdsFA::timeShow));
    }
};

// The advert configuration, the remote "ads_config" text.
struct StructAdsConfig {
    BannerInfor banner;
    AppOpenInfor openApp;
    bool isEnableInterstitial = false; // master switch of interstitials and break adverts
    float minTimeInterstitialShow = 0.f;
    float decreaseInterTPI = 0.f; // seconds each interstitial already shown takes off an interval
    std::vector<InterstitialInfor> interstitial;
    BreakAdsFA breakAd; // without the key: isUse false, break adverts are off
    bool isEnableNative = false;

    static constexpr auto Fields() {
        using game::record::Field;
        return game::record::AuthoredFields(
            Field("banner", &StructAdsConfig::banner), Field("openApp", &StructAdsConfig::openApp),
            Field("isEnableInterstitial", &StructAdsConfig::isEnableInterstitial),
            Field("minTimeInterstitialShow", &StructAdsConfig::minTimeInterstitialShow),
            Field("decreaseInterTPI", &StructAdsConfig::decreaseInterTPI), Field("interstitial", &StructAdsConfig::interstitial),
            Field("breakAd", &StructAdsConfig::breakAd), Field("isEnableNative", &StructAdsConfig::isEnableNative));
    }
};

// The record a configuration text gives. A text that is not a JSON object gives the
// default record (logged, naming `context`); a key that is missing or of the wrong type
// keeps its default, so a broken remote value never stops the adverts from starting.
StructAdsConfig ParseAdsConfig(std::string_view text, std::string_view context = "ads_config");

} // namespace Ombra_Library::NET
