/*
 * Checks a single tween animation: its defaults, what happens when Show, Hide, Kill and Complete
 * cut into each other, its loops and delays, and the property each kind drives. Show runs from
 * From to EndTo and Hide runs back, and the callback given to either reports its end. A frame
 * lasts 0.1 seconds and SlidingPanel moves linearly from 0 to 100 in one second, so each frame is
 * worth 10 units of X. Options can be changed on a finished panel because Show reads them when it
 * is called, but what happens at creation has to be set inside Built.
 */
#include "UiAnimFixture.h"

#include "engine/Time.h"
#include "engine/ui/Image.h"

using namespace uianim_test;

namespace {
using TweenAnimationTest = UiAnimFixture;
// Used only by readers whose case adds a RectTransform. The Move case has none and reads the plain
// transform.
engine::ui::RectTransform* RectOf(engine::GameObject& go) { return go.GetComponent<engine::ui::RectTransform>(); }
} // namespace

TEST_F(TweenAnimationTest, DefaultsAreThoseOfTheKit) {
    BaseOptions base;
    EXPECT_EQ(base.ShowEase, engine::tween::Ease::OutBack);
    EXPECT_EQ(base.HideEase, engine::tween::Ease::InBack);
    EXPECT_FLOAT_EQ(base.Duration, 0.1925f);
    EXPECT_EQ(base.StartDelay, 0.f);
    EXPECT_FALSE(base.IgnoreTimeScale);
    EXPECT_EQ(base.LoopTime, 0);
    // An EndTo of -1 on every axis is a sentinel for "not set". It is replaced at first use by the
    // value the widget has then.
    EXPECT_EQ(Vector3Options{}.EndTo, engine::Vector3(-1, -1, -1));
    EXPECT_EQ(FloatOptions{}.EndTo, -1.f);
    EXPECT_TRUE(CanvasGroupOptions{}.BlockRaycast);
    auto& a = world.Spawn("A").AddComponent<TweenAnimation>();
    EXPECT_EQ(a._showOn, EShow::OnCreate);
    EXPECT_TRUE(a.registerScreenToggle());
    EXPECT_TRUE(a.IsVector3Option());
    EXPECT_FALSE(a.IsFadeAnimation());
}

TEST_F(TweenAnimationTest, FadePanelBlocksTouchesOnlyWhileVisible) {
    engine::ui::CanvasGroup* group = nullptr;
    TweenAnimation* fade = nullptr;
    Built([&] {
        auto& go = world.Spawn("Panel");
        group = &go.AddComponent<engine::ui::CanvasGroup>(); // alpha 1, blocking
        fade = &go.AddComponent<TweenAnimation>();
        fade->_animation = EAnimation::Fade;
        fade->_canvasGroup = group;
        // The sentinel has to be resolved before From is written to the group. In the other order
        // EndTo would become 0 and the panel would never appear.
        fade->_canvasGroupOptions.From = 0.f; // EndTo left at the sentinel
        fade->_baseOptions.ShowEase = engine::tween::Ease::Linear;
        fade->_baseOptions.HideEase = engine::tween::Ease::Linear;
        fade->_baseOptions.Duration = 1.f;
    });
    // Shown at creation: the sentinel became the alpha it had then.
    EXPECT_EQ(fade->canvasGroupOptions().EndTo, 1.f);
    EXPECT_EQ(group->alpha, 0.f);
    EXPECT_FALSE(group->blocksRaycasts);
    world.StepFrames(10);
    EXPECT_EQ(group->alpha, 1.f);
    EXPECT_TRUE(group->blocksRaycasts);

    bool hidden = false;
    fade->Hide(1.f, [&] { hidden = true; });
    // The panel is still fully visible when the hide begins, so it goes on blocking. Blocking ends
    // when alpha is back at 0.
    EXPECT_TRUE(group->blocksRaycasts);
    world.StepFrames(5);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
    world.StepFrames(5);
    EXPECT_TRUE(hidden);
    EXPECT_EQ(group->alpha, 0.f);
    EXPECT_FALSE(group->blocksRaycasts);

    // Killed half way in: back to From, and an invisible panel stops blocking.
    fade->Show(1.f);
    // Ten frames finish the show and two are spare. Three frames of hiding then bring alpha to
    // about 0.7, so the 0 expected below can only come from Kill.
    world.StepFrames(12);
    fade->Hide(1.f);
    world.StepFrames(3);
    fade->Kill();
    EXPECT_EQ(group->alpha, 0.f);
    EXPECT_FALSE(group->blocksRaycasts);
}

