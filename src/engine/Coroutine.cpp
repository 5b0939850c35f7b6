/*
 * Turns each co_await in a timed sequence into a wait condition stored in its promise. The
 * overloads for times, predicates and frames only record what to wait for; Engine::TickCoroutines
 * checks that record once a frame and resumes the sequence when it is met. A nested sequence is
 * tied to its waiter through child and parent.
 */
#include "engine/Coroutine.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine::detail {

Co CoPromise::get_return_object() noexcept { return Co(std::coroutine_handle<CoPromise>::from_promise(*this)); }

void CoPromise::unhandled_exception() noexcept { Debug::LogError("A timed sequence threw an exception; it stops here."); }

namespace {
// The engine's own double clocks: float seconds lose whole frames after a long session.
const Engine::Clock& EngineClock() { return Engine::Current().clock(); }
} // namespace

void CoPromise::MarkSuspended(WaitKind k) {
    kind = k;
    // Resuming needs a later frameCount: a wait recorded in frame 10 ends in frame 11 at the
    // earliest, even WaitForSeconds{0}.
    suspendFrame = EngineClock().frameCount;
}

std::suspend_always CoPromise::await_transform(WaitForSeconds w) {
    MarkSuspended(WaitKind::GameTime);
    until = EngineClock().time + w.seconds;
    return {};
}

std::suspend_always CoPromise::await_transform(WaitForSecondsRealtime w) {
    MarkSuspended(WaitKind::RealTime);
    until = EngineClock().realtime + w.seconds;
    return {};
}

std::suspend_always CoPromise::await_transform(const WaitUntil& w) {
    MarkSuspended(WaitKind::Until);
    predicate = w.predicate;
    return {};
}

std::suspend_always CoPromise::await_transform(const WaitWhile& w) {
    MarkSuspended(WaitKind::While);
    predicate = w.predicate;
    return {};
}

std::suspend_always CoPromise::await_transform(NextFrame) {
    MarkSuspended(WaitKind::Frame);
    return {};
}

CoPromise::ChildAwaiter CoPromise::await_transform(Co&& inner) { return ChildAwaiter{std::move(inner), this}; }

bool CoPromise::ChildAwaiter::await_ready() {
    if (!child.valid()) return true;
    // The nested sequence runs at once up to its first wait, as a started one does.
    auto h = child.handle();
    h.resume();
    if (h.done()) return true;
    // Linked only while the child still waits: the engine follows child down to the innermost
    // sequence, and parent back up once that one is done.
    self->child = h;
    h.promise().parent = std::coroutine_handle<CoPromise>::from_promise(*self);
    self->MarkSuspended(WaitKind::Child);
    return false;
}

} // namespace engine::detail
