/*
 * Checks the orbiting camera, its views per mode, the field of view on tall screens and the
 * snapping bike list, in small hand-built worlds instead of the garage scene. Drags are sent to
 * DragScreen as pointer events, and the pivot listening to it turns over the following frames, so
 * the world has to be stepped before an angle is read. Scripted turns share that pivot and switch
 * the drag area off while they run, and several tests guard that hand-over. The list tests work
 * out normalized scroll positions from entry, gap and viewport sizes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "garage/CameraManager.h"
#include "garage/CameraRotateAround.h"
#include "garage/CameraScreenFit.h"
#include "garage/DragScreen.h"
#include "garage/SnapScroll.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using game::DragScreen;

TEST(DragScreen, PointerPositionsAreDragUnitsFromTheScreenCentre) {
    struct Case {
        Vector2 pixel;
        int width, height;
        Vector2 units;
    };
    // 250 pixels from the centre make 0.5 units, so one unit is 500 pixels. Up is positive. On the
    // odd-sized screen the centre comes from integer division, 1281 / 2 = 640 and 723 / 2 = 361.
    const Case cases[] = {
        {{640.f, 360.f}, 1280, 720, {0.f, 0.f}},
        {{890.f, 360.f}, 1280, 720, {0.5f, 0.f}},
        {{640.f, 110.f}, 1280, 720, {0.f, -0.5f}},
        {{640.f, 361.f}, 1281, 723, {0.f, 0.f}}, // whole-number halves: 640 and 361
    };
    for (const Case& c : cases) {
        const Vector2 u = DragScreen::ConvertPointer(c.pixel, c.width, c.height);
        EXPECT_FLOAT_EQ(u.x, c.units.x) << c.pixel.x << "," << c.pixel.y;
        EXPECT_FLOAT_EQ(u.y, c.units.y) << c.pixel.x << "," << c.pixel.y;
    }
}

// A drag area on a canvas and an orbit pivot listening to it.
class Orbit : public ::testing::Test {
protected:
    // The pivot is given its drag area before the first step, so it is already wired on its first
    // frame.
    void SetUp() override {
        engine::GameObject& canvas = world.Spawn("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        engine::GameObject& area = world.Spawn("DragArea", &canvas.transform());
        area.AddComponent<engine::ui::RectTransform>().Stretch();
        area.AddComponent<engine::ui::Image>();
        drag = &area.AddComponent<DragScreen>();
        engine::GameObject& pivotObject = world.Spawn("Pivot");
        pivot = &pivotObject.AddComponent<game::CameraRotateAround>();
        pivot->dragScreen = drag;
        world.Step();
    }
    // A press at the screen centre, then a drag to `units` away from it.
    void DragBy(Vector2 units) {
        // One event object serves all three calls. It is moved before OnBeginDrag, so both the
        // begin and the drag see the final position: 0.5 units up takes y from 360 to 610. No
        // pointer-up is sent.
        engine::ui::PointerEventData e;
        e.position = {640.f, 360.f};
        drag->OnPointerDown(e);
        e.position += units * DragScreen::kPixelsPerUnit;
        drag->OnBeginDrag(e);
        drag->OnDrag(e);
    }
    // Angles read back in the 0 to 360 range, as the -60 that reads as 300 in the mode test shows,
    // so a pitch below zero would appear here as a large number.
    float Pitch() const { return pivot->transform().localEulerAngles().x; }

    engine::testing::World world;
    DragScreen* drag = nullptr;
    game::CameraRotateAround* pivot = nullptr;
};

TEST_F(Orbit, DraggingUpLowersThePitchThirtyDegreesPerUnit) {
    pivot->transform().SetLocalEulerAngles({35.f, 10.f, 0.f});
    pivot->enableRotate = true;
    DragBy({0.f, 0.5f});
    // The drag is measured from the angle the pivot had when it began, so the target is 35 - 0.5 *
    // 30 = 20.
    EXPECT_FLOAT_EQ(pivot->startEulerAngle.x, 35.f);
    world.StepSeconds(3.f);
    EXPECT_NEAR(Pitch(), 20.f, 0.05f) << "0.5 units up is 15 degrees down";
    EXPECT_NEAR(pivot->transform().localEulerAngles().y, 10.f, 0.05f);

    // A new drag starts from the angle reached so far: 10 + 0.4 * 50 = 30.
    DragBy({0.4f, 0.f});
    world.StepSeconds(3.f);
    EXPECT_NEAR(pivot->transform().localEulerAngles().y, 30.f, 0.05f) << "sideways is 50 degrees per unit";
}

TEST_F(Orbit, ThePitchIsHeldJustAboveNineDegrees) {
    pivot->transform().SetLocalEulerAngles({20.f, 0.f, 0.f});
    pivot->enableRotate = true;
    DragBy({0.f, 1.f}); // aims 30 degrees lower, at -10
    world.StepSeconds(3.f);
    // Both bounds are needed. Without the limit the pitch would go to -10, which reads as 350 and
    // would pass the lower bound alone.
    EXPECT_GE(Pitch(), 9.f);
    EXPECT_LT(Pitch(), 10.f);
}

TEST_F(Orbit, NothingTurnsWithoutFreeRotationOrWhileTheAreaIsHeld) {
    pivot->transform().SetLocalEulerAngles({30.f, 0.f, 0.f});
    // The two conditions are tried one at a time: first a live drag area with enableRotate left at
    // its default, then enableRotate on with the area switched off.
    DragBy({0.f, 0.5f});
    world.StepSeconds(1.f);
    EXPECT_NEAR(Pitch(), 30.f, 1e-3f);
    pivot->enableRotate = true;
    drag->SetEnableRaycastTarget(false);
    world.StepSeconds(1.f);
    EXPECT_NEAR(Pitch(), 30.f, 1e-3f);
}

TEST_F(Orbit, ATurnTakesASecondAndHoldsTheDragAreaUnlessToldNot) {
    pivot->RotateTo({20.f, 90.f, 0.f});
    EXPECT_FALSE(drag->EnableRaycastTarget());
    // The turn lasts one second, so the area is still held at 0.5 s and has been given back by
    // 1.05 s.
    world.StepSeconds(0.5f);
    EXPECT_FALSE(drag->EnableRaycastTarget());
    world.StepSeconds(0.55f);
    EXPECT_TRUE(drag->EnableRaycastTarget());
    EXPECT_NEAR(pivot->transform().localEulerAngles().y, 90.f, 0.05f);

    // With ignoreRaycast the area keeps taking touches throughout the turn. An empty callback is
    // accepted when nobody waits for the end.
    pivot->RotateTo({15.f, 0.f, 0.f}, {}, /*ignoreRaycast=*/true);
    EXPECT_TRUE(drag->EnableRaycastTarget());
    world.StepSeconds(1.1f);
    EXPECT_NEAR(Pitch(), 15.f, 0.05f);
}