TEST_F(TweenAnimationTest, ShowDuringHideRestartsFromFrom) {
    auto& a = SlidingPanel("Panel");
    a.Show(1.f);
    world.StepFrames(10);
    bool hideDone = false, showDone = false;
    a.Hide(1.f, [&] { hideDone = true; });
    EXPECT_EQ(X(a), 100.f);
    world.StepFrames(3);
    EXPECT_NEAR(X(a), 70.f, 1e-3f);
    // The show does not go on from 70 but jumps to From, so four frames later X is 40 and not 110.
    a.Show(1.f, [&] { showDone = true; });
    EXPECT_EQ(X(a), 0.f);
    EXPECT_TRUE(a.IsShow());
    world.StepFrames(4);
    EXPECT_NEAR(X(a), 40.f, 1e-3f);
    world.StepFrames(10);
    EXPECT_EQ(X(a), 100.f);
    EXPECT_TRUE(showDone);
    EXPECT_FALSE(hideDone) << "the stopped hide never completes";
}

TEST_F(TweenAnimationTest, HideDuringShowStartsFromEndToAtOnce) {
    auto& a = SlidingPanel("Panel");
    std::vector<std::string> order;
    a.Show(1.f, [&] { order.push_back("shown"); });
    world.StepFrames(3);
    EXPECT_NEAR(X(a), 30.f, 1e-3f);
    // Hide jumps to EndTo even though the show had only reached 30, then takes its full second:
    // five frames later X is 50.
    a.Hide(1.f, [&] { order.push_back("hidden"); });
    EXPECT_EQ(X(a), 100.f);
    world.StepFrames(5);
    EXPECT_NEAR(X(a), 50.f, 1e-3f);
    world.StepFrames(10);
    EXPECT_EQ(X(a), 0.f);
    // Unlike a hide stopped by Show, a show cut short by Hide still reports its completion, and
    // does so before the hide reports its own.
    EXPECT_EQ(order, (std::vector<std::string>{"shown", "hidden"}));
    EXPECT_FALSE(a.IsShow());
}

TEST_F(TweenAnimationTest, AShowOutlastingTheHideCannotBringTheWidgetBack) {
    auto& a = SlidingPanel("Panel");
    a.Show(2.f); // a slow show, two seconds
    world.StepFrames(2);
    a.Hide(1.f); // a quick hide, over long before the show would be
    // The hide ends ten frames into this loop, and the show would have ended after 18, since two
    // of its 20 frames are already gone. Thirty frames run past both, so a show still alive
    // underneath would be noticed. Checking from i = 10, the eleventh step, leaves one frame to
    // spare.
    for (int i = 0; i < 30; ++i) {
        world.Step();
        if (i >= 10) {
            ASSERT_EQ(X(a), 0.f) << "frame " << i << ": the hide is the last word";
        }
    }
}

