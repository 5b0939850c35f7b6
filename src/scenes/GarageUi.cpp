/*
 * Shared building blocks for the garage's screens: button binding, rows and margins, the frame of
 * a full screen, and widgets such as the star row and the buy button. The functions keep no state;
 * they add to the objects they are given and return a reference or fill in the caller's pointers.
 * A press runs through the listener added by Bind, which calls the root for the sound and then
 * runs the action. BindRoot wraps its action so that it also receives the root.
 */
#include "scenes/GarageUi.h"

#include "common/RoundedImage.h"
#include "common/TouchArea.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "garage/ButtonBuyMethod.h"
#include "garage/ItemOption.h"
#include "garage/MainGarageManager.h"
#include "garage/StarGroup.h"
#include "scenes/UiKit.h"
#include "uianim/TweenAnimation.h"

namespace game {

using engine::GameObject;
using engine::Transform;
using engine::ui::TextAlignment;

// The listener owns the action, so the caller's std::function may go away. The root is looked up
// on each press; if there is none, the sound is skipped but the action still runs. The action must
// not be empty, because calling an empty std::function throws.
void GarageUi::Bind(engine::ui::Button& button, std::function<void()> action, bool isBack) {
    button.onClick.AddListener([action = std::move(action), isBack] {
        if (MainGarageManager* garage = MainGarageManager::Instance()) {
            if (isBack) garage->CallBack_ButtonBack();
            else garage->CallBack_ButtonClick();
        }
        action();
    });
}

// Unlike with Bind, a press does nothing at all while no root exists: Bind skips the sound and the
// check here skips the action. The action gets a reference, so it need not test for null itself.
void GarageUi::BindRoot(engine::ui::Button& button, std::function<void(MainGarageManager&)> action, bool isBack) {
    Bind(
        button,
        [action = std::move(action)] {
            if (MainGarageManager* garage = MainGarageManager::Instance()) action(*garage);
        },
        isBack);
}

namespace {
// Places a row against the edge given by anchorY, 1 for the top and 0 for the bottom; the pivot
// uses the same value, so offset is measured edge to edge. The anchors span the parent's width, so
// sizeDelta.x is what is taken off it, and the centre moves by half the difference of the margins.
// With left 100 and right 20 in a parent 1000 wide, the row is 880 wide and shifted 40 right, so
// it runs from 100 to 980.
GameObject& Row(const std::string& name, Transform& parent, float anchorY, float offset, float height, float left, float right) {
    GameObject& go = engine::CreateGameObject(name, &parent);
    auto& rt = go.AddComponent<engine::ui::RectTransform>();
    rt.SetAnchors({0.f, anchorY}, {1.f, anchorY});
    rt.pivot = {0.5f, anchorY};
    rt.sizeDelta = {-(left + right), height};
    rt.anchoredPosition = {(left - right) * 0.5f, offset};
    return go;
}
} // namespace

// The sign is turned because y grows upwards: a row 140 below the top edge needs an offset of
// -140, while BottomRow passes its distance unchanged.
GameObject& GarageUi::TopRow(const std::string& name, Transform& parent, float top, float height, float left, float right) {
    return Row(name, parent, 1.f, -top, height, left, right);
}

GameObject& GarageUi::BottomRow(const std::string& name, Transform& parent, float bottom, float height, float left, float right) {
    return Row(name, parent, 0.f, bottom, height, left, right);
}

// Returns the screen for the caller to fill and hands back its fade through the animation
// reference. Here the screen is merely made transparent; its active flag is not touched.
GameObject& GarageUi::ScreenRoot(const std::string& name, Transform& canvas, const std::string& title, bool backdrop,
                                 Tern::TweenAnimation::TweenAnimationBase*& animation) {
    GameObject& screen = UiKit::Stretched(name, canvas);
    animation = &UiKit::Fade(screen, kScreenFade);
    screen.GetComponent<engine::ui::CanvasGroup>()->alpha = 0.f;
    if (backdrop) {
        // Opaque, and it takes the touches the drag area would otherwise orbit the camera with.
        UiKit::Fill(UiKit::Stretched("Backdrop", screen.transform()), UiKit::kInk, nullptr);
        // Two faint road lines running out of the bottom corner, as on the start-up screen.
        for (float x : {-260.f, -60.f}) {
            auto& line = UiKit::Decor("RoadLine", screen.transform(), {1.f, 0.72f, 0.1f, 0.07f}, nullptr, {1.f, 0.f},
                                      {0.5f, 0.5f}, {x, 260.f}, {26.f, 1400.f});
            line.transform().SetLocalEulerAngles({0.f, 0.f, 38.f});
        }
    }
    GameObject& caption = UiKit::Label("Title", screen.transform(), title, 76.f, UiKit::kText, TextAlignment::Left, {0.f, 1.f},
                                       {0.f, 1.f}, {70.f, -170.f}, {1200.f, 100.f})
                              .gameObject();
    UiKit::Layout(caption, {0.f, 1.f}, {0.f, 1.f}, {70.f, -170.f}, {1200.f, 100.f}, {0.f, 1.f}, {0.f, 1.f}, {44.f, -165.f},
                  {890.f, 100.f});
    UiKit::Decor("TitleBar", caption.transform(), UiKit::kAccent, nullptr, {0.f, 0.f}, {0.f, 1.f}, {2.f, -4.f}, {120.f, 8.f});
    return screen;
}

// Adds a RectTransform only if the object has none. The right and top margins are negated because
// offsetMax is counted from the upper right corner: a right margin of 28 becomes -28. Negative
// margins push the edges out beyond the parent, which the selection frame in OptionMarks relies
// on.
engine::ui::RectTransform& GarageUi::Inset(GameObject& go, float left, float bottom, float right, float top) {
    auto* rt = go.GetComponent<engine::ui::RectTransform>();
    if (!rt) rt = &go.AddComponent<engine::ui::RectTransform>();
    rt->Stretch();
    rt->SetOffsetMin({left, bottom});
    rt->SetOffsetMax({-right, -top});
    return *rt;
}

GameObject& GarageUi::InsetNode(const std::string& name, Transform& parent, float left, float bottom, float right, float top) {
    GameObject& go = engine::CreateGameObject(name, &parent);
    Inset(go, left, bottom, right, top);
    return go;
}

StarGroup& GarageUi::StarRow(Transform& parent, Vector2 anchor, Vector2 position, float size, int count) {
    const float step = size * 1.14f;
    GameObject& row = UiKit::Node("Stars", parent, anchor, anchor, position, {step * static_cast<float>(count), size});
    auto& group = row.AddComponent<StarGroup>();
    for (int i = 0; i < count; ++i) {
        GameObject& star = UiKit::Node("Star" + std::to_string(i), row.transform(), {0.f, 0.5f}, {0.f, 0.5f},
                                       {step * static_cast<float>(i), 0.f}, {size, size});
        UiKit::Decor("Unlit", star.transform(), {1.f, 1.f, 1.f, 0.18f}, "star", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f},
                     {size, size});
        UiKit::Decor("Lit", star.transform(), UiKit::kAccent, "star", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {size, size});
        group.stars.push_back(&star);
    }
    return group;
}

