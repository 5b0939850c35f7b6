#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

#include "ads/local/IAdViewer.h"

namespace game {

class LocalAdScheduler;

// Where the local service's full-screen adverts play: handed to the viewer, or run on
// the service's clock for as long as the SDK planned. Either way the advert's end (and
// a tap on it) comes back to the SDK as a task on the service's thread.
class LocalAdStage {
public:
    struct Handlers {
        std::function<void()> click;
        std::function<void(bool watchedToEnd)> end;
    };

    explicit LocalAdStage(LocalAdScheduler& scheduler) : scheduler_(scheduler) {}

    void SetViewer(IAdViewer* viewer);
    void SetWatch(AdWatch watch);
    AdWatch Watch() const;
    uint64_t NewShowId();

    // From a task: plays `ad`. Without a viewer it ends by itself after `plannedSeconds`,
    // watched to the end when `plannedFull`.
    void Play(const AdPresentation& ad, double plannedSeconds, bool plannedFull, Handlers handlers);
    // The viewer's answers (any thread); false for a show that is not playing.
    bool End(uint64_t showId, bool watchedToEnd);
    bool Click(uint64_t showId);
    // A full-screen advert is playing now (any thread).
    bool IsPlaying() const;

private:
    LocalAdScheduler& scheduler_;
    mutable std::mutex mutex_;
    std::recursive_mutex viewerMutex_; // held while the viewer is told of an advert
    IAdViewer* viewer_ = nullptr;
    AdWatch watch_ = AdWatch::AsConfigured;
    uint64_t nextShowId_ = 1;
    std::map<uint64_t, Handlers> playing_;
};

} // namespace game