TEST_F(TweenAnimationTest, EndlessYoyoPulsesWithoutCompletingUntilHidden) {
    TweenAnimation* pulse = nullptr;
    Built([&] {
        auto& go = world.Spawn("Button");
        pulse = &go.AddComponent<TweenAnimation>();
        pulse->_animation = EAnimation::Scale;
        pulse->_showOn = EShow::None;
        pulse->_vector3Options.From = {1, 1, 1};
        pulse->_vector3Options.EndTo = {1.2f, 1.2f, 1.2f};
        pulse->_baseOptions.ShowEase = engine::tween::Ease::InOutSine;
        pulse->_baseOptions.Duration = 0.5f;
        // A negative LoopTime repeats without end, so the show has no completion to report.
        pulse->_baseOptions.LoopTime = -1;
        pulse->_baseOptions.LoopType = engine::tween::LoopType::Yoyo;
    });
    bool completed = false;
    pulse->Show(1.f, [&] { completed = true; });
    // Starting values outside the range of the pulse make the first sample replace both. One sweep
    // takes five frames, so 100 frames give ten full pulses and samples at both ends.
    float low = 2.f, high = 0.f;
    for (int i = 0; i < 100; ++i) {
        world.Step();
        float s = pulse->transform().localScale().x;
        low = std::min(low, s);
        high = std::max(high, s);
    }
    EXPECT_FALSE(completed);
    EXPECT_TRUE(pulse->IsRunning());
    EXPECT_NEAR(low, 1.f, 1e-3f);
    EXPECT_NEAR(high, 1.2f, 1e-3f);

    bool hidden = false;
    world.StepFrames(2); // mid-pulse
    // The endless loop count applies to the show alone: the hide runs once, takes 0.5 seconds and
    // completes.
    pulse->Hide(1.f, [&] { hidden = true; });
    world.StepFrames(5);
    EXPECT_TRUE(hidden);
    for (int i = 0; i < 10; ++i) {
        world.Step();
        ASSERT_NEAR(pulse->transform().localScale().x, 1.f, 1e-5f) << "the pulse stopped with the hide";
    }
    // Even the hide does not trigger the callback of an endless show, unlike the finite show in
    // HideDuringShowStartsFromEndToAtOnce.
    EXPECT_FALSE(completed);
}

TEST_F(TweenAnimationTest, FiniteLoopsCompleteOnceAfterTheirIntervals) {
    auto& a = SlidingPanel("Blink");
    // The first loop runs from 0 to 1.0 seconds, the pause until 1.5, the second loop until 2.5.
    // The checks fall at 1.2, 1.5, 1.9 and 3.4 seconds. The widget rests at EndTo during the
    // pause, and the callback runs once for both loops together.
    a._baseOptions.LoopTime = 2;
    a._baseOptions.DelayPerOneTimeLoop = 0.5f;
    int completions = 0;
    a.Show(1.f, [&] { ++completions; });
    world.StepFrames(12); // in the pause after the first loop
    EXPECT_EQ(X(a), 100.f);
    world.StepFrames(3); // second loop: restarted from From
    EXPECT_NEAR(X(a), 0.f, 1e-3f);
    world.StepFrames(4);
    EXPECT_NEAR(X(a), 40.f, 1e-3f);
    EXPECT_EQ(completions, 0);
    world.StepFrames(15);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(a.IsRunning());
}

TEST_F(TweenAnimationTest, DurationDeltaScalesDurationAndDelay) {
    auto& a = SlidingPanel("Panel");
    a._baseOptions.StartDelay = 0.5f;
    // The factor of 2 stretches the delay from 0.5 to 1 second and the slide from 1 to 2 seconds.
    // After ten frames the panel is about to start, and after twenty it is half way.
    a.Show(2.f);
    world.StepFrames(10);
    EXPECT_NEAR(X(a), 0.f, 1e-3f);
    world.StepFrames(10);
    EXPECT_NEAR(X(a), 50.f, 1e-3f);
}

TEST_F(TweenAnimationTest, SentinelEndToIsResolvedOnceAtFirstUse) {
    TweenAnimation* a = nullptr;
    Built([&] {
        auto& go = world.Spawn("Logo");
        go.transform().SetLocalPosition({3, 4, 5});
        a = &go.AddComponent<TweenAnimation>();
        a->_animation = EAnimation::MoveLocal;
        // Keeps creation from being the first use, which would fix the target at {3, 4, 5}. The
        // three different positions make the result tell which moment counted.
        a->_showOn = EShow::None;
        a->_vector3Options.From = {0, -50, 0};
    });
    a->transform().SetLocalPosition({7, 7, 7}); // before first use: this is the target
    a->Show(1.f);
    a->transform().SetLocalPosition({9, 9, 9}); // after: ignored
    world.StepFrames(10);
    EXPECT_EQ(a->vector3Options().EndTo, engine::Vector3(7, 7, 7));
    EXPECT_EQ(a->transform().localPosition(), engine::Vector3(7, 7, 7));
}

