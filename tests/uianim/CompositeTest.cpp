/*
 * Checks the components that play several tween animations as one: groups, collections on one
 * object, the two kinds of sequence, and screen toggles. Each test sets up its widgets inside
 * Built, so that fields written after AddComponent are in place before the components start, and
 * then calls Show or Hide and steps the world. A frame lasts 0.1 seconds, and panels slide from x
 * = 0 to x = 100, so X tells how far an entry has come. The completion callback differs between
 * them: groups, object collections and custom sequences run it once per animation, the plain
 * sequence once at the end.
 */
#include "UiAnimFixture.h"

#include "uianim/ScreenToggle.h"
#include "uianim/ScreenToggleManager.h"
#include "uianim/TweenAnimationGroup.h"
#include "uianim/TweenAnimationObject.h"
#include "uianim/TweenSequenceAnimation.h"
#include "uianim/TweenSequenceCustom.h"

using namespace uianim_test;

namespace {
using CompositeTest = UiAnimFixture;
} // namespace

TEST_F(CompositeTest, GroupOfThreeRunsItsCompletionThreeTimes) {
    TweenAnimationGroup* group = nullptr;
    std::vector<TweenAnimation*> members;
    Built([&] {
        auto& root = world.Spawn("Group");
        auto& holder = world.Spawn("Items", &root.transform());
        for (int i = 0; i < 3; ++i) members.push_back(&SlidingPanel("Item", &holder.transform()));
        // A grandchild is not a member: only direct children of the parent count.
        SlidingPanel("Nested", &members[0]->transform());
        group = &root.AddComponent<TweenAnimationGroup>();
        // The members are looked up under this transform, not under the object that holds the
        // group.
        group->_parent = &holder.transform();
    });
    // Four panels exist below the holder. The nested one must be left out, or the completion
    // counts below would be 4 and 8.
    ASSERT_EQ(group->tweenAnimations().size(), 3u);
    int completions = 0;
    group->Show(1.f, [&] { ++completions; });
    world.StepFrames(10);
    EXPECT_EQ(completions, 3);
    for (auto* m : members) EXPECT_EQ(X(*m), 100.f);
    group->Hide(1.f, [&] { ++completions; });
    world.StepFrames(10);
    // The same counter goes on from the show: 3 + 3.
    EXPECT_EQ(completions, 6);
}

TEST_F(CompositeTest, ObjectCollectsItsSiblingsButNotSequences) {
    TweenAnimationObject* object = nullptr;
    Built([&] {
        auto& a = SlidingPanel("Panel");
        auto& scale = a.gameObject().AddComponent<TweenAnimation>();
        scale._animation = EAnimation::Scale;
        scale._showOn = EShow::None;
        // Sits on the same object as the two animations but must not be collected, so both the
        // size and the completion count below are 2.
        a.gameObject().AddComponent<TweenSequenceCustom>();
        object = &a.gameObject().AddComponent<TweenAnimationObject>();
    });
    EXPECT_EQ(object->tweenAnimations().size(), 2u);
    int completions = 0;
    object->Show(1.f, [&] { ++completions; });
    world.StepFrames(10);
    EXPECT_EQ(completions, 2);
}

TEST_F(CompositeTest, SequencePlaysEntriesOneAfterAnother) {
    TweenSequenceAnimation* seq = nullptr;
    TweenAnimation *first = nullptr, *second = nullptr;
    engine::GameObject* base = nullptr;
    Built([&] {
        auto& root = world.Spawn("Popup");
        base = &world.Spawn("Base", &root.transform());
        first = &SlidingPanel("Title", &root.transform(), 0.5f);
        second = &SlidingPanel("Buttons", &root.transform(), 0.5f);
        seq = &root.AddComponent<TweenSequenceAnimation>();
        seq->Base = base;
        seq->_startDelay = 0.2f;
        // The first flag of an entry switches Base on when that entry has finished, the second
        // switches it off. Base therefore appears between Title and Buttons and goes away after
        // the hide entry.
        seq->_showOption.Sequences = {{first, true, false}, {second, false, false}};
        seq->_hideOption.Sequences = {{second, false, true}};
    });
    bool done = false;
    seq->Show(1.f, [&] { done = true; });
    // Show switches off Base and the entries at once, before the start delay has run, so nothing
    // is visible too early.
    EXPECT_FALSE(base->activeSelf());
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_FALSE(second->gameObject().activeSelf());
    world.StepFrames(2); // the start delay
    world.Step();
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_FALSE(second->gameObject().activeSelf()) << "waits for the first";
    // Nine frames in all by now. The delay takes 0.2 seconds and Title 0.5, so Title is over,
    // while Buttons needs another 0.5 and is still moving.
    world.StepFrames(6);
    EXPECT_TRUE(base->activeSelf()) << "shown after the first entry";
    EXPECT_TRUE(second->gameObject().activeSelf());
    EXPECT_FALSE(done);
    world.StepFrames(6);
    EXPECT_TRUE(done);
    EXPECT_EQ(X(*second), 100.f);

    bool hidden = false;
    seq->Hide(1.f, [&] { hidden = true; });
    // Title is not in the hide list, so Hide switches it off directly instead of sliding it out.
    EXPECT_FALSE(first->gameObject().activeSelf());
    world.StepFrames(10);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(base->activeSelf()) << "hidden after the hide option's entry";
}

