#pragma once
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/local/IAdViewer.h"
#include "common/GameEnums.h"
#include "engine/Input.h"

namespace engine {
class Engine;
}

namespace game {

class GameFinish;
class GameManager;
class LocalAdverts;
class RideAutopilot;
class RideTracer;

// One timed input of a scripted ride: a key held or let go, or the device tilt.
struct SimInputEvent {
    float t = 0.f; // game seconds since the ride scene was created
    bool isTilt = false;
    engine::KeyCode key = engine::KeyCode::None;
    bool down = false;
    float tilt = 0.f; // the device's sideways acceleration, in g
};

// The results button a simulated player presses once the screen lets them.
enum class SimFinishButton { Next, Retry, Home, X3 };
// How a simulated player answers each continue offer.
enum class SimContinueAnswer { No, Diamond, Ad };

// The outside services of a simulated run (analytics log, attribution, remote
// configuration), set up by the app around the simulator; tests leave them out.
class ISimServices {
public:
    virtual ~ISimServices() = default;
    // Once the data folder is chosen, before anything is logged or fetched.
    virtual void Start() = 0;
    // After every frame, as the app does.
    virtual void Update(bool inBackground) = 0;
    // At the end, before the data folder is let go.
    virtual void Stop() = 0;
};

struct SimOptions {
    GameMode mode = GameMode::Endless;
    std::optional<int> mission; // the current career mission to set
    std::string bike;           // the bike to ride; empty keeps the player's choice
    uint32_t seed = 1;
    float seconds = 60.f; // game time after which the ride is stopped
    std::vector<SimInputEvent> input;
    bool autopilot = false;
    bool noTraffic = false;        // the traffic manager spawns nothing
    std::string tracePath;         // one JSON line per physics step; empty: none
    std::filesystem::path dataDir; // empty: a fresh temporary folder, removed at the end
    SimFinishButton finish = SimFinishButton::Home;
    SimContinueAnswer continueAnswer = SimContinueAnswer::No;
    std::optional<std::chrono::year_month_day> date; // today's local date; empty: the clock's
    // Non-owning. With services the game's start-up of them runs before the ride
    // (RunServicesStartUp); null: the ride runs without them.
    ISimServices* services = nullptr;
    std::filesystem::path adsFile;    // the local advert service's file; empty: the resource default
    AdWatch adsWatch = AdWatch::Full; // how the player watches full-screen adverts
};

struct SimSummary {
    GameMode mode = GameMode::Endless;
    int mission = 0;
    std::string bike;
    uint32_t seed = 1;
    float seconds = 0.f;
    bool finished = false; // the run reached its end (results)
    bool isFinish = false; // ... with success
    float score = 0.f;
    float distanceInMeters = 0.f;
    int overtakeCount = 0;
    int closeCalls = 0;
    int vehicleTouches = 0;
    int maxCombo = 0;
    int crashes = 0;
    int continuesUsed = 0;
    float timeLeft = 0.f;
    float topSpeedKmh = 0.f;
    GameState gameState = GameState::Running;
    // What the results screen granted and paid, and where it led.
    int cashEarned = 0;
    int diamondsEarned = 0;
    int expEarned = 0;
    bool levelUp = false;
    bool missionCompleted = false;
    bool star = false;
    std::string nextScene; // empty: the ride never left its results

    std::string ToJson() const;
};

// Runs a whole ride headless, exactly as the game would: the real ride scene
// and player data, the opening countdown, the 0.02 s physics step and a fixed
// 1/60 s frame, with input from a script or the autopilot fed through the
// engine's input facade. It answers each continue offer and, once the results
// screen lets it, closes the screen's popups and presses the chosen button,
// then stops where the next scene would load. At the end it sends the app's
// pause and quit notifications, so the store holds what the ride saved.
class RideSimulator {
public:
    static constexpr float kFrameSeconds = 1.f / 60.f;

    explicit RideSimulator(SimOptions options);
    ~RideSimulator();
    RideSimulator(const RideSimulator&) = delete;
    RideSimulator& operator=(const RideSimulator&) = delete;

    // Opens the store, sets up the run and builds the ride scene. False, with a
    // message, when the ride cannot be set up.
    bool Start(std::string& error);
    // One frame; false once the ride is over (or its time is up).
    bool StepFrame();
    // Ends the ride as the app does at quit and reports it.
    SimSummary Finish();
    // Start, every frame, Finish. Nothing on failure (error set).
    std::optional<SimSummary> Run(std::string& error);

    // The scripted-input file: a JSON array of {"t", "key", "down"} or {"t", "tilt"},
    // times from 0 to 1e6 s; anything else is a mistake named in `error`.
    static std::optional<std::vector<SimInputEvent>> ParseInput(const std::string& text, std::string& error);
    static const char* ModeName(GameMode mode);
    static std::optional<GameMode> ParseMode(const std::string& name);
    static std::optional<SimFinishButton> ParseFinish(const std::string& name);
    static std::optional<SimContinueAnswer> ParseContinue(const std::string& name);

    // A requested output (the trace) could not be written, in part or at all.
    bool outputFailed() const { return outputFailed_; }

    float SceneTime() const;
    engine::Engine& engine() { return *engine_; }
    GameManager* gameManager() const;

private:
    bool OpenStore(std::string& error);
    void RunServicesStartUp();
    void UpdateServices(bool inBackground);
    void SetUpRun();
    void ApplyScriptedInput();
    void AnswerContinueOffer();
    void NoteRideEnd();
    bool StepResults();
    void PressFinishButton(GameFinish& results);
    void CloseStore();

    bool BeginAdvertFrame();
    void StepEngine(bool covered);

    SimOptions options_;
    // The advert texts the services' start-up settled on.
    struct RemoteAdverts {
        std::string dataNetwork;
        std::string adsConfig;
    };
    std::optional<RemoteAdverts> remoteAdverts_;
    // The adverts outlive the engine that holds their front: declared first, gone last.
    std::unique_ptr<LocalAdverts> adverts_;
    std::unique_ptr<engine::Engine> engine_;
    std::filesystem::path tempDir_;
    std::FILE* trace_ = nullptr;
    RideTracer* tracer_ = nullptr;
    size_t nextEvent_ = 0;
    double sceneStart_ = 0.0;
    int64_t frames_ = 0;
    int64_t maxFrames_ = 0;
    float topSpeedKmh_ = 0.f;
    bool started_ = false;
    bool finished_ = false;
    bool outputFailed_ = false;
    bool batchBefore_ = false; // the process's batch mode before this ride set it
    std::unique_ptr<RideAutopilot> autopilot_;
    // The ride as it ended, before its results screen ran.
    std::optional<SimSummary> rideEnd_;
    int answeredOffers_ = 0;
    int64_t resultsFrames_ = 0;
    int64_t x3PressedFrame_ = -1;
    bool finishPressed_ = false;
};

} // namespace game