TEST_F(TweenAnimationTest, ShowActivatesAndCreationShowsPerShowOn) {
    struct Case {
        EShow showOn;
        bool shownAtCreation;
        bool shownOnReenable;
    };
    for (auto c : {Case{EShow::None, false, false}, Case{EShow::OnCreate, true, false}, Case{EShow::Enable, true, true}}) {
        TweenAnimation* a = nullptr;
        // The panel pointer is reset for each case, and _showOn is written inside Built because
        // creation is the moment it decides about.
        Built([&] {
            a = &SlidingPanel("P");
            a->_showOn = c.showOn;
        });
        EXPECT_EQ(a->IsShow(), c.shownAtCreation) << static_cast<int>(c.showOn);
        world.StepFrames(12);
        // The callback deactivates the object only once the hide is over, so IsShow is false
        // before the reactivation below. With EShow::None nothing was shown before, and the hide
        // must still complete.
        a->Hide(1.f, [a] { a->gameObject().SetActive(false); });
        world.StepFrames(12);
        EXPECT_FALSE(a->gameObject().activeSelf());
        a->gameObject().SetActive(true);
        // OnCreate shows once and does not repeat when the object is switched on again. Enable
        // does so each time.
        EXPECT_EQ(a->IsShow(), c.shownOnReenable) << static_cast<int>(c.showOn);
    }
    auto& hidden = SlidingPanel("Hidden");
    hidden.gameObject().SetActive(false);
    // Show on an inactive object has to activate it first.
    hidden.Show(1.f);
    EXPECT_TRUE(hidden.gameObject().activeSelf());
}

TEST_F(TweenAnimationTest, DeactivationStopsWithoutReset) {
    auto& a = SlidingPanel("Panel");
    bool done = false;
    a.Show(1.f, [&] { done = true; });
    world.StepFrames(4);
    a.gameObject().SetActive(false);
    world.StepFrames(10);
    // The value stays where the fourth frame left it. Kill and Complete, by contrast, put the
    // widget back to From.
    EXPECT_NEAR(X(a), 40.f, 1e-3f);
    EXPECT_FALSE(done);
}

TEST_F(TweenAnimationTest, CompleteRunsTheCallbackThenResetsToFrom) {
    auto& a = SlidingPanel("Panel");
    bool done = false;
    a.Show(1.f, [&] { done = true; });
    world.StepFrames(2);
    a.Complete();
    EXPECT_TRUE(done);
    // Complete ends at From and not at EndTo, so a caller that wants the widget left in its shown
    // position must not use it.
    EXPECT_EQ(X(a), 0.f);
    EXPECT_FALSE(a.IsRunning());
}

TEST_F(TweenAnimationTest, EveryKindDrivesItsProperty) {
    using engine::Vector3;
    struct Case {
        EAnimation kind;
        Vector3 end;
        float (*read)(engine::GameObject&);
        float expectHalfWay;
    };
    // The vector kinds move from zero to end, so half way is half of the component that read
    // returns. Fade and FillAmount ignore end and use their own options from 0 to 1. For AnchorMin
    // the two axes differ on purpose: reading x by mistake would give 0.25 instead of 0.5.
    const Case cases[] = {
        {EAnimation::Move, {8, 0, 0}, [](engine::GameObject& go) { return go.transform().position().x; }, 4.f},
        {EAnimation::MoveLocal, {8, 0, 0}, [](engine::GameObject& go) { return RectOf(go)->localPosition().x; }, 4.f},
        {EAnimation::MoveArchors, {0, 8, 0}, [](engine::GameObject& go) { return RectOf(go)->anchoredPosition.y; }, 4.f},
        {EAnimation::Scale, {2, 2, 2}, [](engine::GameObject& go) { return go.transform().localScale().z; }, 1.f},
        {EAnimation::Rotation, {0, 90, 0}, [](engine::GameObject& go) { return go.transform().eulerAngles().y; }, 45.f},
        {EAnimation::Fade, {}, [](engine::GameObject& go) { return go.GetComponent<engine::ui::CanvasGroup>()->alpha; }, 0.5f},
        {EAnimation::SizeDelta, {8, 8, 0}, [](engine::GameObject& go) { return RectOf(go)->sizeDelta.x; }, 4.f},
        {EAnimation::FillAmount,
         {},
         [](engine::GameObject& go) { return go.GetComponent<engine::ui::Image>()->fillAmount; },
         0.5f},
        {EAnimation::AnchorMin, {0.5f, 1, 0}, [](engine::GameObject& go) { return RectOf(go)->anchorMin.y; }, 0.5f},
        {EAnimation::AnchorMax, {1, 1, 0}, [](engine::GameObject& go) { return RectOf(go)->anchorMax.x; }, 0.5f},
    };
    for (const auto& c : cases) {
        world.engine.BeginBuild();
        auto& go = world.Spawn("Widget");
        // Move is a plain transform here; the others work on a UI rectangle.
        if (c.kind != EAnimation::Move) go.AddComponent<engine::ui::RectTransform>();
        // Every widget gets a group and an image, needed or not, so that one setup serves all
        // kinds.
        auto& group = go.AddComponent<engine::ui::CanvasGroup>();
        auto& image = go.AddComponent<engine::ui::Image>();
        auto& a = go.AddComponent<TweenAnimation>();
        a._animation = c.kind;
        a._showOn = EShow::None;
        a._canvasGroup = &group;
        a._image = &image;
        // The defaults would not do here: OutBack is not at half its way at half its time, and
        // 0.1925 seconds would be over before the fifth frame.
        a._baseOptions.ShowEase = engine::tween::Ease::Linear;
        a._baseOptions.Duration = 1.f;
        a._vector3Options = {{0, 0, 0}, c.end};
        a._floatOptions = {0.f, 1.f};
        a._canvasGroupOptions.From = 0.f;
        a._canvasGroupOptions.EndTo = 1.f;
        world.engine.EndBuild();
        a.Show(1.f);
        world.StepFrames(5);
        EXPECT_NEAR(c.read(go), c.expectHalfWay, 1e-3f) << static_cast<int>(c.kind);
    }
    // Each kind found its target, so none of them took the warning path tested below.
    EXPECT_TRUE(warnings.empty());
}

