/*
 * Feeds input through the setters a backend would use and checks what game code reads back. Input
 * is a set of free functions over shared state, so a World has to exist first: creating one clears
 * that state, and stepping it moves input on to the next frame. Presses and releases therefore
 * show as edges for one frame, and touches pass from phase to phase. Buttons, keys and the mouse
 * share one edge test through a table of controls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "IoSupport.h"
#include "engine/Input.h"
#include "engine/testing/World.h"

namespace Input = engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

namespace {

// What a component saw of one control in each Update.
struct Seen {
    // The order held, down, up matters: the readers and the expected rows fill these by position.
    bool held, down, up;
    bool operator==(const Seen&) const = default;
};

struct Watcher : engine::Component {
    // Must be set before the first Step, because calling an empty std::function throws.
    std::function<Seen()> read;
    std::vector<Seen> frames;
    void Update() override { frames.push_back(read()); }
};

// A control as the backend drives it and the game reads it.
struct Control {
    const char* name;
    std::function<void(bool)> set;
    std::function<Seen()> read;
};

const std::vector<Control>& Controls() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const std::vector<Control> controls{
        {"key W", [](bool d) { Input::SetKey(KeyCode::W, d); },
         [] {
             return Seen{Input::GetKey(KeyCode::W), Input::GetKeyDown(KeyCode::W), Input::GetKeyUp(KeyCode::W)};
         }},
        {"right mouse button", [](bool d) { Input::SetMouseButton(1, d); },
         [] {
             return Seen{Input::GetMouseButton(1), Input::GetMouseButtonDown(1), Input::GetMouseButtonUp(1)};
         }},
        {"button Brake_Android", [](bool d) { Input::SetButton("Brake_Android", d); },
         [] {
             return Seen{Input::GetButton("Brake_Android"), Input::GetButtonDown("Brake_Android"),
                         Input::GetButtonUp("Brake_Android")};
         }},
    };
    return controls;
}

} // namespace

TEST(Input, PressAndReleaseEdgesLastExactlyOneFrame) {
    for (const Control& control : Controls()) {
        SCOPED_TRACE(control.name);
        engine::testing::World world;
        auto& watcher = world.Spawn("Watcher").AddComponent<Watcher>();
        // Set after creation but before any Step, so the first Update already has a reader.
        watcher.read = control.read;

        control.set(true);
        world.Step();      // pressed
        control.set(true); // still held: no new edge
        world.Step();
        control.set(false);
        world.Step(); // released
        world.Step();
        // With no Step in between, the control ends up not held, yet both edges are reported:
        // {false, true, true}. The following frame is blank again.
        control.set(true); // a tap inside one frame keeps both edges
        control.set(false);
        world.Step();
        world.Step();

        // One row per Step, read as held, down, up. The second row shows that setting a held
        // control again gives no new edge.
        const std::vector<Seen> expected{{true, true, false},   {true, false, false}, {false, false, true},
                                         {false, false, false}, {false, true, true},  {false, false, false}};
        EXPECT_EQ(watcher.frames, expected);
    }
}

TEST(Input, EachWorldStartsWithNothingPressed) {
    {
        // The inner scope ends this world with a key, an axis and a touch still active, so the
        // second world would show them if they carried over.
        engine::testing::World world;
        Input::SetKey(KeyCode::LeftArrow, true);
        Input::SetAxis("HorizontalStick_Android", 0.7f);
        Input::ApplyTouch(3, Vector2{10.f, 10.f}, TouchPhase::Began);
    }
    engine::testing::World world;
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftArrow));
    EXPECT_EQ(Input::GetAxis("HorizontalStick_Android"), 0.f);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::anyKey());
}

TEST(Input, TouchGoesThroughItsPhasesWithPerFrameDeltas) {
    engine::testing::World world;
    struct Expect {
        TouchPhase phase;
        Vector2 position, delta;
    };
    std::vector<Expect> seen;
    // Reads the touch and then steps, so the events sent between two calls of look belong to one
    // frame. A failed ASSERT leaves just the lambda; the size check further down then catches the
    // missing entry.
    auto look = [&] {
        ASSERT_EQ(Input::touchCount(), 1);
        engine::Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.fingerId, 4);
        seen.push_back({t.phase, t.position, t.deltaPosition});
        world.Step();
    };
    Input::ApplyTouch(4, {100.f, 50.f}, TouchPhase::Began);
    // Position and delta still follow the move: x goes from 100 to 101, so the first frame reports
    // a delta of 1.
    Input::ApplyTouch(4, {101.f, 50.f}, TouchPhase::Moved); // moving in its first frame stays Began
    look();
    look(); // no event: Stationary
    Input::ApplyTouch(4, {110.f, 55.f}, TouchPhase::Moved);
    // The delta spans the whole frame, not the last event: from (101, 50) to (120, 60) is (19,
    // 10).
    Input::ApplyTouch(4, {120.f, 60.f}, TouchPhase::Moved);
    look();
    // Ends where the last move left it, so the delta is zero, and the touch can still be read for
    // this one frame.
    Input::ApplyTouch(4, {120.f, 60.f}, TouchPhase::Ended);
    look();
    EXPECT_EQ(Input::touchCount(), 0) << "an ended touch is gone the next frame";

    const std::vector<Expect> expected{{TouchPhase::Began, {101.f, 50.f}, {1.f, 0.f}},
                                       {TouchPhase::Stationary, {101.f, 50.f}, {0.f, 0.f}},
                                       {TouchPhase::Moved, {120.f, 60.f}, {19.f, 10.f}},
                                       {TouchPhase::Ended, {120.f, 60.f}, {0.f, 0.f}}};
    // Must stop the test on a mismatch, because the loop indexes both lists by the same i.
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].phase, expected[i].phase);
        EXPECT_EQ(seen[i].position, expected[i].position);
        EXPECT_EQ(seen[i].delta, expected[i].delta);
    }
}

TEST(Input, SetTouchesReplacesTheFramesTouches) {
    engine::testing::World world;
    Input::SetTouches({{1, {5.f, 5.f}, {0.f, 0.f}, TouchPhase::Began}, {2, {9.f, 9.f}, {1.f, 1.f}, TouchPhase::Canceled}});
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
    // The step drops the canceled touch, while the one that began stays on as Stationary without
    // any new event.
    world.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    // Capturing starts here so that the message can only come from the read past the end, which
    // returns a touch with finger id 0.
    testsupport::LogCapture log;
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);
    EXPECT_FALSE(log.messages.empty());
}

TEST(Input, NamedAxesReadAsSetAndUnknownNamesWarnOnce) {
    engine::testing::World world;
    testsupport::LogCapture log;
    EXPECT_EQ(Input::GetAxis("HorizontalDpad_Android"), 0.f); // set up, nothing pressed
    Input::SetAxis("HorizontalDpad_Android", -1.f);
    // The value is readable at once, without a Step, and GetAxis gives the same unsmoothed number
    // as GetAxisRaw.
    EXPECT_EQ(Input::GetAxis("HorizontalDpad_Android"), -1.f);
    EXPECT_EQ(Input::GetAxisRaw("HorizontalDpad_Android"), -1.f);
    EXPECT_TRUE(log.messages.empty());

    EXPECT_EQ(Input::GetAxis("Jump Axis"), 0.f);
    EXPECT_EQ(Input::GetAxis("Jump Axis"), 0.f);
    EXPECT_FALSE(Input::GetButtonDown("Fire9"));
    // Three reads but two messages: one for "Jump Axis", whose second read is silent, and one for
    // "Fire9".
    EXPECT_EQ(log.messages.size(), 2u);
}

TEST(Input, MouseAndAccelerationReadAsSet) {
    engine::testing::World world;
    Input::SetMousePosition({640.f, 20.f});
    Input::SetAcceleration({0.2f, -0.1f, -0.97f});
    world.Step();
    EXPECT_EQ(Input::mousePosition(), (Vector2{640.f, 20.f}));
    EXPECT_EQ(Input::acceleration(), (engine::Vector3{0.2f, -0.1f, -0.97f}));
    // A button that was never set reads as not pressed.
    EXPECT_FALSE(Input::GetMouseButton(7));
}
