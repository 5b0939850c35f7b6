#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Progress of an asynchronous scene load; done on a later frame. A load of an
// unknown scene is done at once with `failed` set, so a waiting transition ends
// and the current scene goes on.
struct AsyncOperation {
    bool isDone = false;
    bool failed = false;
    float progress = 0.f;
    std::vector<std::function<void(AsyncOperation&)>> completed;
};

struct Scene {
    std::string name;
    int handle = 0;
    bool IsValid() const { return handle != 0; }
};

using SceneBuilder = std::function<void()>;

// Scene state of one engine: the registry of builders, the active scene and
// the loads waiting for the end of the frame.
class SceneRuntime {
public:
    void Register(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }
    bool Has(const std::string& name) const { return builders_.count(name) != 0; }
    const Scene& active() const { return active_; }

    // Queues a load; false (and an error in the log) for an unknown name.
    bool Request(const std::string& name, std::shared_ptr<AsyncOperation> op, int delayFrames);
    // Runs the loads that are due; called by the engine at the end of a frame.
    void ProcessPending(int64_t frame);
    // Builds a scene at once (start-up of the app and tests).
    void LoadNow(const std::string& name);

    uint64_t AddSceneLoaded(std::function<void(const Scene&)> callback);
    void RemoveSceneLoaded(uint64_t id);
    bool loadPending() const { return !pending_.empty(); }

private:
    struct Listener {
        uint64_t id;
        std::function<void(const Scene&)> callback;
    };
    std::vector<Listener> sceneLoaded_;
    uint64_t nextListenerId_ = 1;

    struct Pending {
        std::string name;
        std::shared_ptr<AsyncOperation> op;
        int64_t dueFrame;
    };
    std::unordered_map<std::string, SceneBuilder> builders_;
    std::vector<Pending> pending_;
    Scene active_{"", 1};
    int nextHandle_ = 2;
    int64_t lastFrame_ = 0;
};

// Game-facing facade of the current engine's scenes.
namespace SceneManager {
void RegisterScene(const std::string& name, SceneBuilder builder);
// Replaces the scene at the end of this frame; objects kept with DontDestroyOnLoad survive.
void LoadScene(const std::string& name);
// Replaces the scene on a later frame; the operation reports isDone then.
std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
const Scene& GetActiveScene();
// Called after each load with the new scene; the id removes it again (a listener
// that dies with its scene must).
uint64_t OnSceneLoaded(std::function<void(const Scene&)> callback);
void RemoveOnSceneLoaded(uint64_t id);
} // namespace SceneManager

} // namespace engine