TEST_F(TweenAnimationTest, MisconfiguredAnimationsWarnAndStillComplete) {
    TweenAnimation *unknown = nullptr, *noGroup = nullptr;
    Built([&] {
        auto& go = world.Spawn("Broken");
        unknown = &go.AddComponent<TweenAnimation>();
        // A value that matches no kind. There is no property to animate and no time to keep, so
        // the callback runs inside Show itself.
        unknown->_animation = static_cast<EAnimation>(12);
        unknown->_showOn = EShow::None;
        noGroup = &go.AddComponent<TweenAnimation>();
        noGroup->_animation = EAnimation::Fade; // but no canvas group given
        noGroup->_showOn = EShow::None;
        noGroup->_baseOptions.Duration = 0.5f;
    });
    bool unknownDone = false;
    unknown->Show(1.f, [&] { unknownDone = true; });
    EXPECT_TRUE(unknownDone) << "nothing to play: done at once";

    bool fadeDone = false;
    noGroup->Show(1.f, [&] { fadeDone = true; });
    // The fade has a valid kind but no target, so it still takes its 0.5 seconds: not done after
    // four frames, done after six.
    world.StepFrames(4);
    EXPECT_FALSE(fadeDone) << "keeps its time";
    world.StepFrames(2);
    EXPECT_TRUE(fadeDone);
    // One warning per animation. A warning repeated every frame would push the count above 2.
    EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(TweenAnimationTest, IgnoreTimeScaleRunsWhilePaused) {
    auto& game = SlidingPanel("Game");
    auto& real = SlidingPanel("Real");
    real._baseOptions.IgnoreTimeScale = true;
    // Almost stopped but not zero: ten frames move the scaled panel by about 0.00001, far below
    // the tolerance, while the other one covers its full 100.
    engine::Time::SetTimeScale(0.0000001f);
    game.Show(1.f);
    real.Show(1.f);
    world.StepFrames(10);
    EXPECT_NEAR(X(game), 0.f, 1e-3f);
    EXPECT_EQ(X(real), 100.f);
}

TEST_F(TweenAnimationTest, DestroyedTargetIsLeftAlone) {
    auto& a = SlidingPanel("Panel");
    auto* rect = a.gameObject().GetComponent<engine::ui::RectTransform>();
    a.Show(1.f);
    world.Step();
    // Only the rectangle goes, one frame into the show, while the animation and its object live
    // on. The running tween outlives its target, and twenty frames cover the nine it still had to
    // run.
    engine::Destroy(*rect);
    world.StepFrames(20); // would crash or write freed memory under the sanitizer if touched
    SUCCEED();
}
