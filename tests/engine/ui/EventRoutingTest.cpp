/*
 * Feeds mouse and finger input into a small UI and checks which object gets which event, and in
 * what order. The fixture adds an event system to the world and keeps a log; buttons and triggers
 * append an entry such as "Back.click" when they are called, and tests compare the whole log.
 * Touches are fed in by hand and take effect when the world is stepped, so a step follows them. A
 * counting image behind the other elements reveals how often the UI gets searched.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;
using namespace engine::ui;

namespace {

struct EventsFixture : UiFixture {
    std::vector<std::string> log;

    EventsFixture() { world.Spawn("EventSystem").AddComponent<EventSystem>(); }

    // An image with a button that logs its clicks.
    Button& ButtonAt(const std::string& name, Vector2 pos, Vector2 size, Transform* parent = nullptr) {
        auto& rt = Box(name, pos, size, parent);
        rt.gameObject().AddComponent<Image>();
        auto& b = rt.gameObject().AddComponent<Button>();
        // The name is captured by copy, because the listener outlives the argument.
        b.onClick.AddListener([this, name] { log.push_back(name + ".click"); });
        return b;
    }
    EventTrigger& TriggerOn(GameObject& go, const std::string& name) {
        auto& t = go.AddComponent<EventTrigger>();
        for (auto type : {EventTriggerType::PointerDown, EventTriggerType::PointerUp, EventTriggerType::PointerClick,
                          EventTriggerType::BeginDrag, EventTriggerType::Drag, EventTriggerType::EndDrag})
            t.EntryFor(type).callback.AddListener([this, name, type](PointerEventData&) {
                // Indexed by the enum's number, so the first six types must keep this order;
                // BeginDrag and EndDrag have to come after 5, or they would be logged under one of
                // these names.
                static const char* names[] = {"enter", "exit", "down", "up", "click", "drag"};
                int i = int(type);
                std::string what = i <= 5 ? names[i] : type == EventTriggerType::BeginDrag ? "begin" : "end";
                // Consecutive drag events of one object leave a single entry: down, begin, drag,
                // drag, up is logged with one drag. Other events are logged even when repeated.
                if (log.empty() || log.back() != name + "." + what || what != "drag") log.push_back(name + "." + what);
            });
        return t;
    }
    // Logs enter and exit too, which the trigger above leaves out.
    void HoverLogOn(GameObject& go, const std::string& name) {
        auto& t = go.AddComponent<EventTrigger>();
        t.EntryFor(EventTriggerType::PointerEnter).callback.AddListener([this, name](PointerEventData&) {
            log.push_back(name + ".enter");
        });
        t.EntryFor(EventTriggerType::PointerExit).callback.AddListener([this, name](PointerEventData&) {
            log.push_back(name + ".exit");
        });
    }
};

// A full-screen backdrop that counts how often the UI is hit-tested.
class CountingImage : public Image {
public:
    // Mutable because HitTest is const, yet has to count its calls.
    mutable int hitTests = 0;
    bool HitTest(Vector2 localPoint, const Rect& rect) const override {
        ++hitTests;
        return Image::HitTest(localPoint, rect);
    }
};

} // namespace

TEST(EventRouting, TopmostTargetTakesTheTap) {
    EventsFixture ui;
    ui.ButtonAt("Back", {100, 100}, {200, 200});
    ui.ButtonAt("Front", {150, 150}, {200, 200}); // later sibling: drawn on top
    // Back spans 100 to 300 and Front 150 to 350 on both axes, so this point lies in both.
    ui.Tap({200, 200});
    ui.Tap({120, 120}); // only Back is there
    EXPECT_EQ(ui.log, (std::vector<std::string>{"Front.click", "Back.click"}));
}

TEST(EventRouting, HigherSortingOrderCanvasWins) {
    EventsFixture ui;
    auto& top = ui.world.Spawn("Overlay").AddComponent<Canvas>();
    top.screenSizeOverride = {1280, 720};
    // With reference and screen size equal the canvas is not scaled, so box units match pointer
    // positions.
    top.referenceResolution = {1280, 720};
    top.sortingOrder = 5;
    ui.ButtonAt("Over", {100, 100}, {100, 100}, &top.transform());
    ui.ButtonAt("Under", {100, 100}, {100, 100}); // base canvas, created first but order 0
    ui.Tap({150, 150});
    EXPECT_EQ(ui.log, (std::vector<std::string>{"Over.click"}));
}

TEST(EventRouting, HiddenOrNonBlockingThingsDoNotSwallowTouches) {
    struct Case {
        const char* name;
        void (*cover)(GameObject& cover);
    };
    const Case cases[] = {
        {"inactive", [](GameObject& c) { c.SetActive(false); }},
        {"group not blocking", [](GameObject& c) { c.AddComponent<CanvasGroup>().blocksRaycasts = false; }},
        {"no raycast target", [](GameObject& c) { c.GetComponent<Image>()->raycastTarget = false; }},
        {"image disabled", [](GameObject& c) { c.GetComponent<Image>()->SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        EventsFixture ui;
        ui.ButtonAt("Under", {100, 100}, {200, 200});
        // Made after the button, so it lies on top and would take the tap if the case did not
        // change it.
        auto& cover = ui.Box("Cover", {0, 0}, {1280, 720});
        cover.gameObject().AddComponent<Image>().color = Color(0, 0, 0, 0.5f);
        c.cover(cover.gameObject());
        ui.Tap({150, 150});
        EXPECT_EQ(ui.log, (std::vector<std::string>{"Under.click"})) << c.name;
    }
    // The control case: a plain cover does swallow it, and so does a fully transparent one.
    EventsFixture ui;
    ui.ButtonAt("Under", {100, 100}, {200, 200});
    auto& cover = ui.Box("Cover", {0, 0}, {1280, 720});
    cover.gameObject().AddComponent<Image>().color = Color(0, 0, 0, 0);
    ui.Tap({150, 150});
    EXPECT_TRUE(ui.log.empty());
}

TEST(EventRouting, ClickNeedsDownAndUpOnTheSameTarget) {
    EventsFixture ui;
    ui.ButtonAt("A", {100, 100}, {100, 100});
    ui.ButtonAt("B", {300, 100}, {100, 100});
    ui.Press({150, 150});
    // Neither button gets a click from this, although both saw half of one.
    ui.Release({350, 150}); // released on B
    ui.Press({350, 150});
    ui.MoveTo({160, 150}); // wanders off and comes back: still a click
    ui.Release({350, 150});
    EXPECT_EQ(ui.log, (std::vector<std::string>{"B.click"}));
}

TEST(EventRouting, NonInteractableButtonOrGroupDoesNotClick) {
    EventsFixture ui;
    auto& b = ui.ButtonAt("A", {100, 100}, {100, 100});
    b.interactable = false;
    ui.Tap({150, 150});
    // Switched back on so that the second tap is stopped by the group alone.
    b.interactable = true;
    b.gameObject().AddComponent<CanvasGroup>().interactable = false;
    ui.Tap({150, 150});
    EXPECT_TRUE(ui.log.empty());
}

TEST(EventRouting, TriggerSeesPressDragAndReleaseInOrder) {
    EventsFixture ui;
    auto& pad = ui.Box("Pad", {100, 100}, {300, 300});
    pad.gameObject().AddComponent<Image>();
    ui.TriggerOn(pad.gameObject(), "Pad");
    PointerEventData seen;
    // A second listener on the same entry keeps a copy of the drag event. It is overwritten on
    // each drag, so after the release it holds the move to (190, 160).
    pad.gameObject()
        .GetComponent<EventTrigger>()
        ->EntryFor(EventTriggerType::Drag)
        .callback.AddListener([&](PointerEventData& e) { seen = e; });
    ui.Press({150, 150});
    ui.MoveTo({155, 150}); // under the threshold: no drag yet
    ui.MoveTo({175, 150});
    ui.MoveTo({190, 160});
    ui.Release({190, 160});
    // Releasing over the object that was pressed still clicks, even after a drag, since the pad
    // handles the drag itself; the end of the drag is reported last.
    EXPECT_EQ(ui.log, (std::vector<std::string>{"Pad.down", "Pad.begin", "Pad.drag", "Pad.up", "Pad.click", "Pad.end"}));
    EXPECT_EQ(seen.pressPosition, Vector2(150, 150));
    EXPECT_EQ(seen.position, Vector2(190, 160));
    // Delta is measured from the previous position, (175, 150), not from the press.
    EXPECT_EQ(seen.delta, Vector2(15, 10));
    EXPECT_EQ(seen.pointerId, -1);
}

TEST(EventRouting, DraggingAListCancelsTheButtonPressed) {
    EventsFixture ui;
    auto& view = ui.Box("View", {100, 100}, {300, 300});
    view.gameObject().AddComponent<Image>();
    view.gameObject().AddComponent<RectMask2D>();
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    auto& content = ui.Box("Content", {0, 0}, {300, 900}, &view.transform());
    scroll.content = &content;
    scroll.viewport = &view;
    scroll.horizontal = false;
    ui.ButtonAt("Item", {0, 0}, {300, 100}, &content.transform());
    ui.Press({200, 150});
    ui.MoveTo({200, 140});
    // The pointer is still over Item, so a click would be due if the scroll view had not taken
    // over the drag.
    ui.MoveTo({200, 120});
    ui.Release({200, 120});
    EXPECT_TRUE(ui.log.empty()) << "a drag is not a click";
    EXPECT_LT(content.anchoredPosition.y, 0.f);
    // Item covers this point both at its first place (y 100 to 200) and after following the
    // pointer by 30 (70 to 170).
    ui.Tap({200, 130});
    EXPECT_EQ(ui.log, (std::vector<std::string>{"Item.click"}));
}

TEST(EventRouting, MaskClipsTouchesOutsideTheViewport) {
    EventsFixture ui;
    auto& view = ui.Box("View", {100, 100}, {200, 200});
    view.gameObject().AddComponent<RectMask2D>();
    ui.ButtonAt("Below", {0, -150}, {200, 100}, &view.transform()); // outside the view
    // The button spans y -50 to 50, so this point is on it but outside the view, which begins at
    // 100.
    ui.Tap({150, 0});
    EXPECT_TRUE(ui.log.empty());
}

TEST(EventRouting, TouchesAreRoutedPerFinger) {
    EventsFixture ui;
    ui.ButtonAt("Left", {0, 0}, {200, 200});
    ui.ButtonAt("Right", {1000, 0}, {200, 200});
    Input::ApplyTouch(1, {100, 100}, TouchPhase::Began);
    Input::ApplyTouch(2, {1100, 100}, TouchPhase::Began);
    ui.world.Step();
    // Finger 2 lifts first, so Right is logged first; finger 1 keeps its own pressed target
    // meanwhile.
    Input::ApplyTouch(2, {1100, 100}, TouchPhase::Ended);
    ui.world.Step();
    Input::ApplyTouch(1, {100, 100}, TouchPhase::Ended);
    ui.world.Step();
    EXPECT_EQ(ui.log, (std::vector<std::string>{"Right.click", "Left.click"}));
}

TEST(EventRouting, DestroyedPressTargetIsForgotten) {
    EventsFixture ui;
    auto& b = ui.ButtonAt("Gone", {100, 100}, {100, 100});
    ui.Press({150, 150});
    // The step completes the destruction, so the release arrives when the pressed object is gone.
    Destroy(b.gameObject());
    ui.world.Step();
    ui.Release({150, 150}); // must not touch the destroyed object
    EXPECT_TRUE(ui.log.empty());
}

TEST(EventRouting, TheUiIsHitTestedOnlyWhenAPointerActs) {
    EventsFixture ui;
    // Made before the button, so it lies beneath; its count still goes up by one per search, also
    // when the button is hit.
    auto& backdrop = ui.Box("Backdrop", {0, 0}, {1280, 720}).gameObject().AddComponent<CountingImage>();
    auto& button = ui.ButtonAt("Button", {100, 100}, {100, 100});
    ui.HoverLogOn(button.gameObject(), "Button");
    struct Case {
        const char* what;
        std::function<void()> act;
        int hitTests;  // backdrop hit tests after the act
        size_t logged; // log entries after the act
    };
    // The cases run in order on one UI, and both numbers are running totals: a press adds a search
    // but no entry, hence 3 and 1 after 2 and 1.
    const Case cases[] = {
        {"the first frame sees the mouse", [&] { ui.world.Step(); }, 1, 0},
        {"a mouse at rest", [&] { ui.world.StepFrames(30); }, 1, 0},
        {"the mouse moves onto the button",
         [&] {
             ui.MoveTo({150, 150});
         },
         2, 1},
        {"it rests there", [&] { ui.world.StepFrames(30); }, 2, 1},
        {"a press where it rests",
         [&] {
             ui.Press({150, 150});
         },
         3, 1},
        {"held still", [&] { ui.world.StepFrames(30); }, 3, 1},
        {"released where it rests",
         [&] {
             ui.Release({150, 150});
         },
         4, 2},
        {"the mouse moves off",
         [&] {
             ui.MoveTo({600, 600});
         },
         5, 3},
        {"a finger comes down",
         [&] {
             // A finger has no hover before it lands, so coming down logs an enter.
             Input::ApplyTouch(3, {150, 150}, TouchPhase::Began);
             ui.world.Step();
         },
         6, 4},
        {"the finger rests", [&] { ui.world.StepFrames(30); }, 6, 4},
        {"the finger moves a little",
         [&] {
             Input::ApplyTouch(3, {152, 150}, TouchPhase::Moved);
             ui.world.Step();
         },
         7, 4},
        {"the finger lifts",
         [&] {
             // Lifting logs two entries, the click and then the exit, because the pointer itself
             // is gone; the move of 2 units did not spoil the click.
             Input::ApplyTouch(3, {152, 150}, TouchPhase::Ended);
             ui.world.Step();
         },
         8, 6},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(backdrop.hitTests, c.hitTests) << c.what;
        EXPECT_EQ(ui.log.size(), c.logged) << c.what;
    }
    EXPECT_EQ(ui.log, (std::vector<std::string>{"Button.enter", "Button.click", "Button.exit", "Button.enter", "Button.click",
                                                "Button.exit"}));
}

TEST(EventRouting, HoverFollowsThePointerNotTheUiUnderARestingMouse) {
    EventsFixture ui;
    ui.MoveTo({150, 150});
    auto& button = ui.ButtonAt("Late", {100, 100}, {100, 100}); // appears under the resting mouse
    ui.HoverLogOn(button.gameObject(), "Late");
    ui.world.StepFrames(5);
    EXPECT_TRUE(ui.log.empty());
    // One unit of movement is enough to search again and find the button.
    ui.MoveTo({151, 150});
    EXPECT_EQ(ui.log, (std::vector<std::string>{"Late.enter"}));
    // The tap adds only a click: the pointer is already inside, so there is no second enter.
    ui.Tap({151, 150});
    EXPECT_EQ(ui.log, (std::vector<std::string>{"Late.enter", "Late.click"}));
}
