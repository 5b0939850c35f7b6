/*
 * Keeps the handlers of each full-screen show under its id from Play until End. Play hands the
 * advert to a viewer or schedules the planned end, and both ways lead to End, which removes the
 * entry and queues the end handler. Click queues the tap and leaves the show playing.
 */
#include "ads/local/LocalAdStage.h"

#include "ads/local/LocalAdScheduler.h"

namespace game {

void LocalAdStage::SetViewer(IAdViewer* viewer) {
    std::lock_guard presenting(viewerMutex_);
    viewer_ = viewer;
}

void LocalAdStage::SetWatch(AdWatch watch) {
    std::lock_guard lock(mutex_);
    watch_ = watch;
}

AdWatch LocalAdStage::Watch() const {
    std::lock_guard lock(mutex_);
    return watch_;
}

uint64_t LocalAdStage::NewShowId() {
    std::lock_guard lock(mutex_);
    return nextShowId_++;
}

void LocalAdStage::Play(const AdPresentation& ad, double plannedSeconds, bool plannedFull, Handlers handlers) {
    {
        std::lock_guard lock(mutex_);
        // Stored before the viewer is told, so an End or Click made from inside Present already
        // finds the show.
        playing_[ad.showId] = std::move(handlers);
    }
    std::lock_guard presenting(viewerMutex_);
    if (viewer_) {
        viewer_->Present(ad);
        return;
    }
    uint64_t id = ad.showId;
    scheduler_.Schedule(plannedSeconds, [this, id, plannedFull] { End(id, plannedFull); });
}

bool LocalAdStage::End(uint64_t showId, bool watchedToEnd) {
    Handlers handlers;
    {
        std::lock_guard lock(mutex_);
        auto it = playing_.find(showId);
        if (it == playing_.end()) return false;
        handlers = std::move(it->second);
        // The entry goes before the handler is queued, so a second End for the same id returns
        // false and the end is reported once.
        playing_.erase(it);
    }
    if (handlers.end) scheduler_.Schedule(0.0, [end = std::move(handlers.end), watchedToEnd] { end(watchedToEnd); });
    return true;
}

bool LocalAdStage::IsPlaying() const {
    std::lock_guard lock(mutex_);
    return !playing_.empty();
}

bool LocalAdStage::Click(uint64_t showId) {
    std::function<void()> click;
    {
        std::lock_guard lock(mutex_);
        auto it = playing_.find(showId);
        if (it == playing_.end()) return false;
        click = it->second.click;
    }
    if (click) scheduler_.Schedule(0.0, std::move(click));
    return true;
}

} // namespace game
