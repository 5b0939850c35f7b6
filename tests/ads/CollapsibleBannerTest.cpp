/*
 * Checks when the Level3 core asks the direct SDK for a banner, for which unit and with which
 * extras. Each test scripts the fake SDK's answers, drains the host's queue so that the core
 * reacts, and steps frames to let its timers run. The list of requested units, in order, is the
 * main evidence.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "ads/CoreRig.h"
#include "ads/Level3AdMediation.h"

namespace {

using namespace adstest;

// Starts a core with banners enabled. The settings are written before Start because that is where
// Init runs, and the extra frame is needed before the first request can be seen.
struct BannerRig : CoreRig<Level3AdMediation> {
    explicit BannerRig(bool floors = true, bool collapsible = true) {
        host.config.banner = {true, true, BannerPosition::BottomCenter};
        configs.isUseCollapByDefault = collapsible;
        NetworkInfor net = Network();
        net.admobInforIns.isUseCollapFloor = floors;
        Start(net);
        Frames(1); // the banner is asked for once the direct SDK is up
    }
    std::vector<std::string> Units() const { return direct.UnitsRequested(AdFormat::Banner); }
    // Draining the queue here lets the core react before the return, so back-to-back calls each
    // fail the next unit down.
    void FailLatest() {
        direct.Fail(direct.Latest(AdFormat::Banner));
        host.RunQueue();
    }
};

TEST(CollapsibleBanner, WalksDownThreeFloorsThenWaitsTwentySecondsBeforeTheTopAgain) {
    BannerRig rig;
    ASSERT_EQ(rig.Units(), (std::vector<std::string>{"hi"}));
    rig.FailLatest();
    rig.FailLatest();
    rig.FailLatest();
    EXPECT_EQ(rig.Units(), (std::vector<std::string>{"hi", "me", "all"}));
    EXPECT_TRUE(rig.core->isWaitingReloadAd);
    // 19.9 s is 1194 frames and 0.2 s is 12 more, so the two steps straddle the 1200 frames of the
    // wait.
    rig.Seconds(19.9f);
    EXPECT_EQ(rig.Units().size(), 3u);
    rig.Seconds(0.2f);
    EXPECT_EQ(rig.Units(), (std::vector<std::string>{"hi", "me", "all", "hi"}));
    EXPECT_FALSE(rig.core->isWaitingReloadAd);
}

// With a single unit there is nothing to walk down to, so the first failure already starts the
// twenty-second wait.
TEST(CollapsibleBanner, WithoutFloorsAlwaysAsksTheAllUnit) {
    BannerRig rig(false);
    rig.FailLatest();
    EXPECT_EQ(rig.Units(), (std::vector<std::string>{"all"}));
    rig.Seconds(20.1f);
    EXPECT_EQ(rig.Units(), (std::vector<std::string>{"all", "all"}));
}

TEST(CollapsibleBanner, ALoadedBannerIsAskedForAgainFromTheTopAfterItsRefreshTime) {
    BannerRig rig;
    rig.FailLatest();                                     // hi fails
    rig.direct.Fill(rig.direct.Latest(AdFormat::Banner)); // me fills
    rig.host.RunQueue();
    EXPECT_TRUE(rig.core->isBannerShow);
    EXPECT_EQ(rig.core->currentRequestOrder, 0);
    EXPECT_EQ(rig.core->bannerRetryAttempt, 0);
    // Network() sets a refresh time of 60 s; 59.9 s falls short of it and the further 0.2 s passes
    // it.
    rig.Seconds(59.9f);
    EXPECT_EQ(rig.Units().size(), 2u);
    rig.Seconds(0.2f);
    EXPECT_EQ(rig.Units(), (std::vector<std::string>{"hi", "me", "hi"}));
    // Request 1 is the "me" banner that filled.
    EXPECT_TRUE(rig.direct.destroyed.count(rig.direct.requests[1].handle)) << "the old view goes";
}

TEST(CollapsibleBanner, AsksForTheCollapsibleKindWithAFreshRequestIdEachTime) {
    BannerRig rig;
    rig.FailLatest();
    rig.FailLatest();
    std::set<std::string> ids;
    // The form of a random (version 4) GUID in lower case: the third group starts with 4, the
    // fourth with 8, 9, a or b.
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    for (const FakeDirectSdk::Request& r : rig.direct.requests) {
        ASSERT_EQ(r.extras.size(), 2u);
        EXPECT_EQ(r.extras.at("collapsible"), "bottom");
        EXPECT_TRUE(std::regex_match(r.extras.at("collapsible_request_id"), guid)) << r.extras.at("collapsible_request_id");
        ids.insert(r.extras.at("collapsible_request_id"));
    }
    // A set drops duplicates, so three entries mean that the three requests had three different
    // ids.
    EXPECT_EQ(ids.size(), 3u);
}

TEST(CollapsibleBanner, AsksForAPlainBannerWhenTheAssetSaysSo) {
    BannerRig plain(true, false);
    ASSERT_FALSE(plain.direct.requests.empty());
    EXPECT_TRUE(plain.direct.Latest(AdFormat::Banner).extras.empty());
}

// Built on CoreRig without Start, which would mark the direct SDK as initialised before Init. Ten
// frames pass without a request, then the flag alone is enough to bring one within two frames.
TEST(CollapsibleBanner, WaitsForTheDirectSdk) {
    CoreRig<Level3AdMediation> rig;
    rig.host.config.banner = {true, true, BannerPosition::BottomCenter};
    rig.core->Init(Network());
    rig.mediation.Initialised();
    rig.host.RunQueue();
    rig.Frames(10);
    EXPECT_TRUE(rig.direct.requests.empty());
    rig.direct.initialised = true;
    rig.Frames(2);
    EXPECT_EQ(rig.direct.UnitsRequested(AdFormat::Banner).size(), 1u);
    EXPECT_EQ(rig.mediation.Count("create banner", AdFormat::Banner), 0) << "no mediation banner in this core";
}

// Start initialises the direct SDK here, so the lack of a request comes from the native banner
// setting and not from waiting.
TEST(CollapsibleBanner, StandsAsideForANativeBanner) {
    CoreRig<Level3AdMediation> native;
    native.host.config.banner = {true, true, BannerPosition::BottomCenter};
    NetworkInfor net = Network();
    net.nativeBannerInforsIns.isEnable = true;
    native.Start(net);
    native.Frames(5);
    EXPECT_TRUE(native.direct.UnitsRequested(AdFormat::Banner).empty());
}

} // namespace