// A turn that held the drag area and is cut short by one that does not must give the area back.
TEST_F(Orbit, ATurnCutShortGivesTheDragAreaBack) {
    int completed = 0;
    pivot->RotateTo({20.f, 90.f, 0.f}, [&] { ++completed; });
    world.StepSeconds(0.3f);
    // The second turn replaces the first after 0.3 s. It never holds the area itself, so the area
    // must be released at the moment of replacement, as no later step of the first turn will do
    // it.
    pivot->RotateTo({12.f, -40.f, 0.f}, {}, /*ignoreRaycast=*/true);
    EXPECT_TRUE(drag->EnableRaycastTarget());
    // Together with the 0.3 s before, this passes the time at which the first turn would have
    // ended, so a callback left behind would have run by now.
    world.StepSeconds(1.2f);
    EXPECT_EQ(completed, 0) << "the first turn never ended";
    EXPECT_TRUE(drag->EnableRaycastTarget());
}

// Each mode has its authored view: the pivot turns to its angles, the camera
// glides to its place in a second of real time, paused or not.
TEST_F(Orbit, ChangingModeMovesTheCameraToItsViewOnRealTime) {
    // The camera is a child of the pivot, so its local position is an offset that turns with the
    // pivot.
    engine::GameObject& cameraObject = world.Spawn("Camera", &pivot->transform());
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    // One object describes a whole view: its position is meant for the camera and its angles for
    // the pivot.
    engine::GameObject& rowObject = world.Spawn("GarageView");
    rowObject.transform().SetLocalPosition({0.f, -0.2f, -5.f});
    rowObject.transform().SetLocalEulerAngles({12.f, -60.f, 0.f});
    auto& manager = world.Spawn("CameraManager").AddComponent<game::CameraManager>();
    manager.camera = &camera;
    manager.cameraPosition = &cameraObject.transform();
    manager.rotateAround = pivot;
    manager.dragScreen = drag;
    manager.customizePositions = {{game::CameraManager::Mode::Garage, &rowObject.transform()}};
    manager.Initialized();
    // Set to true first, so the false expected below can only come from the mode change.
    pivot->enableRotate = true;

    // Scaled time almost stands still here, so a camera glide that followed it would hardly have
    // moved when its position is checked.
    engine::Time::SetTimeScale(0.0000001f);
    manager.ChangeCameraMode(game::CameraManager::Mode::Garage, true);
    EXPECT_EQ(manager.CurrentMode(), game::CameraManager::Mode::Garage);
    EXPECT_FALSE(pivot->enableRotate);
    world.StepSeconds(1.05f);
    EXPECT_NEAR(glm::length(cameraObject.transform().localPosition() - Vector3(0.f, -0.2f, -5.f)), 0.f, 1e-3f);
    engine::Time::SetTimeScale(1.f);
    world.StepSeconds(1.05f);
    // The pivot's angle is checked only after a further second at normal time scale. The view's
    // -60 degrees reads back as 300.
    EXPECT_NEAR(pivot->transform().localEulerAngles().y, 300.f, 0.1f);

    // Dragging over the scene gives the player the orbit back.
    DragBy({0.1f, 0.f});
    EXPECT_TRUE(pivot->enableRotate);
}

