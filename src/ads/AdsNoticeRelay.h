#pragma once
#include <atomic>
#include <functional>
#include <memory>

namespace Ombra_Library::NET {

class IAdsCoreHost;

// Brings an SDK notice from the SDK's thread onto the main thread: Post queues the
// handler through the advert front's queue, and the handler runs only if its owner
// has not closed the relay by the time the queue gets to it.
class AdsNoticeRelay {
public:
    void SetHost(IAdsCoreHost* host) { host_ = host; } // main thread, before any notice
    // Any thread.
    void Post(std::function<void()> handler) const;
    // Any thread: `handler(owner)` on the main thread, as Post.
    template <class Owner, class Handler>
    void PostTo(Owner& owner, Handler handler) const {
        Post([&owner, handler = std::move(handler)] { handler(owner); });
    }
    // Main thread: handlers queued and not yet run will not run.
    void Close() { open_->store(false); }

private:
    IAdsCoreHost* host_ = nullptr;
    std::shared_ptr<std::atomic<bool>> open_ = std::make_shared<std::atomic<bool>>(true);
};

} // namespace Ombra_Library::NET
