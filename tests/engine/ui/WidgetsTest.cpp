/*
 * Exercises the widgets from both ends: values set in code or by simulated pointer input go in,
 * and callbacks, rectangles and the built draw list come out. Pointer tests need an EventSystem in
 * the world and step it through the fixture, while drawing tests call UiSystem::Build again after
 * each change. The last two tests cover the game's own helpers, which sit on top of the same
 * components.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "common/CustomText.h"
#include "common/Varnel_Master.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

using namespace engine;
using namespace engine::ui;

TEST(Slider, NotifiesChangesClampsAndStaysSilentWhenAsked) {
    UiFixture ui;
    auto& area = ui.Box("Slider", {100, 100}, {200, 20});
    auto& slider = area.gameObject().AddComponent<Slider>();
    auto& fill = ui.Box("Fill", {0, 0}, {0, 0}, &area.transform());
    slider.fillRect = &fill;
    slider.minValue = 0.f;
    slider.maxValue = 10.f;
    std::vector<float> seen;
    // The listener captures by reference, so the vector must still exist whenever the slider
    // notifies.
    slider.onValueChanged.AddListener([&](float v) { seen.push_back(v); });

    slider.SetValue(4.f);
    slider.SetValue(4.f);              // unchanged: no call
    slider.SetValueWithoutNotify(7.f); // silent
    slider.SetValue(25.f);             // clamped to 10
    slider.SetValue(-3.f);             // clamped to 0
    // The value is 0 at this point, already a whole number, so the next entry in the list comes
    // from rounding 2.6 to 3.
    slider.wholeNumbers = true;
    slider.SetValue(2.6f);
    EXPECT_EQ(seen, (std::vector<float>{4.f, 10.f, 0.f, 3.f}));
    EXPECT_FLOAT_EQ(slider.value(), 3.f);
    // (3 - 0) / (10 - 0) for the range set above.
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.3f);
    EXPECT_FLOAT_EQ(fill.anchorMax.x, 0.3f); // the fill follows, also for silent changes
    slider.SetValueWithoutNotify(5.f);
    // The fill is sized through its right anchor, as a share of the parent, so it needs no pixel
    // width.
    EXPECT_FLOAT_EQ(fill.anchorMax.x, 0.5f);
}

TEST(Slider, PressAndDragSetTheValueFromThePointer) {
    UiFixture ui;
    ui.world.Spawn("EventSystem").AddComponent<EventSystem>();
    auto& area = ui.Box("Slider", {100, 100}, {200, 20});
    // The image gives the pointer something to hit; the slider takes its drags on the same object.
    area.gameObject().AddComponent<Image>();
    auto& slider = area.gameObject().AddComponent<Slider>();
    auto& fill = ui.Box("Fill", {0, 0}, {0, 0}, &area.transform());
    slider.fillRect = &fill;
    int calls = 0;
    slider.onValueChanged.AddListener([&](float) { ++calls; });
    ui.Press({150, 110});
    // The area starts at x = 100 and is 200 wide, so 150 is (150 - 100) / 200 = 0.25 of the
    // untouched range from 0 to 1.
    EXPECT_NEAR(slider.value(), 0.25f, 1e-4f);
    ui.MoveTo({250, 110});
    EXPECT_NEAR(slider.value(), 0.75f, 1e-4f);
    ui.MoveTo({500, 110}); // past the end
    EXPECT_FLOAT_EQ(slider.value(), 1.f);
    ui.Release({500, 110});
    // One call for the press and one for each move; the release at the same place changes nothing
    // and adds none.
    EXPECT_EQ(calls, 3);
}

TEST(ScrollRect, NormalizedPositionMovesContentAndNotifiesOncePerFrame) {
    UiFixture ui;
    auto& view = ui.Box("View", {100, 100}, {300, 200});
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    auto& content = ui.Box("Content", {0, 0}, {900, 200}, &view.transform());
    scroll.content = &content;
    scroll.vertical = false;
    std::vector<Vector2> seen;
    scroll.onValueChanged.AddListener([&](Vector2 p) { seen.push_back(p); });
    // A first frame without movement must not report the starting position as a change.
    ui.world.Step();
    EXPECT_TRUE(seen.empty()) << "nothing moved";
    EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 0.f);

    scroll.SetHorizontalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content.anchoredPosition.x, -300.f); // 600 hidden, half of it scrolled
    EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 0.5f, 1e-5f);
    // The setter moves the content at once, but the listener is called in the next frame.
    ui.world.Step();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0].x, 0.5f, 1e-5f);
    scroll.SetHorizontalNormalizedPosition(1.f);
    EXPECT_FLOAT_EQ(content.anchoredPosition.x, -600.f);
    ui.world.Step();
    ui.world.Step();
    // The first of the two frames reports the move to the end and the second finds nothing new, so
    // only one entry is added.
    EXPECT_EQ(seen.size(), 2u);
}

TEST(ScrollRect, ClampedDragStopsAtTheEdges) {
    UiFixture ui;
    ui.world.Spawn("EventSystem").AddComponent<EventSystem>();
    auto& view = ui.Box("View", {100, 100}, {300, 200});
    view.gameObject().AddComponent<Image>();
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    auto& content = ui.Box("Content", {0, 0}, {900, 200}, &view.transform());
    scroll.content = &content;
    scroll.vertical = false;
    scroll.movementType = ScrollRect::MovementType::Clamped;
    // Without inertia the content moves only with the pointer, so the positions below are exact.
    scroll.inertia = false;
    ui.Press({200, 150});
    ui.MoveTo({250, 150}); // dragging right would show empty space left of the content
    EXPECT_FLOAT_EQ(content.anchoredPosition.x, 0.f);
    ui.MoveTo({-900, 150}); // far left: stops at the right edge
    // The pointer is 1100 units left of the press, but only 900 - 300 = 600 units of content are
    // hidden, so the content stops at -600.
    EXPECT_FLOAT_EQ(content.anchoredPosition.x, -600.f);
    ui.Release({-900, 150});
    EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 1.f);
}

TEST(Image, FillAmountShapesTheDrawnQuad) {
    UiFixture ui;
    auto& box = ui.Box("Bar", {100, 100}, {200, 50});
    auto& image = box.gameObject().AddComponent<Image>();
    image.type = Image::Type::Filled;
    image.fillMethod = Image::FillMethod::Horizontal;
    image.fillAmount = 0.25f;
    UiSystem system;
    const DrawList& a = system.Build();
    ASSERT_EQ(a.quads.size(), 1u);
    EXPECT_EQ(a.quads[0].bounds(), Rect(100, 100, 50, 50));
    // The texture is cut along with the quad rather than squeezed into it: a quarter of the width
    // shows a quarter of the image.
    EXPECT_FLOAT_EQ(a.quads[0].uvs[2].x, 0.25f);

    image.fillOrigin = Image::Right;
    // The filled 50 pixels now end at the box's right edge, 300, and so start at 250.
    EXPECT_EQ(system.Build().quads[0].bounds(), Rect(250, 100, 50, 50));

    image.fillMethod = Image::FillMethod::Vertical;
    image.fillOrigin = Image::Bottom;
    image.fillAmount = 0.5f;
    EXPECT_EQ(system.Build().quads[0].bounds(), Rect(100, 100, 200, 25));

    image.fillAmount = 0.f;
    // An empty fill yields no quad at all, not one of zero width.
    EXPECT_TRUE(system.Build().quads.empty());

    // Radial: the triangles cover the filled share of the area.
    image.fillMethod = Image::FillMethod::Radial360;
    // Sets the amount, rebuilds and adds up half the cross product of corners 0, 1 and 2, so each
    // quad counts as one triangle. The absolute value makes the sum independent of the winding
    // direction.
    auto area = [&](float amount) {
        image.fillAmount = amount;
        float total = 0.f;
        for (const DrawQuad& q : system.Build().quads) {
            Vector2 u = q.corners[1] - q.corners[0], v = q.corners[2] - q.corners[0];
            total += std::fabs(u.x * v.y - u.y * v.x) * 0.5f;
        }
        return total;
    };
    EXPECT_NEAR(area(1.f), 200.f * 50.f, 1e-1f);
    EXPECT_NEAR(area(0.5f), 200.f * 50.f * 0.5f, 1e-1f);
    EXPECT_NEAR(area(0.25f), 200.f * 50.f * 0.25f, 1e-1f);
}

TEST(DrawList, OrderColoursAndGroupAlpha) {
    UiFixture ui;
    auto& panel = ui.Box("Panel", {0, 0}, {400, 400});
    panel.gameObject().AddComponent<Image>().color = Color(1, 0, 0, 1);
    auto& group = panel.gameObject().AddComponent<CanvasGroup>();
    group.alpha = 0.5f;
    auto& child = ui.Box("Child", {10, 10}, {20, 20}, &panel.transform());
    child.gameObject().AddComponent<Image>().color = Color(0, 1, 0, 0.5f);
    auto& inner = child.gameObject().AddComponent<CanvasGroup>();
    inner.alpha = 0.5f;
    UiSystem system;
    const DrawList& list = system.Build();
    ASSERT_EQ(list.quads.size(), 2u);
    EXPECT_FLOAT_EQ(list.quads[0].color.a, 0.5f);   // parent first
    // The factors are the image's own alpha, its own group and the group of the panel above.
    EXPECT_FLOAT_EQ(list.quads[1].color.a, 0.125f); // 0.5 x 0.5 x 0.5
    inner.ignoreParentGroups = true;
    // With the panel's group left out, 0.5 x 0.5 remains.
    EXPECT_FLOAT_EQ(system.Build().quads[1].color.a, 0.25f);
    group.alpha = 0.f; // the panel fades out, the independent child stays
    // A fully faded image leaves the list, so the child's quad is now the only one and has moved
    // to index 0.
    EXPECT_EQ(system.Build().quads.size(), 1u);
    child.gameObject().SetActive(false);
    EXPECT_TRUE(system.Build().quads.empty());
}

// A see-through image (a touch area over half the screen) draws nothing, and
// still takes the touches it is there for.
TEST(DrawList, SeeThroughImagesDrawNothingAndStillTakeTouches) {
    UiFixture ui;
    auto& area = ui.Box("SteerLeft", {0, 0}, {400, 400});
    auto& image = area.gameObject().AddComponent<Image>();
    image.color = Color(1, 1, 1, 0);
    UiSystem system;
    EXPECT_TRUE(system.Build().quads.empty());
    ASSERT_FALSE(system.Raycast({200, 200}).empty());
    // Raycast returns a list of hits, and the front one must be the image even though it has no
    // quad in the draw list.
    EXPECT_EQ(system.Raycast({200, 200}).front().gameObject, &area.gameObject());
    // Even a very faint image is drawn, so an alpha of zero is what keeps it out and not low
    // visibility in general.
    image.color.a = 0.01f;
    EXPECT_EQ(system.Build().quads.size(), 1u);
}

TEST(CustomText, WidensToThePreferredWidthPlusMargin) {
    UiFixture ui;
    auto& box = ui.Box("Level", {100, 100}, {50, 40});
    auto& custom = box.gameObject().AddComponent<game::CustomText>();
    custom.maginLeftRight = 24.f;
    auto& label = ui.Box("Label", {0, 0}, {0, 0}, &box.transform());
    label.Stretch();
    auto& text = label.gameObject().AddComponent<Text>();
    text.fontSize = 30.f;
    custom.SetText("LEVEL 12");
    // The test never assigns custom.text, so by the end of SetText the component has to have found
    // the label on the child object itself.
    EXPECT_EQ(custom.text, &text);
    EXPECT_NEAR(box.rect().width, text.preferredWidth() + 24.f, 1e-4f);
    // The text alone is wider than the box's original 50, so the box really had to grow for the
    // check above to pass.
    EXPECT_GT(text.preferredWidth(), 60.f);
    EXPECT_FLOAT_EQ(box.rect().height, 40.f);
    custom.SetText("7");
    // The width follows the text in both directions: a shorter text makes the box narrower again.
    EXPECT_NEAR(box.rect().width, text.preferredWidth() + 24.f, 1e-4f);
}

TEST(VarnelMaster, ShowHideInvisibleGroupAndTriggerEntries) {
    UiFixture ui;
    auto& go = ui.Box("Panel", {0, 0}, {10, 10}).gameObject();
    game::Varnel_Master::Hide(go);
    EXPECT_FALSE(go.activeSelf());
    game::Varnel_Master::Show(go);
    EXPECT_TRUE(go.activeSelf());

    auto& group = go.AddComponent<CanvasGroup>();
    group.alpha = 0.2f;
    // InvCvg makes the group opaque but deaf to input. Starting from 0.2 lets the check below show
    // that the alpha was really set.
    game::Varnel_Master::InvCvg(group);
    EXPECT_FLOAT_EQ(group.alpha, 1.f);
    EXPECT_FALSE(group.interactable);
    EXPECT_FALSE(group.blocksRaycasts);

    auto& trigger = go.AddComponent<EventTrigger>();
    int downs = 0, ups = 0;
    game::Varnel_Master::AddEventTriggerListener(trigger, EventTriggerType::PointerDown, [&](PointerEventData&) { ++downs; });
    // The second listener for the same type joins the existing entry instead of adding another, so
    // both run on one press.
    game::Varnel_Master::AddEventTriggerListener(trigger, EventTriggerType::PointerDown, [&](PointerEventData&) { ++downs; });
    game::Varnel_Master::AddEventTriggerListener(trigger, EventTriggerType::PointerUp, [&](PointerEventData&) { ++ups; });
    EXPECT_EQ(trigger.triggers.size(), 2u); // one entry per type
    PointerEventData e;
    // The handlers are called directly, so this test needs no EventSystem and no pointer position.
    trigger.OnPointerDown(e);
    trigger.OnPointerUp(e);
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(ups, 1);
}
