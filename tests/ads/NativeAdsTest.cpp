/*
 * Checks native adverts from the request at the fake direct SDK to the texts, pictures and stars
 * drawn in a layout. A test answers the newest request with a fill or a failure, drains the queue
 * so the managers handle it, and then asks for the advert to be shown. Further tests step time to
 * follow the walk down the floors, the retry wait and the replacement of a shown advert. The last
 * one covers the native advert that takes the banner's place and gives it back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/FrontRig.h"
#include "ads/native/NativeCamera.h"
#include "ads/native/NativeUIBody.h"
#include "ads/native/NativeUIHeadLine.h"
#include "ads/native/NativeUIImages.h"
#include "ads/native/NativeUIManager.h"
#include "ads/native/NativeUIStar.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/NativeLayoutBuilder.h"

namespace {

using namespace adstest;
using Native_custom::NativeManager;
using Native_custom::NativeUIManager;
using Native_custom::NativeUIStar;

// The defaults describe a complete advert. Passing an empty body or a rating below half a star
// makes the layout use its own fallback.
game::AdCreative Parts(std::string headline, std::string body = "Some text", double stars = 4.f) {
    game::AdCreative c;
    c.headline = std::move(headline);
    c.body = std::move(body);
    c.callToAction = "OPEN";
    c.starRating = stars;
    c.image = "bike:Motor 2";
    c.icon = "shop";
    return c;
}

// The front with the normal native advert on (30 s per advert), and the results
// screen's layout on a canvas, hidden until an advert is drawn into it.
struct NativeRig : FrontRig {
    engine::GameObject* slot = nullptr;
    NativeUIManager* layout = nullptr;

    explicit NativeRig(float timeDestroy = 30.f) {
        engine::GameObject& canvas = world.Spawn("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        slot = &world.Spawn("NativeAd", &canvas.transform());
        slot->AddComponent<engine::ui::RectTransform>().sizeDelta = {520.f, 170.f};
        layout = &game::NativeLayoutBuilder::BuildCard(*slot, {520.f, 170.f});
        // Starts hidden, so activeSelf later tells whether an advert has been drawn.
        slot->SetActive(false);
        NetworkInfor net = Mediation(2);
        // The order is switch, seconds per advert, then the three units from the highest floor to
        // the lowest.
        net.nativeInforsIns = {true, timeDestroy, "hi", "me", "all"};
        StructAdsConfig config = Placements({});
        config.isEnableNative = true;
        Start(net, config);
        Frames(2);
    }
    NativeManager& natives() { return *front->NativeNormalManagerIns; }
    std::vector<std::string> NativeUnits() const { return direct.UnitsRequested(AdFormat::Native); }
    // The newest native request, which Fill and Fail answer; there must have been one before they
    // are called.
    const FakeDirectSdk::Request& LastNative() const { return direct.Latest(AdFormat::Native); }
    void Fill(game::AdCreative parts) {
        direct.FillNative(LastNative(), std::move(parts));
        // The SDK's answer is queued, so the manager acts on it only once the queue is drained.
        Drain();
    }
    void Fail() {
        direct.Fail(LastNative());
        Drain();
    }
    std::string Headline() const {
        // The true argument includes inactive objects, so the text can be read while the slot is
        // hidden.
        return slot->GetComponentInChildren<Native_custom::NativeUIHeadLine>(true)->headlineText->text;
    }
    std::string Body() const { return slot->GetComponentInChildren<Native_custom::NativeUIBody>(true)->bodyText->text; }
};

TEST(NativeUIStar, StarsFillToTheRatingAndLessThanHalfAStarShowsTheLayoutsDefault) {
    struct Case {
        double rating;
        std::vector<float> fills;
    };
    // A rating of 3.6 fills three stars, six tenths of the fourth and none of the fifth. At 0.3,
    // below half a star, the layout's default of four and a half stars appears instead.
    for (const Case& c : {Case{3.6, {1.f, 1.f, 1.f, 0.6f, 0.f}}, Case{0.3, {1.f, 1.f, 1.f, 1.f, 0.5f}},
                          Case{5.0, {1.f, 1.f, 1.f, 1.f, 1.f}}, Case{1.0, {1.f, 0.f, 0.f, 0.f, 0.f}}}) {
        // A fresh rig for each rating, so no star keeps the fill of the case before.
        NativeRig rig;
        rig.Fill(Parts("Stars", "", c.rating));
        rig.front->ShowNormalNative(rig.slot);
        auto* stars = rig.slot->GetComponentInChildren<NativeUIStar>(true);
        for (size_t k = 0; k < 5; ++k)
            EXPECT_NEAR(stars->starImgs[k]->fillAmount, c.fills[k], 1e-5f) << "rating " << c.rating << ", star " << k;
    }
}

TEST(NativeManager, AnAdvertIsDrawnIntoTheResultsLayoutWithTheLayoutsFallbacksForMissingParts) {
    NativeRig rig;
    ASSERT_EQ(rig.NativeUnits(), (std::vector<std::string>{"hi"})) << "the top floor first";
    // The empty body is on purpose: the apology checked below is the layout's own text.
    rig.Fill(Parts("Night Blade", ""));
    rig.front->ShowNormalNative(rig.slot);
    EXPECT_TRUE(rig.slot->activeSelf());
    EXPECT_EQ(rig.Headline(), "Night Blade");
    EXPECT_EQ(rig.Body(), "We apologize for any inconvenience the advertisement may cause!");
    ASSERT_EQ(rig.direct.impressions.size(), 1u) << "drawing it is its impression";
    auto* images = rig.slot->GetComponentInChildren<Native_custom::NativeUIImages>(true);
    EXPECT_TRUE(images->img->gameObject().activeSelf());
    // The ratio comes from the picture named in Parts, not from the card's size.
    EXPECT_FLOAT_EQ(images->ratio, 2.f) << "the bike's picture keeps its proportions";

    // A tap on a registered part goes to the advert; the body, a fallback, is not registered.
    engine::ui::PointerEventData tap;
    auto* headline = rig.slot->GetComponentInChildren<Native_custom::NativeUIHeadLine>(true);
    // Sends the tap through the event trigger on the text, the way the UI would deliver it.
    headline->headlineText->GetComponent<engine::ui::EventTrigger>()->OnPointerClick(tap);
    // The click must arrive at the SDK under the handle of the advert that is drawn.
    EXPECT_EQ(rig.direct.clicks, (std::vector<DirectAdHandle>{rig.LastNative().handle}));
    EXPECT_TRUE(headline->headlineText->raycastTarget);
    auto* body = rig.slot->GetComponentInChildren<Native_custom::NativeUIBody>(true);
    // With the raycast off, the fallback text cannot be tapped and so cannot count as a click on
    // the advert.
    EXPECT_FALSE(body->bodyText->raycastTarget);
}

TEST(NativeManager, ShowingBeforeAnyAdvertHasLoadedShowsNothingEvenAfterOneLoads) {
    NativeRig rig;
    // Nothing has loaded yet, and the request to show is dropped rather than remembered.
    rig.front->ShowNormalNative(rig.slot);
    rig.Fill(Parts("Late"));
    // Gives the manager a good number of frames in which a late drawing would show itself.
    rig.Frames(60);
    EXPECT_FALSE(rig.slot->activeSelf());
    EXPECT_TRUE(rig.direct.impressions.empty());
    rig.front->ShowNormalNative(rig.slot); // the next screen gets it
    EXPECT_TRUE(rig.slot->activeSelf());
    EXPECT_EQ(rig.Headline(), "Late");
}

TEST(NativeManager, FailuresWalkDownTheFloorsThenWaitHalfAMinuteWhateverElseFails) {
    NativeRig rig;
    // Each of these two failures leads at once to a request for the next floor, with no time
    // stepped in between.
    rig.Fail();
    rig.Fail();
    EXPECT_EQ(rig.NativeUnits(), (std::vector<std::string>{"hi", "me", "all"}));
    rig.Fail(); // the last floor: the wait starts
    EXPECT_TRUE(rig.natives()._isLoadingAgainWhenFail);
    // The order is already back at the top floor, so the request after the wait starts with "hi".
    EXPECT_EQ(rig.natives()._currentRequestOrder, 0);
    // A load asked for during the wait fails too: that changes nothing.
    EXPECT_FALSE(rig.natives().CheckNative());
    ASSERT_EQ(rig.NativeUnits().size(), 4u);
    rig.Fail();
    EXPECT_TRUE(rig.natives()._isLoadingAgainWhenFail);
    EXPECT_EQ(rig.natives()._currentRequestOrder, 0);
    EXPECT_EQ(rig.NativeUnits().size(), 4u) << "no walk down the floors during the wait";
    // 29.5 s is just inside the 30 s wait; the further 0.6 s makes 30.1 s and ends it.
    rig.world.StepSeconds(29.5f);
    EXPECT_EQ(rig.NativeUnits().size(), 4u);
    rig.world.StepSeconds(0.6f);
    // The fourth "hi" request came from CheckNative during the wait, the fifth from the end of the
    // wait itself.
    EXPECT_EQ(rig.NativeUnits(), (std::vector<std::string>{"hi", "me", "all", "hi", "hi"})) << "from the top again";
}

TEST(NativeManager, AShownAdvertIsReplacedOnTimeAndFinishingPreparesTheNext) {
    NativeRig rig(10.f);
    rig.Fill(Parts("First"));
    rig.front->ShowNormalNative(rig.slot);
    // Kept now, because LastNative will mean the successor as soon as that is requested.
    const DirectAdHandle first = rig.LastNative().handle;
    // Stops just short of the 10 s given to the rig; the next step brings it to 10.1 s.
    rig.world.StepSeconds(9.9f);
    EXPECT_EQ(rig.NativeUnits().size(), 1u);
    rig.world.StepSeconds(0.2f);
    EXPECT_TRUE(rig.direct.destroyed.count(first)) << "after timeDestroy seconds the advert goes";
    ASSERT_EQ(rig.NativeUnits().size(), 2u) << "and the next one is asked for";
    rig.Fill(Parts("Second"));
    // One frame is enough to draw the second advert: the slot is still being shown, so
    // ShowNormalNative is not needed again.
    rig.Frames(1);
    EXPECT_EQ(rig.Headline(), "Second");
    EXPECT_EQ(rig.direct.impressions.size(), 2u);

    const DirectAdHandle second = rig.LastNative().handle;
    // Finishing does three things at once: it hides the slot, destroys the shown advert and
    // requests another.
    rig.front->FinishNormalNative();
    EXPECT_FALSE(rig.slot->activeSelf());
    EXPECT_TRUE(rig.direct.destroyed.count(second));
    EXPECT_EQ(rig.NativeUnits().size(), 3u) << "the next screen's advert is on its way";
    // The second advert had a body text, so this shows that finishing puts the layout's own text
    // back.
    EXPECT_EQ(rig.Body(), "We apologize for any inconvenience the advertisement may cause!");
}

TEST(NativeManager, ItsRevenueIsReportedAsTheDirectSdksNativeFormat) {
    NativeRig rig;
    rig.Fill(Parts("Paid"));
    rig.front->ShowNormalNative(rig.slot);
    // 4200 millionths of a euro are the 0.0042 EUR expected in the record.
    rig.LastNative().listener->OnAdPaid(rig.LastNative().handle, AdFormat::Native, {4200, "EUR"});
    rig.Drain();
    ASSERT_EQ(rig.analytics.impressions.size(), 1u);
    const AdRevenueRecord& r = rig.analytics.impressions[0].record;
    EXPECT_EQ(r, (AdRevenueRecord{"admob_sdk", "", "", "NATIVE", 0.0042, "EUR", "AdMob"}));
}

TEST(NativeManager, NothingIsLoadedWhileTheNativeAdvertsAreOff) {
    // Uses the plain front, since NativeRig switches the native adverts on.
    FrontRig rig;
    NetworkInfor net = Mediation(2);
    // The units are filled in, so the lack of requests comes from the setting and not from empty
    // names.
    net.nativeInforsIns = {false, 30.f, "hi", "me", "all"};
    rig.Start(net, Placements({}));
    rig.Frames(10);
    EXPECT_TRUE(rig.direct.UnitsRequested(AdFormat::Native).empty());
}

// The native advert in the banner's place: drawn once a scene camera is there and an
// advert has loaded, the normal banner hidden meanwhile; after every floor fails the
// normal banner comes back until the next advert.
TEST(NativeBannerManager, TakesTheBannersPlaceOnceACameraAndAnAdvertAreThereAndGivesItBackWhenNoneFills) {
    FrontRig rig;
    engine::GameObject& canvas = rig.world.Spawn("NativeBannerCanvas");
    canvas.AddComponent<engine::ui::Canvas>();
    engine::GameObject& strip = rig.world.Spawn("NativeBanner", &canvas.transform());
    strip.AddComponent<engine::ui::RectTransform>().sizeDelta = {640.f, 64.f};
    game::NativeLayoutBuilder::BuildStrip(strip, {640.f, 64.f});
    auto& banner = *rig.front->NativeBannerManagerIns;
    // Handing over the canvas hides the strip at once, before the front has started.
    banner.SetBannerCanvas(&canvas);
    EXPECT_FALSE(strip.activeSelf()) << "hidden until an advert is drawn";

    NetworkInfor net = Mediation(0);
    net.nativeBannerInforsIns = {true, 30.f, "bhi", "bme", "ball"};
    StructAdsConfig config = Placements({});
    config.isEnableNative = true;
    // The normal banner is on and set to show itself, so its absence below is due to the native
    // one taking its place.
    config.banner = {true, true, Ombra_Library::NET::BannerPosition::BottomCenter};
    rig.Start(net, config);
    auto natives = [&] { return rig.direct.UnitsRequested(AdFormat::Native); };
    ASSERT_EQ(natives(), (std::vector<std::string>{"bhi"}));
    // Both the native advert and the normal banner are filled, which leaves the camera as what is
    // still lacking.
    rig.direct.FillNative(rig.direct.Latest(AdFormat::Native), Parts("In the strip"));
    rig.mediation.Loaded(AdFormat::Banner);
    rig.Drain();
    rig.Frames(30);
    EXPECT_FALSE(strip.activeSelf()) << "no scene camera yet";
    EXPECT_EQ(rig.mediation.Count("show banner", AdFormat::Banner), 0) << "the cores leave the banner to the native one";

    engine::GameObject& camera = rig.world.Spawn("Main Camera");
    camera.AddComponent<engine::Camera>();
    // This component is what lets the manager find the scene's camera and use it for the canvas.
    camera.AddComponent<Native_custom::NativeCamera>();
    rig.Frames(3);
    EXPECT_TRUE(strip.activeSelf());
    EXPECT_EQ(banner.canvasCamera, camera.GetComponent<engine::Camera>());
    // The normal banner is told to hide once, not again on each frame that the strip is up.
    EXPECT_EQ(rig.mediation.Count("hide banner", AdFormat::Banner), 1);

    // The advert's time is up and no floor fills: the normal banner is back.
    rig.world.StepSeconds(30.1f);
    // One failure for each of the three floors. The latest request is looked up anew on each pass
    // because every failure before the last leads to a new one.
    for (int i = 0; i < 3; ++i) {
        rig.direct.Fail(rig.direct.Latest(AdFormat::Native));
        rig.Drain();
    }
    EXPECT_FALSE(strip.activeSelf());
    // This is the first show call of the whole test, as the count was still 0 before the camera
    // came.
    EXPECT_EQ(rig.mediation.Count("show banner", AdFormat::Banner), 1);
}

} // namespace