TEST_F(CompositeTest, SequenceCanDeactivateEachEntryWhenShown) {
    TweenSequenceAnimation* seq = nullptr;
    TweenAnimation* entry = nullptr;
    Built([&] {
        auto& root = world.Spawn("Toast");
        entry = &SlidingPanel("Line", &root.transform(), 0.3f);
        seq = &root.AddComponent<TweenSequenceAnimation>();
        seq->_deActivateOnShowComplete = true;
        seq->_showOption.Sequences = {{entry, false, false}};
    });
    seq->Show(1.f);
    // The entry takes 0.3 seconds, so five frames leave room for it to finish and be switched off.
    world.StepFrames(5);
    EXPECT_FALSE(entry->gameObject().activeSelf());
}

TEST_F(CompositeTest, CustomSequenceDelaysEachEntryAndCompletesPerEntry) {
    TweenSequenceCustom* custom = nullptr;
    TweenAnimation *now = nullptr, *later = nullptr;
    Built([&] {
        auto& root = world.Spawn("Rewards");
        now = &SlidingPanel("Now", &root.transform(), 0.5f);
        later = &SlidingPanel("Later", &root.transform(), 0.5f);
        custom = &root.AddComponent<TweenSequenceCustom>();
        // An entry holds the animation, whether to deactivate it on completion, and its delay in
        // seconds. Delays count from the call and not from the previous entry: Now runs from 0 to
        // 0.5 and Later from 0.5 to 1.0.
        custom->_showAnimation = {{now, false, 0.f}, {later, true, 0.5f}};
        custom->_hideAnimation = {{now, true, 0.f}, {later, false, 0.2f}};
    });
    int completions = 0;
    custom->Show(1.f, [&] { ++completions; });
    EXPECT_TRUE(now->gameObject().activeSelf());
    EXPECT_FALSE(later->gameObject().activeSelf()) << "deactivated until its delay is over";
    world.StepFrames(6);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(later->gameObject().activeSelf());
    world.StepFrames(6);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(later->gameObject().activeSelf()) << "DeActivateOnComplete";

    // Later was switched off by the show, yet it ends this hide active and at x = 0, so the hide
    // has to activate it again. Its flag is false here and it stays on, while Now is deactivated.
    custom->Hide(1.f, [&] { ++completions; });
    world.StepFrames(10);
    EXPECT_EQ(completions, 4);
    EXPECT_FALSE(now->gameObject().activeSelf());
    EXPECT_TRUE(later->gameObject().activeSelf());
    EXPECT_EQ(X(*later), 0.f);
}

TEST_F(CompositeTest, SequenceShowsItselfOnCreate) {
    TweenSequenceAnimation* seq = nullptr;
    TweenAnimation* entry = nullptr;
    Built([&] {
        auto& root = world.Spawn("Intro");
        entry = &SlidingPanel("Line", &root.transform(), 0.3f);
        seq = &root.AddComponent<TweenSequenceAnimation>();
        // Read when the component starts, so it has to be set inside Built. The test itself never
        // calls Show.
        seq->_showOnAction = EShow::OnCreate;
        seq->_showOption.Sequences = {{entry, false, false}};
    });
    world.StepFrames(4);
    EXPECT_EQ(X(*entry), 100.f);
}

TEST_F(CompositeTest, ScreenToggleManagerTogglesActiveScreensOnly) {
    ScreenToggle *shown = nullptr, *inactive = nullptr;
    TweenAnimation *registered = nullptr, *optedOut = nullptr, *onInactive = nullptr;
    Built([&] {
        auto& screen = world.Spawn("Screen");
        registered = &SlidingPanel("Title", &screen.transform());
        optedOut = &SlidingPanel("Banner", &screen.transform());
        optedOut->_registerScreenToggle = false;
        shown = &screen.AddComponent<ScreenToggle>();

        auto& other = world.Spawn("Other");
        onInactive = &SlidingPanel("Title", &other.transform());
        inactive = &other.AddComponent<ScreenToggle>();
    });
    // Done after Built, when the toggle has already registered. An inactive screen stays in the
    // shared list and is passed over only when Toggle runs.
    inactive->gameObject().SetActive(false);
    EXPECT_EQ(ScreenToggleManager::currentScreenToggles().size(), 2u);
    // The opted-out Banner is collected as well. Its flag matters when the manager toggles, not
    // when the list is built, which is why ShowAll can still reach it.
    EXPECT_EQ(shown->tweenAnimations().size(), 2u);

    ScreenToggleManager::Toggle(true, 1.f);
    world.StepFrames(10);
    EXPECT_EQ(X(*registered), 100.f);
    EXPECT_EQ(X(*optedOut), 0.f);
    EXPECT_EQ(X(*onInactive), 0.f);
    EXPECT_TRUE(registered->IsShow());
    EXPECT_FALSE(onInactive->IsShow());

    // Banner has not moved so far, so only Title has a way back to make.
    ScreenToggleManager::Toggle(false, 1.f);
    world.StepFrames(10);
    EXPECT_EQ(X(*registered), 0.f);
    EXPECT_FALSE(registered->IsShow());

    shown->ShowAll(); // every animation below it, opted out or not
    world.StepFrames(10);
    EXPECT_EQ(X(*optedOut), 100.f);

    engine::Destroy(shown->gameObject());
    world.Step();
    // The destroyed screen has left the shared list. The one that remains belongs to the inactive
    // screen.
    EXPECT_EQ(ScreenToggleManager::currentScreenToggles().size(), 1u);
}