// Nothing here starts the animation; it is returned for its holder to play. OutBack overshoots
// full size slightly before settling on it, and ignoring the time scale lets the pop run even
// while that scale is 0.
Tern::TweenAnimation::TweenAnimation& GarageUi::Pop(GameObject& go, float duration) {
    auto& a = go.AddComponent<Tern::TweenAnimation::TweenAnimation>();
    a._animation = Tern::TweenAnimation::EAnimation::Scale;
    a._showOn = Tern::TweenAnimation::EShow::None;
    a._registerScreenToggle = false;
    a._vector3Options.From = {0.82f, 0.82f, 1.f};
    a._vector3Options.EndTo = {1.f, 1.f, 1.f};
    a._baseOptions.Duration = duration;
    a._baseOptions.IgnoreTimeScale = true;
    a._baseOptions.ShowEase = engine::tween::Ease::OutBack;
    a._baseOptions.HideEase = engine::tween::Ease::InQuad;
    return a;
}

namespace {
// One face of the buy button: its colour, a caption and the price text.
GameObject& BuyFace(const char* name, Transform& button, const engine::Color& color, const char* caption, float fontSize,
                    engine::ui::Text*& price, const engine::Color& ink) {
    // Zero margins make the face cover the whole button, so the faces of one button lie stacked on
    // the same area.
    GameObject& face = GarageUi::InsetNode(name, button, 0.f, 0.f, 0.f, 0.f);
    UiKit::Rounded(face, color, 28.f).raycastTarget = false;
    GameObject& captionArea = GarageUi::InsetNode("CaptionArea", face.transform(), 28.f, 0.f, 0.f, 0.f);
    engine::ui::Text& label = UiKit::Label("Caption", captionArea.transform(), caption, fontSize * 0.62f, ink,
                                           TextAlignment::Left, {0.f, 0.5f}, {0.f, 0.5f}, {0.f, 0.f}, {200.f, fontSize});
    label.raycastTarget = false;
    GameObject& priceArea = GarageUi::InsetNode("PriceArea", face.transform(), 0.f, 0.f, 28.f, 0.f);
    price = &UiKit::Label("Price", priceArea.transform(), "", fontSize, ink, TextAlignment::Right, {1.f, 0.5f}, {1.f, 0.5f},
                          {0.f, 2.f}, {420.f, fontSize * 1.3f});
    return face;
}
} // namespace