TEST(CameraScreenFit, ATallScreenWidensTheViewSoTheBikeFits) {
    game::CameraScreenFit fit;
    EXPECT_FLOAT_EQ(fit.FovFor(16.f / 9.f), fit.verticalFov);
    const float tall = fit.FovFor(720.f / 1560.f);
    // Turns the vertical angle into a horizontal one through the aspect ratio, width over height,
    // here 720 / 1560 or about 0.46. FovFor has to widen the vertical angle until this result
    // equals minHorizontalFov; at 16:9 it leaves verticalFov as it is.
    const float horizontal =
        2.f * std::atan(std::tan(tall * 0.5f * engine::Mathf::Deg2Rad) * 720.f / 1560.f) * engine::Mathf::Rad2Deg;
    EXPECT_NEAR(horizontal, fit.minHorizontalFov, 1e-3f);
}

// A list of 10 entries 200 wide with gaps of 20 in a viewport 600 wide.
class Snap : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject& canvas = world.Spawn("Canvas");
        // A constant pixel size keeps the lengths below independent of the screen's size.
        canvas.AddComponent<engine::ui::Canvas>().uiScaleMode = engine::ui::Canvas::ScaleMode::ConstantPixelSize;
        engine::GameObject& view = world.Spawn("Viewport", &canvas.transform());
        auto& viewRect = view.AddComponent<engine::ui::RectTransform>();
        viewRect.sizeDelta = {600.f, 150.f};
        engine::GameObject& content = world.Spawn("Content", &view.transform());
        auto& contentRect = content.AddComponent<engine::ui::RectTransform>();
        contentRect.anchorMin = contentRect.anchorMax = contentRect.pivot = {0.f, 0.5f};
        // The width of 100 is deliberately not the final one: SetupList has to replace it with the
        // computed length.
        contentRect.sizeDelta = {100.f, 150.f};
        scroll = &view.AddComponent<engine::ui::ScrollRect>();
        scroll->content = &contentRect;
        scroll->vertical = false;
        auto makeArrow = [&](const char* name) {
            return &world.Spawn(name, &canvas.transform()).AddComponent<engine::ui::Button>();
        };
        snap = &world.Spawn("List").AddComponent<game::SnapScroll>();
        snap->content = &contentRect;
        snap->viewport = &viewRect;
        snap->scrollRect = scroll;
        snap->leftArrow = makeArrow("Left");
        snap->rightArrow = makeArrow("Right");
        snap->maxItem = 10;
        snap->itemLength = 200.f;
        snap->itemSpace = 20;
        // SetupList works from the counts, lengths and references above, so they all have to be
        // set before it is called.
        snap->SetupList();
        world.Step();
    }
    engine::testing::World world;
    engine::ui::ScrollRect* scroll = nullptr;
    game::SnapScroll* snap = nullptr;
};

