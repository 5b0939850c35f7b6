/*
 * Checks how scenes are replaced: when a load takes effect, what survives it and what happens when
 * it fails. The fixture registers two scenes as builder functions, loads the first and steps the
 * world once, because a load only happens at the end of a frame. Tests then request a scene, step
 * frame by frame and look at the active scene, the objects that can be found and the state of the
 * asynchronous operation. Errors are counted through a log sink that is installed for the length
 * of a test.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/testing/World.h"

namespace {

struct Survivor : engine::Component {
    int sequenceFrames = 0;
    void Start() override { StartCoroutine(Tick()); }
    // The endless loop is fine because co_await hands control back once per pass, so the counter
    // grows only while the engine keeps resuming the sequence.
    engine::Co Tick() {
        for (;;) {
            ++sequenceFrames;
            co_await engine::NextFrame{};
        }
    }
};

// Asks for a load from inside a frame, as the game's scene loader does.
struct Loader : engine::Component {
    std::shared_ptr<engine::AsyncOperation> op;
    std::vector<bool> doneSeenInUpdate;
    // The first Update makes the request and records nothing. Later ones note whether the
    // operation was done by then.
    void Update() override {
        if (!op) op = engine::SceneManager::LoadSceneAsync("map1Day");
        else doneSeenInUpdate.push_back(op->isDone);
    }
};

struct SceneFixture : ::testing::Test {
    engine::testing::World world;
    int errors = 0;
    engine::Debug::Sink previous;

    void SetUp() override {
        // The comparison adds 1 for an error and 0 for anything else. The sink holds `this`, so
        // TearDown must put the previous one back before the fixture is destroyed.
        previous = engine::Debug::SetSink([this](engine::LogType t, std::string_view) { errors += t == engine::LogType::Error; });
        engine::SceneManager::RegisterScene("MainGarage", [] { engine::CreateGameObject("Garage"); });
        engine::SceneManager::RegisterScene("map1Day", [] {
            engine::CreateGameObject("Road");
            engine::CreateGameObject("Traffic");
        });
        engine::SceneManager::LoadScene("MainGarage");
        world.Step();
    }
    void TearDown() override { engine::Debug::SetSink(std::move(previous)); }
};

} // namespace

TEST_F(SceneFixture, LoadSceneReplacesTheSceneAtTheEndOfTheFrame) {
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name, "MainGarage");
    engine::SceneManager::LoadScene("map1Day");
    EXPECT_NE(engine::GameObject::Find("Garage"), nullptr); // still there during this frame
    world.Step();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "map1Day");
    EXPECT_EQ(engine::GameObject::Find("Garage"), nullptr);
    EXPECT_NE(engine::GameObject::Find("Road"), nullptr);
}

TEST_F(SceneFixture, LoadSceneAsyncIsDoneOnALaterFrameAndKeepsSurvivors) {
    auto& keeper = engine::CreateGameObject("Keeper");
    auto& child = engine::CreateGameObject("KeeperChild", &keeper.transform());
    auto& survivor = child.AddComponent<Survivor>();
    // Only the child is marked, yet Keeper, its parent, must survive too.
    engine::DontDestroyOnLoad(child); // keeps the whole root it belongs to
    std::vector<std::string> loaded;
    // Registered after the fixture has loaded MainGarage, so only "map1Day" is expected in the
    // list.
    engine::SceneManager::OnSceneLoaded([&](const engine::Scene& s) { loaded.push_back(s.name); });

    // The loader sits on an object that survives. On a scene object it would be gone before it
    // could see the operation finish.
    auto& loader = keeper.AddComponent<Loader>();
    world.Step(); // the request
    auto op = loader.op;
    ASSERT_NE(op, nullptr);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "MainGarage");
    world.Step(); // the load, at the end of this frame
    world.Step();
    // The first step makes the request, the second records false and loads afterwards, and the
    // third records true.
    EXPECT_EQ(loader.doneSeenInUpdate, (std::vector<bool>{false, true})) << "done on a later frame";
    EXPECT_TRUE(op->isDone);
    EXPECT_FALSE(op->failed);
    EXPECT_FLOAT_EQ(op->progress, 1.f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "map1Day");
    EXPECT_EQ(loaded, (std::vector<std::string>{"map1Day"}));
    EXPECT_EQ(engine::GameObject::Find("Garage"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Keeper"), &keeper);
    EXPECT_EQ(engine::GameObject::Find("KeeperChild"), &child);
    // Compares with a count taken after the load, so frames run in the old scene cannot make the
    // test pass.
    int before = survivor.sequenceFrames;
    world.Step();
    EXPECT_GT(survivor.sequenceFrames, before) << "a survivor's sequences go on";
}

TEST_F(SceneFixture, UnknownSceneLogsAnErrorAndKeepsTheCurrentOne) {
    engine::SceneManager::LoadScene("map9Night");
    auto op = engine::SceneManager::LoadSceneAsync("map9Night");
    world.StepFrames(3);
    // One error for each of the two requests, the direct and the asynchronous one.
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "MainGarage");
    EXPECT_NE(engine::GameObject::Find("Garage"), nullptr);
    // A waiting transition still ends instead of waiting for ever.
    ASSERT_NE(op, nullptr);
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(op->failed);
}

TEST_F(SceneFixture, ReloadingTheActiveSceneBuildsItAfresh) {
    engine::GameObject* before = engine::GameObject::Find("Garage");
    // The Ref turns false once its object is destroyed, which a raw pointer could not show. A new
    // object might even reuse the old address.
    engine::Ref<engine::GameObject> beforeRef(before);
    int handle = engine::SceneManager::GetActiveScene().handle;
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
    world.Step();
    EXPECT_FALSE(beforeRef);
    EXPECT_NE(engine::GameObject::Find("Garage"), nullptr);
    // The name is the same before and after, so the handle is what tells the two loads apart.
    EXPECT_NE(engine::SceneManager::GetActiveScene().handle, handle);
}

TEST_F(SceneFixture, RemovedListenerHearsNothing) {
    int calls = 0;
    uint64_t id = engine::SceneManager::OnSceneLoaded([&](const engine::Scene&) { ++calls; });
    engine::SceneManager::LoadScene("map1Day");
    world.Step();
    engine::SceneManager::RemoveOnSceneLoaded(id);
    engine::SceneManager::LoadScene("MainGarage");
    world.Step();
    // The count of 1 comes from map1Day. The MainGarage load after the removal adds nothing.
    EXPECT_EQ(calls, 1);
}
