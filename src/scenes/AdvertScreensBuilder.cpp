/*
 * Builds the advert canvases in code and hands them to the objects that run them. Build first
 * makes the event system outlive the scene, then makes the native banner's canvas if there is a
 * manager to take it, the banner strip and the full-screen panel. The panel and the strip follow
 * one pattern: a component goes on the canvas object, the widgets are made and stored in its
 * fields, and Attach connects it to the local advert service last. Both banner canvases share one
 * sorting order, one size and one place at the bottom centre, below the panel's order.
 */
#include "scenes/AdvertScreensBuilder.h"

#include <string>

#include "ads/AdsManager.h"
#include "ads/local/LocalAdPanel.h"
#include "ads/local/LocalAdService.h"
#include "ads/local/LocalAdverts.h"
#include "ads/local/LocalBannerStrip.h"
#include "ads/native/NativeBannerManager.h"
#include "common/RoundedImage.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/NativeLayoutBuilder.h"
#include "scenes/UiKit.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::ui::TextAlignment;

constexpr Color kBackdrop{0.03f, 0.04f, 0.07f, 1.f};
constexpr Color kCard{0.09f, 0.11f, 0.16f, 1.f};
constexpr Color kInkText{0.08f, 0.08f, 0.1f, 1.f};
constexpr Vector2 kBannerSize{640.f, 64.f}; // covers none of the ride's or the garage's controls at the bottom centre

// Labels start with an empty string. Words known in advance are set by the caller, as the banner's
// badge does; the other texts are reached later through the pointers stored in the components.
engine::ui::Text& Text(const std::string& name, Transform& parent, float size, const Color& color, TextAlignment alignment,
                       Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 box) {
    return UiKit::Label(name, parent, "", size, color, alignment, anchor, pivot, position, box);
}

// The kept object, its canvas on top of the game's.
engine::ui::Canvas& SurvivingCanvas(const char* name, int order) {
    engine::ui::Canvas& canvas = UiKit::MakeCanvas(name, order);
    engine::DontDestroyOnLoad(canvas.gameObject());
    return canvas;
}

} // namespace

void AdvertScreensBuilder::Build(LocalAdverts& adverts) {
    // The panel's buttons need an event system in every scene, the start-up's too.
    UiKit::EnsureEventSystem();
    if (auto* events = engine::FindObjectOfType<engine::ui::EventSystem>(true)) engine::DontDestroyOnLoad(events->gameObject());
    BuildNativeBanner(adverts);
    BuildBanner(adverts);
    BuildPanel(adverts);
}

// --- the full-screen advert ---