TEST_F(Snap, TheContentFitsEveryEntryAndEachEntryHasItsPosition) {
    // Ten entries and nine gaps: 10 * 200 + 9 * 20 = 2180. The content can travel that length less
    // the viewport's 600, which is 1580.
    EXPECT_FLOAT_EQ(snap->contentLength, 2180.f);
    EXPECT_FLOAT_EQ(snap->content->sizeDelta.x, 2180.f);
    EXPECT_FLOAT_EQ(snap->contentMoveLength, 1580.f);
    EXPECT_FLOAT_EQ(snap->TargetPosition(0), 0.f);
    EXPECT_FLOAT_EQ(snap->TargetPosition(9), 1.f);
    // Entry 4 starts at 4 * 220 = 880 and has its centre at 980; putting that in the middle of the
    // viewport takes 980 - 300 = 680. For entry 0 the same sum gives -200 and for entry 9 it gives
    // 1780, so they are held to the ends, 0 and 1.
    EXPECT_NEAR(snap->TargetPosition(4), 680.f / 1580.f, 1e-6f);
    EXPECT_NEAR(snap->TargetPosition(4), 0.430f, 1e-3f);
}

TEST_F(Snap, SnappingAtOnceOrWithAGlide) {
    snap->UpdateScroll(4, false);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.430f, 1e-3f);
    snap->UpdateScroll(9, true);
    world.StepSeconds(0.25f);
    const float midway = scroll->horizontalNormalizedPosition();
    EXPECT_GT(midway, 0.430f);
    // The upper bound lies above 1, so the glide may overshoot the end on its way. It has to be at
    // rest there 0.55 s after it began.
    EXPECT_LT(midway, 1.2f);
    world.StepSeconds(0.3f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1.f, 1e-3f);
    // A new snap stops the running glide.
    snap->UpdateScroll(0, true);
    snap->UpdateScroll(0, false);
    world.StepSeconds(0.6f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.f, 1e-3f);
}

TEST_F(Snap, TheArrowsStopAtTheEndsOfTheList) {
    struct Case {
        int number;
        bool active, left, right;
    };
    // Entry 0 has nothing to its left and entry 9, the last of ten, nothing to its right. The
    // final row shows that switching the arrows off wins over the position.
    for (const Case& c :
         {Case{0, true, false, true}, Case{5, true, true, true}, Case{9, true, true, false}, Case{5, false, false, false}}) {
        snap->SetCurrentNumber(c.number);
        snap->SetActiveArrowBtn(c.active);
        EXPECT_EQ(snap->leftArrow->interactable, c.left) << c.number;
        EXPECT_EQ(snap->rightArrow->interactable, c.right) << c.number;
    }
    snap->SetCurrentNumber(14);
    // The number is held between 0 and maxItem, with both ends included.
    EXPECT_EQ(snap->currentNumber(), 10);
    snap->SetCurrentNumber(-3);
    EXPECT_EQ(snap->currentNumber(), 0);
}

} // namespace
