#pragma once
// Timed sequences: C++20 coroutines owned by a component and advanced once per
// frame by the engine, after Update. A sequence never resumes in the frame in
// which it suspended; it is stopped with its object (deactivate or destroy).
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/BlockPool.h"

namespace engine {

struct WaitForSeconds {
    float seconds;
}; // game time: stands still while paused
struct WaitForSecondsRealtime {
    float seconds;
}; // real time: runs on while paused
// GCC 12 destroys a lambda temporary inside a co_await expression twice when it
// captures by value something with a destructor (a shared_ptr, a string). Name
// such a wait first: `engine::WaitUntil ready{[p] {...}}; co_await ready;`.
// Lambdas capturing by reference or plain values are fine inline.
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};
struct NextFrame {};

class Co;

namespace detail {
enum class WaitKind : uint8_t { Frame, GameTime, RealTime, Until, While, Child };

struct CoPromise {
    WaitKind kind = WaitKind::Frame;
    double until = 0.0;
    std::function<bool()> predicate;
    std::coroutine_handle<CoPromise> child;  // innermost sequence this one waits for
    std::coroutine_handle<CoPromise> parent; // sequence waiting for this one
    int64_t suspendFrame = -1;

    // Frames come from the engine's pool: a sequence started per event (a float, a blink) costs no heap.
    static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { BlockPool::Release(frame, size); }

    Co get_return_object() noexcept;
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    std::suspend_always await_transform(WaitForSeconds w);
    std::suspend_always await_transform(WaitForSecondsRealtime w);
    std::suspend_always await_transform(const WaitUntil& w);
    std::suspend_always await_transform(const WaitWhile& w);
    std::suspend_always await_transform(NextFrame);
    struct ChildAwaiter;
    ChildAwaiter await_transform(Co&& inner);

    void MarkSuspended(WaitKind k);
};
} // namespace detail

// A timed sequence. Start it with Component::StartCoroutine; `co_await` another
// Co to run it to its end before going on.
class [[nodiscard]] Co {
public:
    using promise_type = detail::CoPromise;
    using Handle = std::coroutine_handle<promise_type>;

    Co() = default;
    explicit Co(Handle h) : handle_(h) {}
    Co(Co&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Co& operator=(Co&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Co(const Co&) = delete;
    Co& operator=(const Co&) = delete;
    ~Co() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }
    Handle handle() const { return handle_; }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
struct CoPromise::ChildAwaiter {
    Co child;
    CoPromise* self;
    bool await_ready();
    void await_suspend(std::coroutine_handle<CoPromise>) noexcept {}
    void await_resume() noexcept {}
};
} // namespace detail

using CoroutineId = uint64_t;

} // namespace engine
