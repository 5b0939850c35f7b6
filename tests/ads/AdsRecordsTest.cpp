/*
 * Feeds JSON texts to the three advert configuration parsers and checks the records that come out.
 * For the advert and network records it tries a full text and then texts that cannot be a record,
 * and the advert record also gets one with single wrong keys. The asset loader sits one level
 * above: it yields strings, which these tests pass on to the other two parsers. The shipped asset
 * goes through the same path and is held to limits rather than exact values, so its numbers can be
 * tuned within them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/NetConfigsSO.h"
#include "ads/NetworkInfor.h"
#include "ads/StructAdsConfig.h"
#include "engine/Resources.h"
#include "support/LogCapture.h"

namespace {

using namespace Ombra_Library::NET;

using testsupport::LogCapture;

// Position 0 has to come out as TopCenter. The default is BottomCenter, so a parser that skipped
// the key would fail here.
TEST(AdsConfigRecord, ReadsEveryField) {
    const char* text = R"({
        "banner": {"isShow": true, "isAutoShow": true, "pos": 0},
        "openApp": {"isUseAllAdmob": true, "isShowWhenResume": true, "isShowAfterFullScreenAds": true,
                    "isShowAfterFullScreenAds2": true},
        "isEnableInterstitial": true, "minTimeInterstitialShow": 30, "decreaseInterTPI": 5,
        "interstitial": [{"pos": "home_play", "isShow": true, "timeShow": 60},
                         {"pos": "carrermode", "isShow": false, "timeShow": 12.5}],
        "breakAd": {"isUse": true, "notiBeforeBreakAd": 5, "timeShow": 180},
        "isEnableNative": true})";
    StructAdsConfig c = ParseAdsConfig(text);
    EXPECT_TRUE(c.banner.isShow);
    EXPECT_TRUE(c.banner.isAutoShow);
    EXPECT_EQ(c.banner.pos, BannerPosition::TopCenter);
    // The four flags are joined, so a failure here does not tell which one was lost.
    EXPECT_TRUE(c.openApp.isUseAllAdmob && c.openApp.isShowWhenResume && c.openApp.isShowAfterFullScreenAds &&
                c.openApp.isShowAfterFullScreenAds2);
    EXPECT_TRUE(c.isEnableInterstitial);
    EXPECT_FLOAT_EQ(c.minTimeInterstitialShow, 30.f);
    EXPECT_FLOAT_EQ(c.decreaseInterTPI, 5.f);
    // ASSERT rather than EXPECT, because the next lines index element 1 and would read past the
    // end of a shorter list.
    ASSERT_EQ(c.interstitial.size(), 2u);
    EXPECT_EQ(c.interstitial[1].pos, "carrermode");
    EXPECT_FALSE(c.interstitial[1].isShow);
    EXPECT_FLOAT_EQ(c.interstitial[1].timeShow, 12.5f);
    EXPECT_TRUE(c.breakAd.isUse);
    EXPECT_EQ(c.breakAd.notiBeforeBreakAd, 5);
    EXPECT_EQ(c.breakAd.timeShow, 180);
    EXPECT_TRUE(c.isEnableNative);
}

TEST(AdsConfigRecord, TextsThatAreNoRecordGiveTheDefaultsAndSaySo) {
    // Three of these are not complete JSON (empty, plain words, cut off in the middle). The other
    // three are valid JSON whose root is an array, a number or null. Both kinds must end the same
    // way: defaults and one message.
    for (const char* text : {"", "not json", "{\"banner\": ", "[1, 2]", "42", "null"}) {
        // Made anew for each text, so the count of one below belongs to that text alone.
        LogCapture log;
        StructAdsConfig c = ParseAdsConfig(text);
        EXPECT_FALSE(c.isEnableInterstitial) << text;
        EXPECT_TRUE(c.interstitial.empty()) << text;
        EXPECT_FALSE(c.breakAd.isUse) << text;
        EXPECT_EQ(c.banner.pos, BannerPosition::BottomCenter) << text;
        ASSERT_EQ(log.messages.size(), 1u) << text;
        EXPECT_NE(log.messages[0].find("ads_config"), std::string::npos) << log.messages[0];
    }
}

// Each wrong key sits beside a good one: "yes" for a bool next to a valid minimum time, 1 for a
// bool next to a valid isAutoShow, 7 for a placement next to a valid isShow. The good neighbour
// must still be read.
TEST(AdsConfigRecord, AMissingOrMistypedKeyKeepsItsDefaultOnly) {
    StructAdsConfig c = ParseAdsConfig(R"({"isEnableInterstitial": "yes", "minTimeInterstitialShow": 30,
        "banner": {"isShow": 1, "isAutoShow": true}, "interstitial": [{"pos": 7, "isShow": true}, "stray"],
        "breakAd": "off"})");
    EXPECT_FALSE(c.isEnableInterstitial);
    EXPECT_FLOAT_EQ(c.minTimeInterstitialShow, 30.f);
    // A number is not taken for a bool: 1 leaves isShow at false.
    EXPECT_FALSE(c.banner.isShow);
    EXPECT_TRUE(c.banner.isAutoShow);
    // The stray string still takes up a slot, so an entry keeps the index it has in the text.
    ASSERT_EQ(c.interstitial.size(), 2u);
    EXPECT_EQ(c.interstitial[0].pos, "");
    EXPECT_TRUE(c.interstitial[0].isShow);
    EXPECT_FLOAT_EQ(c.interstitial[0].timeShow, 0.f);
    // An element that is not an object is an entry of defaults: it names no placement.
    EXPECT_EQ(c.interstitial[1].pos, "");
    EXPECT_FALSE(c.interstitial[1].isShow);
    EXPECT_FALSE(c.breakAd.isUse);
}

TEST(NetworkRecord, ReadsEveryField) {
    const char* text = R"({"typeMediation": 1,
        "maxInforIns": {"maxSDKKey": "k", "idOA": "oa", "idFA": "fa", "idRW": "rw", "idBN": "bn"},
        "admobInforIns": {"listInterstitialIds": [{"id": "i8", "value": 8}, {"id": "i2", "value": 2}],
            "listRewardIds": [{"id": "r5", "value": 5.5}],
            "isUseCollapFloor": true, "bannerCollapIdHi": "hi", "bannerCollapIdMe": "me", "bannerCollapId": "all",
            "refreshCollapTime": 45, "isPercentageAddedValue": true, "addedValue": 10, "maxJump": 3,
            "enableInterstitialFloor": true, "enableRewardFloor": true},
        "nativeInforsIns": {"isEnable": true, "timeDestroy": 30, "hiID": "nh", "meID": "nm", "allID": "na"},
        "nativeBannerInforsIns": {"isEnable": true, "allID": "nba"}})";
    NetworkInfor n = ParseNetworkInfor(text);
    EXPECT_EQ(n.typeMediation, 1);
    EXPECT_EQ(n.maxInforIns.maxSDKKey, "k");
    EXPECT_EQ(n.maxInforIns.idOA, "oa");
    EXPECT_EQ(n.maxInforIns.idFA, "fa");
    EXPECT_EQ(n.maxInforIns.idRW, "rw");
    EXPECT_EQ(n.maxInforIns.idBN, "bn");
    const AdmobInfor& a = n.admobInforIns;
    ASSERT_EQ(a.listInterstitialIds.size(), 2u);
    EXPECT_EQ(a.listInterstitialIds[0].id, "i8"); // kept in the order given; the cores sort
    // The fraction matters: a value read as a whole number would give 5.
    EXPECT_FLOAT_EQ(a.listRewardIds[0].value, 5.5f);
    EXPECT_TRUE(a.isUseCollapFloor);
    EXPECT_EQ(a.bannerCollapIdHi, "hi");
    EXPECT_EQ(a.bannerCollapIdMe, "me");
    EXPECT_EQ(a.bannerCollapId, "all");
    EXPECT_EQ(a.refreshCollapTime, 45);
    EXPECT_TRUE(a.isPercentageAddedValue);
    EXPECT_FLOAT_EQ(a.addedValue, 10.f);
    EXPECT_EQ(a.maxJump, 3);
    EXPECT_TRUE(a.enableInterstitialFloor && a.enableRewardFloor);
    EXPECT_TRUE(n.nativeInforsIns.isEnable);
    EXPECT_FLOAT_EQ(n.nativeInforsIns.timeDestroy, 30.f);
    EXPECT_EQ(n.nativeInforsIns.meID, "nm");
    EXPECT_TRUE(n.nativeBannerInforsIns.isEnable);
    EXPECT_EQ(n.nativeBannerInforsIns.allID, "nba");
    // The other native block has "nh" under this key. An empty text here shows that the two
    // blocks, which share a layout, are filled separately.
    EXPECT_EQ(n.nativeBannerInforsIns.hiID, "");
}

TEST(NetworkRecord, TextsThatAreNoRecordGiveTheEmptyRecord) {
    for (const char* text : {"", "{", "\"dataNetwork\"", "[]"}) {
        LogCapture log;
        NetworkInfor n = ParseNetworkInfor(text);
        EXPECT_EQ(n.typeMediation, 0) << text;
        EXPECT_TRUE(n.maxInforIns.idFA.empty()) << text;
        EXPECT_TRUE(n.admobInforIns.listInterstitialIds.empty()) << text;
        EXPECT_EQ(log.messages.size(), 1u) << text;
    }
}

// What the game ships with must let a player see adverts at a measured pace: on, at
// minutes-long intervals, never on the clicks of a list.
TEST(BuiltInAdvertConfiguration, TurnsInterstitialsOnAtAMeasuredPace) {
    // Cleared before Ins() asks for the asset, so that the checks do not run on something an
    // earlier test left in the cache.
    engine::Resources::ClearCache();
    const NetConfigsSO& asset = NetConfigsSO::Ins();
    StructAdsConfig ads = ParseAdsConfig(asset.adsConfigsAndroid);
    NetworkInfor network = ParseNetworkInfor(asset.dataNetworkAndroid);

    EXPECT_TRUE(ads.isEnableInterstitial);
    EXPECT_GE(ads.minTimeInterstitialShow, 30.f);
    ASSERT_FALSE(ads.interstitial.empty());
    int shown = 0;
    for (const InterstitialInfor& entry : ads.interstitial) {
        // Entries that are switched off are exempt from the interval limit; a short timeShow on
        // them does no harm.
        if (!entry.isShow) continue;
        ++shown;
        EXPECT_GE(entry.timeShow, 60.f) << entry.pos;
    }
    // Without this the loop would also pass on a list in which every entry is off. At least six
    // have to be on.
    EXPECT_GT(shown, 5);
    // Gives the first entry with that placement, or end() when there is none, so callers must
    // compare with end() before they dereference.
    auto entry = [&](std::string_view pos) {
        return std::find_if(ads.interstitial.begin(), ads.interstitial.end(),
                            [pos](const InterstitialInfor& e) { return e.pos == pos; });
    };
    // Leaving the placement out and listing it with isShow false are equally good. The end() test
    // comes first so that a missing entry is not dereferenced.
    for (const char* perClick : {"customize_select_item", "customize_select_tab", "garage_select_motor"}) {
        auto it = entry(perClick);
        EXPECT_TRUE(it == ads.interstitial.end() || !it->isShow) << perClick;
    }
    ASSERT_NE(entry("gameplay_game_finish"), ads.interstitial.end());
    EXPECT_TRUE(entry("gameplay_game_finish")->isShow);

    EXPECT_GE(network.typeMediation, 0);
    EXPECT_LE(network.typeMediation, 2);
    EXPECT_FALSE(network.maxInforIns.idFA.empty());
    EXPECT_FALSE(network.maxInforIns.idRW.empty());
    EXPECT_GT(network.admobInforIns.maxJump, 0);
    EXPECT_FALSE(network.admobInforIns.listInterstitialIds.empty());
    EXPECT_GT(network.admobInforIns.refreshCollapTime, 0);
    EXPECT_TRUE(asset.useAppOpenAdmob);
    EXPECT_FALSE(asset.appOpenIdAdmobAndroid.empty());
}

// One built-in text is given as a string of escaped JSON, the other as a plain nested object. Both
// must reach the asset as text that the record parsers accept, which is why the checks parse the
// fields again.
TEST(NetConfigsAsset, BuiltInTextsMayBeWrittenAsTextsOrObjects) {
    NetConfigsSO asset = ParseNetConfigsSO(R"({"dataNetworkAndroid": "{\"typeMediation\": 1}",
        "adsConfigsAndroid": {"isEnableInterstitial": true}, "waitAppOpenTimer": 4,
        "isUseCollapByDefault": false})");
    EXPECT_EQ(ParseNetworkInfor(asset.dataNetworkAndroid).typeMediation, 1);
    EXPECT_TRUE(ParseAdsConfig(asset.adsConfigsAndroid).isEnableInterstitial);
    EXPECT_FLOAT_EQ(asset.waitAppOpenTimer, 4.f);
    EXPECT_FALSE(asset.isUseCollapByDefault);
    EXPECT_TRUE(asset.breakAdsIgnoreTimeScale); // the constructor's default
    // A key that is absent leaves its text empty.
    EXPECT_TRUE(asset.customConfigsAndroid.empty());
}

} // namespace
