/*
 * Checks how components are found by class or by interface: on one object, up through its parents,
 * down through its children, across the scene, and in the lists the engine keeps for each kind.
 * The tests put a small family of component types on objects in a World and compare the pointers
 * found with the references AddComponent returned. Lists are compared element by element, so the
 * order of results is part of what is checked. With interfaces the address matters too, because
 * the interface part of an object can lie elsewhere than its Component part.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/testing/World.h"

namespace {

// A small family: Base <- Derived <- MoreDerived, an unrelated class, an interface
// implemented by a component whose Component part is not at its start, and a
// second interface implemented by two unrelated classes.
struct Base : engine::Component {
    std::string label;
};
struct Derived : Base {};
struct MoreDerived : Derived {};
struct Unrelated : engine::Component {};

struct ISpeaker {
    virtual ~ISpeaker() = default;
    virtual std::string Say() const = 0;
};
struct IWheel {
    virtual ~IWheel() = default;
    // Data inside the interface part, so a write through a badly adjusted pointer would miss the
    // Horn's own field.
    int spokes = 0;
};
// The interfaces first: the component is reached at an offset from its Component part.
struct Horn : IWheel, ISpeaker, engine::Component {
    std::string Say() const override { return "horn"; }
};
struct Talker : Derived, ISpeaker {
    std::string Say() const override { return "talker"; }
};

// What GetComponents<T> finds, as plain addresses of the T parts.
template <class T>
std::vector<const void*> Found(const engine::GameObject& go) {
    // Each T* becomes a plain address with no further adjustment, so a pointer to the wrong part
    // of the right object still fails the comparison.
    std::vector<const void*> out;
    for (T* t : go.GetComponents<T>()) out.push_back(t);
    return out;
}

// Casts to T before dropping the type, which gives the address of the T part. Going straight to
// void would give the start of the object, which for Horn is its IWheel part and not its ISpeaker
// part. A component that is not a T does not compile here.
template <class T, class... C>
std::vector<const void*> Parts(C&... components) {
    return {static_cast<const void*>(static_cast<T*>(&components))...};
}

} // namespace

TEST(ComponentLookup, FindsTheKindAndEverythingDerivedFromIt) {
    engine::testing::World world;
    // The components go on in a mixed order, with a subclass ahead of its base, so results sorted
    // by class instead of by time of adding would not match.
    auto& go = world.Spawn("Bag");
    auto& unrelated = go.AddComponent<Unrelated>();
    auto& more = go.AddComponent<MoreDerived>();
    auto& base = go.AddComponent<Base>();
    auto& derived = go.AddComponent<Derived>();
    auto& horn = go.AddComponent<Horn>();
    auto& talker = go.AddComponent<Talker>();

    struct Case {
        const char* asked;
        // Each Found<T> has this same signature, which lets one table hold lookups for different
        // types.
        std::vector<const void*> (*find)(const engine::GameObject&);
        std::vector<const void*> expected; // in the order the components were added
    };
    // The expected addresses are taken after the last AddComponent, and they hold because
    // components stay where they are while others are added.
    const Case cases[] = {
        {"a base class", &Found<Base>, Parts<Base>(more, base, derived, talker)},
        {"a class between", &Found<Derived>, Parts<Derived>(more, derived, talker)},
        {"a leaf class", &Found<MoreDerived>, Parts<MoreDerived>(more)},
        {"an unrelated class", &Found<Unrelated>, Parts<Unrelated>(unrelated)},
        {"an interface of two classes", &Found<ISpeaker>, Parts<ISpeaker>(horn, talker)},
        {"an interface at an offset", &Found<IWheel>, Parts<IWheel>(horn)},
        {"Component", &Found<engine::Component>, Parts<engine::Component>(unrelated, more, base, derived, horn, talker)},
    };
    // Twice: the first pass learns each kind, the second reads what was learnt.
    for (int pass = 0; pass < 2; ++pass)
        for (const Case& c : cases) EXPECT_EQ(c.find(go), c.expected) << c.asked << ", pass " << pass;

    // MoreDerived was added before the plain Base, and an exact class gets no preference over a
    // subclass.
    EXPECT_EQ(go.GetComponent<Base>(), &more) << "the first match in order";
    EXPECT_EQ(go.GetComponent<Derived>(), &more);
    EXPECT_EQ(go.GetComponent<Horn>(), &horn);
    // Say is a virtual call, so it reaches Horn's version only if the pointer really is at the
    // ISpeaker part.
    EXPECT_EQ(go.GetComponent<ISpeaker>()->Say(), "horn") << "the interface part, not the Component part";
    go.GetComponent<IWheel>()->spokes = 36;
    EXPECT_EQ(horn.spokes, 36);
}

TEST(ComponentLookup, UnrelatedAndMissingKindsGiveNothing) {
    engine::testing::World world;
    auto& go = world.Spawn("Plain");
    go.AddComponent<Base>();
    EXPECT_EQ(go.GetComponent<Derived>(), nullptr) << "a base is not one of its subclasses";
    EXPECT_EQ(go.GetComponent<Unrelated>(), nullptr);
    EXPECT_EQ(go.GetComponent<ISpeaker>(), nullptr);
    EXPECT_TRUE(go.GetComponents<MoreDerived>().empty());
}

TEST(ComponentLookup, ChildrenParentsAndTheWholeScene) {
    engine::testing::World world;
    // The tree is Root with a Talker, below it Child with a Derived, and below that Grandchild
    // with a Horn. Hidden, with a Base, also sits under Root but is inactive.
    auto& root = world.Spawn("Root");
    auto& rootTalker = root.AddComponent<Talker>();
    auto& child = world.Spawn("Child", &root.transform());
    auto& childDerived = child.AddComponent<Derived>();
    auto& grandchild = world.Spawn("Grandchild", &child.transform());
    auto& horn = grandchild.AddComponent<Horn>();
    auto& hidden = world.Spawn("Hidden", &root.transform());
    auto& hiddenBase = hidden.AddComponent<Base>();
    hidden.SetActive(false);

    // Grandchild has only a Horn, which is no Base, so the search climbs one step and stops at
    // Child before reaching Root's Talker.
    EXPECT_EQ(grandchild.GetComponentInParent<Base>(), &childDerived) << "the nearest, upwards";
    EXPECT_EQ(grandchild.GetComponentInParent<ISpeaker>(), static_cast<ISpeaker*>(&horn)) << "itself first";
    EXPECT_EQ(child.GetComponentInParent<ISpeaker>(), static_cast<ISpeaker*>(&rootTalker));
    EXPECT_EQ(root.GetComponentInChildren<Horn>(), &horn);
    // Root's own Talker counts, being a Base through Derived. The inactive Hidden is left out
    // unless true is passed, as in the next check.
    EXPECT_EQ(root.GetComponentsInChildren<Base>(), (std::vector<Base*>{&rootTalker, &childDerived}));
    EXPECT_EQ(root.GetComponentsInChildren<Base>(true), (std::vector<Base*>{&rootTalker, &childDerived, &hiddenBase}));
    EXPECT_EQ(engine::FindObjectOfType<ISpeaker>(), static_cast<ISpeaker*>(&rootTalker));
    EXPECT_EQ(engine::FindObjectsOfType<ISpeaker>(),
              (std::vector<ISpeaker*>{static_cast<ISpeaker*>(&rootTalker), static_cast<ISpeaker*>(&horn)}));
    EXPECT_EQ(engine::FindObjectsOfType<Base>(true), (std::vector<Base*>{&rootTalker, &childDerived, &hiddenBase}));
}

TEST(ComponentLookup, AComponentBeingDestroyedIsNoLongerFound) {
    engine::testing::World world;
    auto& go = world.Spawn("Go");
    auto& first = go.AddComponent<Derived>();
    auto& second = go.AddComponent<Derived>();
    engine::Destroy(first);
    // The step lets the destruction finish; the lookups are checked only after it.
    world.Step();
    EXPECT_EQ(go.GetComponent<Base>(), &second);
    EXPECT_EQ(go.GetComponents<Base>(), (std::vector<Base*>{&second}));
}

TEST(ComponentLookup, TheEngineKeepsEveryComponentOfAKindInTheOrderAdded) {
    engine::testing::World world;
    auto& a = world.Spawn("A");
    auto& early = a.AddComponent<Derived>();
    a.AddComponent<Unrelated>();
    // Asked for once: from then on the list follows additions and destructions.
    auto& kind = world.engine.ComponentsOfKind<Base>();
    // The kind list holds Component pointers whatever kind was asked for, unlike GetComponents,
    // which returns pointers to T.
    EXPECT_EQ(kind, (std::vector<engine::Component*>{&early}));
    // Other kinds asked for later leave the first list where it is.
    EXPECT_EQ(world.engine.ComponentsOfKind<Unrelated>().size(), 1u);
    // Kinds with no component yet get a list as well. The reference held in kind has to survive
    // all these new lists being added.
    EXPECT_TRUE(world.engine.ComponentsOfKind<ISpeaker>().empty());
    EXPECT_TRUE(world.engine.ComponentsOfKind<IWheel>().empty());
    EXPECT_EQ(world.engine.ComponentsOfKind<Derived>().size(), 1u);
    EXPECT_TRUE(world.engine.ComponentsOfKind<MoreDerived>().empty());
    auto& b = world.Spawn("B");
    b.SetActive(false);
    // Added to an inactive object, and before the next component on A. The list therefore runs
    // early, late, later, by time of adding and not grouped by object.
    auto& late = b.AddComponent<Talker>();
    auto& later = a.AddComponent<MoreDerived>();
    EXPECT_EQ(kind, (std::vector<engine::Component*>{&early, &late, &later})) << "inactive ones too";
    engine::Destroy(early);
    world.Step();
    EXPECT_EQ(kind, (std::vector<engine::Component*>{&late, &later}));
    // Destroying an object takes its components off the lists too: late goes with B, and only
    // later remains.
    engine::Destroy(b);
    world.Step();
    EXPECT_EQ(kind, (std::vector<engine::Component*>{&later}));
}
