/*
 * Queues scene loads and carries them out when ProcessPending reaches their due frame, so a
 * request never replaces the scene under its caller. A load destroys the old scene's objects,
 * makes the new scene active, runs its builder and then tells the listeners. Only after that is
 * the AsyncOperation marked done and its callbacks run. The SceneManager functions forward to the
 * current Engine's SceneRuntime.
 */
#include "engine/SceneManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

bool SceneRuntime::Request(const std::string& name, std::shared_ptr<AsyncOperation> op, int delayFrames) {
    if (!Has(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded: it is not registered. Keeping '" + active_.name + "'.");
        return false;
    }
    // LoadScene passes a delay of 0 and LoadSceneAsync 1: asked for at frame 10, they fall due at
    // 10 and 11.
    pending_.push_back({name, std::move(op), Time::frameCount() + delayFrames});
    return true;
}

void SceneRuntime::ProcessPending(int64_t frame) {
    lastFrame_ = frame;
    if (pending_.empty()) return;
    // The size is read again on each pass, because a load can queue further requests; those
    // already due run in this same call.
    for (size_t i = 0; i < pending_.size();) {
        if (pending_[i].dueFrame > frame) {
            ++i;
            continue;
        }
        // Taken out of the queue before loading, since a builder or listener that queues a request
        // may reallocate the vector. The index stays, as the next entry moves into this slot.
        Pending p = std::move(pending_[i]);
        pending_.erase(pending_.begin() + static_cast<long>(i));
        LoadNow(p.name);
        if (p.op) {
            p.op->progress = 1.f;
            p.op->isDone = true;
            // Iterates over a copy, so a callback may change the operation's own list.
            auto callbacks = p.op->completed;
            for (auto& cb : callbacks) cb(*p.op);
        }
    }
}

void SceneRuntime::LoadNow(const std::string& name) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded: it is not registered.");
        return;
    }
    Engine& engine = Engine::Current();
    engine.DestroySceneObjectsImmediate();
    active_ = Scene{name, nextHandle_++};
    // Set before the builder runs, so the engine already holds the new handle during the build.
    engine.activeSceneHandle = active_.handle;
    SceneBuilder builder = it->second; // a builder may register scenes itself
    engine.BeginBuild();
    builder();
    engine.EndBuild();
    auto listeners = sceneLoaded_; // a listener may add or remove listeners
    // The id check skips a listener that an earlier one removed during this loop. One added here
    // is absent from the copy and waits for the next load.
    for (auto& l : listeners)
        if (std::any_of(sceneLoaded_.begin(), sceneLoaded_.end(), [&](auto& x) { return x.id == l.id; })) l.callback(active_);
}

uint64_t SceneRuntime::AddSceneLoaded(std::function<void(const Scene&)> callback) {
    uint64_t id = nextListenerId_++;
    sceneLoaded_.push_back({id, std::move(callback)});
    return id;
}

void SceneRuntime::RemoveSceneLoaded(uint64_t id) {
    std::erase_if(sceneLoaded_, [&](auto& l) { return l.id == id; });
}

namespace SceneManager {
void RegisterScene(const std::string& name, SceneBuilder builder) {
    Engine::Current().scenes().Register(name, std::move(builder));
}
void LoadScene(const std::string& name) { Engine::Current().scenes().Request(name, nullptr, 0); }
std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    // An unregistered name returns an operation already done and failed, without running completed
    // callbacks, so callers must check the flags.
    if (!Engine::Current().scenes().Request(name, op, 1)) {
        op->isDone = true;
        op->failed = true;
    }
    return op;
}
const Scene& GetActiveScene() { return Engine::Current().scenes().active(); }
uint64_t OnSceneLoaded(std::function<void(const Scene&)> callback) {
    return Engine::Current().scenes().AddSceneLoaded(std::move(callback));
}
void RemoveOnSceneLoaded(uint64_t id) { Engine::Current().scenes().RemoveSceneLoaded(id); }
} // namespace SceneManager

} // namespace engine