// The root carries the touch surface, the Button and the ButtonBuyMethod, whose pointers are
// filled as the parts are made. It is returned switched off, but none of its three faces is, so
// showing it also means choosing a face.
ButtonBuyMethod& GarageUi::BuyButton(const std::string& name, Transform& parent, Vector2 anchor, Vector2 pivot, Vector2 position,
                                     Vector2 size, float fontSize) {
    GameObject& root = UiKit::Node(name, parent, anchor, pivot, position, size);
    root.AddComponent<TouchArea>();
    auto& buy = root.AddComponent<ButtonBuyMethod>();
    buy.button = &root.AddComponent<engine::ui::Button>();
    buy.animation = &Pop(root, 0.22f);
    buy.cashContent = &BuyFace("CashContent", root.transform(), UiKit::kAccent, "BUY", fontSize, buy.cashTxt, UiKit::kInk);
    buy.diamondContent =
        &BuyFace("DiamondContent", root.transform(), kDiamondColor, "BUY", fontSize, buy.diamondTxt, UiKit::kText);
    // Has to follow BuyFace, which sets diamondTxt through its reference parameter.
    buy.diamondTxt->inlineSprites = {"diamond"};
    // The advert face: one centred line with the play sign.
    GameObject& ads = InsetNode("AdsContent", root.transform(), 0.f, 0.f, 0.f, 0.f);
    buy.adsContent = &ads;
    UiKit::Rounded(ads, kAdvertColor, 28.f).raycastTarget = false;
    UiKit::Decor("Play", ads.transform(), UiKit::kText, "play", {0.f, 0.5f}, {0.f, 0.5f}, {30.f, 0.f},
                 {fontSize * 0.8f, fontSize * 0.8f});
    // The margins 30 + fontSize and 16 add up to the 46 + fontSize taken off the label's width.
    // For a size of 400 and a font of 50, the sign covers 30 to 70, the text area starts at 80 and
    // the label is 304 wide.
    GameObject& textArea = InsetNode("TextArea", ads.transform(), 30.f + fontSize, 0.f, 16.f, 0.f);
    buy.adsTxt = &UiKit::Label("Price", textArea.transform(), "WATCH AD", fontSize * 0.72f, UiKit::kText, TextAlignment::Center,
                               {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {size.x - 46.f - fontSize, size.y});
    root.SetActive(false);
    return buy;
}

// Adds the marks to an entry and stores their pointers in option. The frame and the tick are
// switched off here but the lock is not, so an entry starts out looking locked until the lock is
// hidden.
void GarageUi::OptionMarks(ItemOption& option, GameObject& root, float radius, float markSize, float priceSize, float lockShade) {
    // Behind the face: the frame of the entry last tapped.
    GameObject& selected = InsetNode("Selected", root.transform(), -7.f, -7.f, -7.f, -7.f);
    UiKit::Rounded(selected, UiKit::kAccent, radius + 6.f).raycastTarget = false;
    // Index 0 makes the frame the first child of root, ahead of the parts added before this call,
    // so that it is drawn behind them.
    selected.transform().SetSiblingIndex(0);
    selected.SetActive(false);
    option.selectedObj = &selected;

    // Over the face: a dimmed lock with its price, or the tick of the entry in use.
    GameObject& lock = InsetNode("Lock", root.transform(), 0.f, 0.f, 0.f, 0.f);
    UiKit::Rounded(lock, {0.02f, 0.03f, 0.05f, lockShade}, radius).raycastTarget = false;
    UiKit::Decor("LockIcon", lock.transform(), UiKit::kText, "lock", {0.f, 1.f}, {0.f, 1.f}, {10.f, -10.f}, {markSize, markSize});
    option.lock = &lock;
    // A child of the lock, so the price is hidden along with it. The pill scales with the text: at
    // a priceSize of 30 it is 162 by 43.5.
    GameObject& pill =
        UiKit::Node("PricePill", lock.transform(), {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 8.f}, {priceSize * 5.4f, priceSize * 1.45f});
    UiKit::Rounded(pill, {0.02f, 0.03f, 0.05f, 0.85f}, -1.f).raycastTarget = false;
    option.priceTxt = &UiKit::Label("Price", pill.transform(), "", priceSize, UiKit::kAccent, TextAlignment::Center, {0.5f, 0.5f},
                                    {0.5f, 0.5f}, {0.f, 1.f}, {priceSize * 5.4f, priceSize * 1.45f});
    GameObject& inUse = UiKit::Node("InUse", root.transform(), {1.f, 1.f}, {1.f, 1.f}, {-8.f, -8.f}, {markSize, markSize});
    UiKit::Fill(inUse, UiKit::kAccent, "circle").raycastTarget = false;
    UiKit::Decor("Tick", inUse.transform(), UiKit::kInk, "check", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f},
                 {markSize * 0.62f, markSize * 0.62f});
    inUse.SetActive(false);
    option.inUseObj = &inUse;
}

} // namespace game