void AdvertScreensBuilder::BuildPanel(LocalAdverts& adverts) {
    engine::ui::Canvas& canvas = SurvivingCanvas("AdvertCanvas", kPanelOrder);
    auto& panel = canvas.gameObject().AddComponent<LocalAdPanel>();
    GameObject& root = UiKit::Stretched("AdvertPanel", canvas.gameObject().transform());
    // The component sits on the canvas object and gets this child as its panel, so switching the
    // child off leaves the component itself active.
    panel.panel = &root;
    // The backdrop takes every touch: nothing of the game below can be pressed.
    UiKit::Fill(UiKit::Stretched("Backdrop", root.transform()), kBackdrop);

    // The top line: what kind of advert, the reward's countdown, the way out.
    GameObject& kind = UiKit::Node("Kind", root.transform(), {0.f, 1.f}, {0.f, 1.f}, {48.f, -40.f}, {300.f, 56.f});
    // Decoration is taken out of raycasts here and below, so a touch on it goes through to the
    // backdrop and not to a label box or a picture.
    UiKit::Rounded(kind, UiKit::kAccent, 16.f).raycastTarget = false;
    panel.kindBadge = kind.GetComponent<engine::ui::RectTransform>();
    panel.kindText = &Text("Label", kind.transform(), 30.f, kInkText, TextAlignment::Center, {0.5f, 0.5f}, {0.5f, 0.5f},
                           {0.f, 0.f}, {300.f, 56.f});
    // The badge ends at 48 + 300 = 348 from the left edge, so starting at 380 leaves a gap of 32.
    panel.rewardText = &Text("Reward", root.transform(), 34.f, UiKit::kMuted, TextAlignment::Left, {0.f, 1.f}, {0.f, 1.f},
                             {380.f, -48.f}, {700.f, 44.f});

    GameObject& count = UiKit::Node("Countdown", root.transform(), {1.f, 1.f}, {1.f, 1.f}, {-48.f, -32.f}, {96.f, 96.f});
    UiKit::Fill(count, {1.f, 1.f, 1.f, 0.35f}, "ring").raycastTarget = false;
    panel.countdown = &count;
    panel.countdownText = &Text("Seconds", count.transform(), 40.f, UiKit::kText, TextAlignment::Center, {0.5f, 0.5f},
                                {0.5f, 0.5f}, {0.f, 0.f}, {96.f, 96.f});

    // Same anchor, offset and size as the countdown ring, so the two share one corner. Moving one
    // means moving the other.
    engine::ui::Button& close = UiKit::TextButton("AdClose", root.transform(), "", 30.f, UiKit::kPanelLight, {1.f, 1.f},
                                                  {1.f, 1.f}, {-48.f, -32.f}, {96.f, 96.f});
    UiKit::Decor("Cross", close.gameObject().transform(), UiKit::kText, "cross", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f},
                 {44.f, 44.f});
    // The listener holds a Ref and tests it at the click, so an empty reference makes the click do
    // nothing. The other two buttons of the panel work the same way.
    close.onClick.AddListener([p = engine::Ref<LocalAdPanel>(&panel)] {
        if (p) p->CallBack_Close();
    });
    panel.closeButton = &close;

    // Placed beside the close button: that one's left edge is 48 + 96 = 144 from the right, so 172
    // leaves a gap of 28. Both are centred 80 below the top (50 + 30 and 32 + 48).
    engine::ui::Button& skip = UiKit::TextButton("AdSkip", root.transform(), "Close without the reward", 26.f,
                                                 {1.f, 1.f, 1.f, 0.08f}, {1.f, 1.f}, {1.f, 1.f}, {-172.f, -50.f}, {400.f, 60.f});
    skip.onClick.AddListener([p = engine::Ref<LocalAdPanel>(&panel)] {
        if (p) p->CallBack_Skip();
    });
    panel.skipButton = &skip;

    // How much of the advert has run, along the bottom.
    GameObject& track = UiKit::Node("Progress", root.transform(), {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 0.f}, {1920.f, 10.f});
    track.GetComponent<engine::ui::RectTransform>()->SetAnchors({0.f, 0.f}, {1.f, 0.f});
    UiKit::Fill(track, {1.f, 1.f, 1.f, 0.1f}).raycastTarget = false;
    engine::ui::Image& fill = UiKit::Fill(UiKit::Stretched("Fill", track.transform()), UiKit::kAccent);
    fill.raycastTarget = false;
    // A filled image is drawn in part, here from the left, so progress is shown by changing one
    // fill amount and the rectangle keeps its size.
    fill.type = engine::ui::Image::Type::Filled;
    fill.fillMethod = engine::ui::Image::FillMethod::Horizontal;
    fill.fillOrigin = engine::ui::Image::Left;
    panel.progressFill = &fill;

    // The house advert itself: its picture on the left, its words and button on the right.
    GameObject& card = UiKit::Node("Card", root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, -30.f}, {1500.f, 700.f});
    UiKit::Rounded(card, kCard, 36.f).raycastTarget = false;
    GameObject& stage = UiKit::Node("PictureArea", card.transform(), {0.f, 0.5f}, {0.f, 0.5f}, {40.f, 0.f}, {760.f, 620.f});
    UiKit::Rounded(stage, UiKit::kPanelLight, 28.f).raycastTarget = false;
    // The box is twice as wide as high, as is the banner's 100 by 50, so a picture of one shape
    // suits both places.
    panel.picture = &NativeLayoutBuilder::Picture("Picture", stage.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f},
                                                  {680.f, 340.f}, panel.pictureOverlay);

    Transform& words = card.transform();
    // The words' column inside the card. The picture area ends at 40 + 760 = 800, so 840 leaves a
    // gap of 40, and 840 + 620 = 1460 leaves the same margin to the card's right edge at 1500.
    const float x = 840.f, width = 620.f;
    panel.advertiserText =
        &Text("Advertiser", words, 30.f, UiKit::kMuted, TextAlignment::Left, {0.f, 1.f}, {0.f, 1.f}, {x, -60.f}, {width, 40.f});
    panel.headlineText =
        &Text("Headline", words, 64.f, UiKit::kText, TextAlignment::Left, {0.f, 1.f}, {0.f, 1.f}, {x, -110.f}, {width, 80.f});
    panel.bodyText =
        &Text("Body", words, 34.f, UiKit::kMuted, TextAlignment::TopLeft, {0.f, 1.f}, {0.f, 1.f}, {x, -210.f}, {width, 150.f});
    // Wrapped lines run down from the top left. The box ends 210 + 150 = 360 below the card's top,
    // which keeps it clear of the star row's line at 410.
    panel.bodyText->enableWordWrapping = true;
    panel.starsRow = &NativeLayoutBuilder::StarRow(words, {0.f, 1.f}, {x, -410.f}, 44.f, panel.stars);
    // This text pivots at half its height, unlike the ones above, so -410 is its middle line and
    // it spans 388 to 432 below the card's top. Its right edge, 840 + 290 + 330 = 1460, matches
    // the column's.
    panel.storeText = &Text("Store", words, 30.f, UiKit::kMuted, TextAlignment::Left, {0.f, 1.f}, {0.f, 0.5f},
                            {x + 290.f, -410.f}, {330.f, 44.f});
    engine::ui::Button& action =
        UiKit::TextButton("AdCallToAction", words, "", 44.f, UiKit::kAccent, {0.f, 0.f}, {0.f, 0.f}, {x, 60.f}, {560.f, 120.f});
    // The button's own text is found by the child's name. Without a child called Label the field
    // is not set here; a child that is found must carry a Text, since its colour is changed at
    // once.
    if (Transform* label = action.gameObject().transform().Find("Label")) {
        panel.callToActionText = label->gameObject().GetComponent<engine::ui::Text>();
        panel.callToActionText->color = kInkText;
    }
    action.onClick.AddListener([p = engine::Ref<LocalAdPanel>(&panel)] {
        if (p) p->CallBack_CallToAction();
    });
    GameObject& choice = UiKit::Node("AdChoices", card.transform(), {1.f, 1.f}, {1.f, 1.f}, {-24.f, -24.f}, {40.f, 40.f});
    UiKit::Fill(choice, UiKit::kMuted, "adchoices").raycastTarget = false;
    panel.adChoices = &choice;

    // Stays last: from here on the service may reach the panel, and the fields above have to be
    // filled by then.
    panel.Attach(adverts.service());
}

