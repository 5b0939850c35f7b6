#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "common/RecordFields.h"

namespace game {

// The advert formats of both SDKs. The mediation SDK serves the first four; the
// direct SDK all five (banners through banner views, natives through their loader).
enum class AdFormat : int { Interstitial, Rewarded, Banner, AppOpen, Native };

// The format's name in advert info and revenue records: "INTER", "REWARDED",
// "BANNER", "APPOPEN", "NATIVE".
std::string_view AdFormatLabel(AdFormat format);
// Interstitial, rewarded and app-open adverts: the ones that cover the screen.
bool IsFullScreen(AdFormat format);

// Where a banner strip sits on the screen.
enum class BannerAnchor : int { TopCenter, BottomCenter };

// What the mediation SDK tells about an advert it filled.
struct MediationAdInfo {
    std::string adUnitIdentifier;
    std::string placement;
    std::string adFormat;    // AdFormatLabel of its format
    double revenue = 0.0;    // US dollars per impression (eCPM / 1000)
    std::string networkName; // the network that won the auction
};

// Why a load or a show failed.
struct AdErrorInfo {
    enum Code : int { Internal = 0, InvalidRequest = 1, NoFill = 3, NotInitialised = 4, DisplayFailed = 5, UnknownUnit = 6 };
    int code = Internal;
    std::string message;
};

struct AdReward {
    std::string type = "coins";
    double amount = 1.0;
};

// The value one impression of a direct advert earned.
struct AdValue {
    int64_t valueMicros = 0; // millionths of the currency
    std::string currencyCode;
};

// The parts of an advert as a house advert shows them: on a full-screen card, in a
// banner strip, or laid out by the game's own native widgets. A part left empty is
// one the advert does not have (the native layouts then show their fallbacks).
struct AdCreative {
    std::string headline;
    std::string body;
    std::string callToAction;
    std::string advertiser;
    std::string price;
    std::string store;
    double starRating = 0.0; // 0: none given
    std::string icon;        // picture names the game draws: "bike:Motor 3", "shop"
    std::string image;
    bool hasAdChoices = true;

    static constexpr auto Fields() {
        using record::Field;
        return record::AuthoredFields(Field("headline", &AdCreative::headline), Field("body", &AdCreative::body),
                                      Field("callToAction", &AdCreative::callToAction),
                                      Field("advertiser", &AdCreative::advertiser), Field("price", &AdCreative::price),
                                      Field("store", &AdCreative::store), Field("starRating", &AdCreative::starRating),
                                      Field("icon", &AdCreative::icon), Field("image", &AdCreative::image),
                                      Field("hasAdChoices", &AdCreative::hasAdChoices));
    }
};

// Extra key-value pairs of a direct banner request ("collapsible" = "bottom", ...).
using AdRequestExtras = std::map<std::string, std::string>;

// A direct SDK advert or banner view; 0 is none.
using DirectAdHandle = uint64_t;

} // namespace game
