#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>

#include "ads/NetConfigsSO.h"
#include "ads/local/IAdViewer.h"
#include "engine/Object.h"

namespace Ombra_Library::NET {
class AdsManager;
}

namespace game {

class LocalAdService;

// The game's adverts on the desktop: the local advert service, and on it the advert
// front (AdsManager with its three cores, the two native managers and the break
// countdown, and the direct SDK's app-open advert), built in the current engine and
// installed as the game's advert front. The service runs on its manual clock, moved
// on once a frame by the frame's real time, so the same seed and the same frames give
// the same adverts at the same frames.
//
// Full-screen adverts cover the game as they do on a phone, where the game stands
// still behind the advert's own screen: while one plays, the game's frames pass no
// time (GameDelta), and only the advert moves, on the service's clock.
class LocalAdverts {
public:
    struct Settings {
        std::filesystem::path file; // the service's configuration; empty: the resource default
        uint64_t seed = 1;
        AdWatch watch = AdWatch::AsConfigured; // how adverts play when no viewer watches them
        // The direct SDK's app-open advert at a cold start belongs to the game's start-up:
        // a run that skips it (straight into a ride) has none.
        bool coldStartAdvert = true;
    };

    explicit LocalAdverts(Settings settings);
    ~LocalAdverts(); // after the engine that holds the front, which still calls the SDKs as it goes
    LocalAdverts(const LocalAdverts&) = delete;
    LocalAdverts& operator=(const LocalAdverts&) = delete;

    // Builds the front in the current engine (objects that survive every scene); the
    // window's advert screens are built on it before the adverts start.
    void Build();
    // Starts the adverts once the remote configuration is final, or at once from the
    // stored or built-in configuration when this run has none.
    void StartAdverts();
    void Start() {
        Build();
        StartAdverts();
    }
    // Once per frame, before the engine's step.
    void BeginFrame(float realSeconds);
    // Before the engine that holds the front goes: no notice comes from here on, so
    // the front's objects may go in any order.
    void Stop();
    // A full-screen advert covers the game now.
    bool CoversTheGame() const;
    // The time the game's frame gets: none while an advert covers it.
    float GameDelta(float realSeconds) const { return CoversTheGame() ? 0.f : realSeconds; }

    LocalAdService& service() { return *service_; }
    Ombra_Library::NET::AdsManager* front() const { return front_.get(); }

private:
    Settings settings_;
    std::unique_ptr<LocalAdService> service_;
    Ombra_Library::NET::NetConfigsSO configs_; // the built-in asset, as this run uses it
    engine::Ref<Ombra_Library::NET::AdsManager> front_;
};

} // namespace game