// --- the banner ---

void AdvertScreensBuilder::BuildBanner(LocalAdverts& adverts) {
    engine::ui::Canvas& canvas = SurvivingCanvas("BannerCanvas", kBannerOrder);
    auto& banner = canvas.gameObject().AddComponent<LocalBannerStrip>();
    GameObject& strip =
        UiKit::Node("BannerStrip", canvas.gameObject().transform(), {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 0.f}, kBannerSize);
    UiKit::Fill(strip, {0.95f, 0.95f, 0.97f, 1.f});
    banner.strip = &strip;
    banner.stripRect = strip.GetComponent<engine::ui::RectTransform>();
    Transform& t = strip.transform();
    GameObject& slot = UiKit::Node("PictureSlot", t, {0.f, 0.5f}, {0.f, 0.5f}, {10.f, 0.f}, {100.f, 50.f});
    banner.picture = &NativeLayoutBuilder::Picture("Picture", slot.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f},
                                                   {100.f, 50.f}, banner.pictureOverlay);
    // Fits between its neighbours: the picture ends at 10 + 100 = 110, the text runs from 124 to
    // 454, and the call to action begins at 640 - 10 - 160 = 470.
    banner.headlineText =
        &Text("Headline", t, 26.f, kInkText, TextAlignment::Left, {0.f, 0.5f}, {0.f, 0.5f}, {124.f, 0.f}, {330.f, 36.f});
    // Sits in the strip's top left corner and overlaps the picture slot, which begins 10 from the
    // left and 7 from the top.
    GameObject& badge = UiKit::Node("AdBadge", t, {0.f, 1.f}, {0.f, 1.f}, {0.f, 0.f}, {34.f, 20.f});
    UiKit::Fill(badge, UiKit::kAccent).raycastTarget = false;
    Text("Label", badge.transform(), 14.f, kInkText, TextAlignment::Center, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {34.f, 20.f})
        .SetText("Ad");
    // Only a picture with a label: it is no Button, has no listener and lets touches through to
    // the strip.
    GameObject& action = UiKit::Node("CallToAction", t, {1.f, 0.5f}, {1.f, 0.5f}, {-10.f, 0.f}, {160.f, 44.f});
    UiKit::Rounded(action, UiKit::kCool, 12.f).raycastTarget = false;
    banner.callToActionText = &Text("Label", action.transform(), 20.f, UiKit::kText, TextAlignment::Center, {0.5f, 0.5f},
                                    {0.5f, 0.5f}, {0.f, 0.f}, {160.f, 44.f});
    // Hidden before Attach, because in the other order this call would undo a strip shown during
    // Attach. Only the strip is switched off; the component on the canvas stays active.
    strip.SetActive(false);
    banner.Attach(adverts.service());
}

// --- the native banner's canvas ---

void AdvertScreensBuilder::BuildNativeBanner(LocalAdverts& adverts) {
    Ombra_Library::NET::AdsManager* front = adverts.front();
    // Checked before the canvas is made, so a setup without native banners leaves no empty canvas
    // behind in every scene.
    if (!front || !front->NativeBannerManagerIns) return;
    engine::ui::Canvas& canvas = SurvivingCanvas("NativeBannerCanvas", kBannerOrder);
    GameObject& slot =
        UiKit::Node("NativeBanner", canvas.gameObject().transform(), {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 0.f}, kBannerSize);
    UiKit::Fill(slot, kCard);
    NativeLayoutBuilder::BuildStrip(slot, kBannerSize);
    // The manager gets the canvas's object, not the slot, and gets it only once the layout is in
    // place. Unlike the strip, nothing here switches it off.
    front->NativeBannerManagerIns->SetBannerCanvas(&canvas.gameObject());
}

} // namespace game
