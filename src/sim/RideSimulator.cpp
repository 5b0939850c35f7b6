#include "sim/RideSimulator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "catalogue/MotorStats.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "missions/Utility.h"
#include "common/ControllerStates.h"
#include "motor/InputController.h"
#include "motor/MotorMover.h"
#include "persistence/UserDataSave.h"
#include "persistence/UserMotorData.h"
#include "persistence/UserProfileData.h"
#include "persistence/UserSetting.h"
#include "ride/GameManager.h"
#include "common/GameStateManager.h"
#include "persistence/Globals.h"
#include "sim/RideAutopilot.h"
#include "sim/RideTracer.h"
#include "traffic/TrafficManager.h"
#include "scenes/RideSceneBuilder.h"

namespace game {

namespace {
using engine::KeyCode;

// No ride lasts longer than the command line allows: a later event never fires.
constexpr double kLatestEvent = 1.0e6;

// An event names its time and either a key (with down) or a tilt, nothing else:
// a misspelt or extra field is a mistake, not something to skip in silence.
std::string UnknownFieldOf(const nlohmann::json& e) {
    for (const auto& [name, value] : e.items())
        if (name != "t" && name != "key" && name != "down" && name != "tilt") return name;
    return {};
}

std::optional<KeyCode> KeyOf(const std::string& name) {
    if (name == "throttle") return KeyCode::UpArrow;
    if (name == "brake") return KeyCode::DownArrow;
    if (name == "left") return KeyCode::LeftArrow;
    if (name == "right") return KeyCode::RightArrow;
    if (name == "wheelie") return KeyCode::W;
    if (name == "horn") return KeyCode::R;
    return std::nullopt;
}

} // namespace

RideSimulator::RideSimulator(SimOptions options) : options_(std::move(options)) {}

RideSimulator::~RideSimulator() {
    if (started_ && !finished_) Finish();
    if (trace_) std::fclose(trace_);
}

const char* RideSimulator::ModeName(GameMode mode) {
    switch (mode) {
    case GameMode::Career: return "career";
    case GameMode::Endless: return "endless";
    case GameMode::TimeTrial: return "timetrial";
    case GameMode::FreeRider: return "freeride";
    }
    return "endless";
}

std::optional<GameMode> RideSimulator::ParseMode(const std::string& name) {
    for (GameMode m : {GameMode::Career, GameMode::Endless, GameMode::TimeTrial, GameMode::FreeRider})
        if (name == ModeName(m)) return m;
    return std::nullopt;
}

std::optional<std::vector<SimInputEvent>> RideSimulator::ParseInput(const std::string& text, std::string& error) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_array()) {
        error = "the input file is not a JSON array";
        return std::nullopt;
    }
    std::vector<SimInputEvent> events;
    for (size_t i = 0; i < j.size(); ++i) {
        const nlohmann::json& e = j[i];
        const std::string where = "input event " + std::to_string(i) + ": ";
        if (!e.is_object() || !e.contains("t") || !e["t"].is_number() || !std::isfinite(e["t"].get<double>()) ||
            e["t"].get<double>() < 0.0 || e["t"].get<double>() > kLatestEvent) {
            error = where + "needs a time \"t\" from 0 to 1000000 seconds";
            return std::nullopt;
        }
        if (std::string unknown = UnknownFieldOf(e); !unknown.empty()) {
            error = where + "unknown field \"" + unknown + "\" (t, key, down, tilt)";
            return std::nullopt;
        }
        if (e.contains("tilt") && (e.contains("key") || e.contains("down"))) {
            error = where + "a key or a tilt, not both";
            return std::nullopt;
        }
        SimInputEvent ev;
        ev.t = static_cast<float>(e["t"].get<double>());
        if (e.contains("tilt")) {
            if (!e["tilt"].is_number() || !(std::fabs(e["tilt"].get<double>()) <= 1.0)) {
                error = where + "\"tilt\" must be a number from -1 to 1";
                return std::nullopt;
            }
            ev.isTilt = true;
            ev.tilt = static_cast<float>(e["tilt"].get<double>());
        } else if (e.contains("key") && e["key"].is_string()) {
            const std::optional<KeyCode> key = KeyOf(e["key"].get<std::string>());
            if (!key) {
                error = where + "unknown key \"" + e["key"].get<std::string>() +
                        "\" (throttle, brake, left, right, wheelie, horn)";
                return std::nullopt;
            }
            if (!e.contains("down") || !e["down"].is_boolean()) {
                error = where + "needs \"down\": true or false";
                return std::nullopt;
            }
            ev.key = *key;
            ev.down = e["down"].get<bool>();
        } else {
            error = where + "needs a \"key\" or a \"tilt\"";
            return std::nullopt;
        }
        events.push_back(ev);
    }
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.t < b.t; });
    return events;
}

// --- set-up ---

bool RideSimulator::Start(std::string& error) {
    // The requested trace is opened first, so a trace that cannot be written stops
    // the ride before it is built.
    if (!options_.tracePath.empty()) {
        trace_ = std::fopen(options_.tracePath.c_str(), "w");
        if (!trace_) {
            error = "cannot write the trace file '" + options_.tracePath + "'";
            outputFailed_ = true;
            return false;
        }
    }
    engine_ = std::make_unique<engine::Engine>(engine::EngineConfig{0.02f, 0.3333f, options_.seed});
    engine::Input::Reset();
    if (!OpenStore(error)) return false;
    started_ = true;
    SetUpRun();

    RideSceneBuilder::RegisterScenes();
    const std::string scene = Utility::SelectScene();
    engine_->scenes().LoadNow(scene);
    sceneStart_ = engine::Time::time();
    if (options_.noTraffic)
        if (TrafficManager* traffic = TrafficManager::Current()) traffic->spawningDisabled = true;
    if (!gameManager() || !gameManager()->motorMover) {
        error = "the ride scene has no bike (see the log)";
        return false;
    }
    tracer_ = &engine::CreateGameObject("RideTracer").AddComponent<RideTracer>();
    tracer_->file = trace_;
    tracer_->timeOrigin = sceneStart_;
    if (options_.autopilot) autopilot_ = std::make_unique<RideAutopilot>();
    // Paused stretches (the continue countdown) pass no game time: allow them a minute of frames.
    maxFrames_ = static_cast<int64_t>(std::ceil(options_.seconds / kFrameSeconds)) + 3600;
    return true;
}

bool RideSimulator::OpenStore(std::string& error) {
    std::filesystem::path dir = options_.dataDir;
    if (dir.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "closecall-sim-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            error = "cannot make a temporary data folder";
            return false;
        }
        dir = tempDir_ = pattern;
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    engine::DataFolder::SetOverride(dir);
    if (!engine::PlayerPrefs::Open(engine::DataFolder::File(engine::DataFolder::kPrefsFileName))) {
        error = "cannot open the preference store in '" + dir.string() + "'";
        return false;
    }
    // The player data records are process-wide: read them again from this store.
    UserDataSave::UnloadAllUserData();
    Globals::isInitialized = false;
    return true;
}

void RideSimulator::SetUpRun() {
    // As the app's start-up does before any menu: the stored settings and last
    // selections first, so the scenario's choices below win over them.
    Globals::InitializeSettings();
    GameStateManager::gameMode = options_.mode;
    GameStateManager::gameState = GameState::Running;
    GameStateManager::motorState = MotorState::Going;
    if (options_.mission) UserProfileData::SetCurrentMissionId(*options_.mission);
    if (!options_.bike.empty()) UserMotorData::ChangeUseMotorId(options_.bike);
    engine::Time::SetTimeScale(1.f);
    // A script that tilts the device means the player steers by tilting: chosen
    // in the settings, as a player would, or the HUD's controls would put the
    // steering back on the stored choice when they are created.
    for (const SimInputEvent& e : options_.input) {
        if (!e.isTilt) continue;
        UserSetting::SetControlType(UserSetting::EControlType::Tilt);
        ControllerStates::SetSteeringType(SteeringType::Tilt);
        break;
    }
}

GameManager* RideSimulator::gameManager() const { return GameManager::Instance(); }

float RideSimulator::SceneTime() const { return static_cast<float>(engine::Time::time() - sceneStart_); }

// --- stepping ---

bool RideSimulator::StepFrame() {
    if (!started_ || finished_) return false;
    GameManager* gm = gameManager();
    if (!gm || gm->isRunOver || SceneTime() >= options_.seconds || frames_ >= maxFrames_) return false;
    ApplyScriptedInput();
    if (autopilot_) autopilot_->Drive(*gm, frames_);
    engine_->Step(kFrameSeconds);
    ++frames_;
    DeclineOpenContinueOffer();
    return true;
}

void RideSimulator::ApplyScriptedInput() {
    const float now = SceneTime();
    while (nextEvent_ < options_.input.size() && options_.input[nextEvent_].t <= now) {
        const SimInputEvent& e = options_.input[nextEvent_++];
        if (e.isTilt) engine::Input::SetAcceleration({e.tilt, 0.f, 0.f});
        else engine::Input::SetKey(e.key, e.down);
    }
}

// A scripted ride has no one to answer the continue offer: it is declined, as
// the player's "no" would, and the run goes to its results.
void RideSimulator::DeclineOpenContinueOffer() {
    GameManager* gm = gameManager();
    if (gm && !gm->isRunOver && gm->isShowContinuePopup && Utility::IsGamePaused()) gm->HandleFinish(false);
}

std::optional<SimSummary> RideSimulator::Run(std::string& error) {
    if (!Start(error)) {
        if (started_) Finish();
        return std::nullopt;
    }
    while (StepFrame()) {
    }
    return Finish();
}

SimSummary RideSimulator::Finish() {
    SimSummary s;
    s.mode = options_.mode;
    s.seed = options_.seed;
    s.seconds = SceneTime();
    s.mission = UserProfileData::GetCurrentMissionId();
    s.bike = UserMotorData::GetUseMotorId();
    if (GameManager* gm = gameManager()) {
        if (gm->motorStats) s.bike = gm->motorStats->GetId();   // another one when the chosen bike cannot be ridden
        s.finished = gm->isRunOver;
        s.isFinish = gm->isRunOver && gm->runOverWithFinish;
        s.score = gm->score;
        s.distanceInMeters = gm->distanceInMeters;
        s.overtakeCount = gm->overtakeCount;
        s.closeCalls = gm->overtakeCount;  // every close call counts as one overtake
        if (gm->motorMover) s.vehicleTouches = gm->motorMover->vehicleTouches;
        s.maxCombo = gm->maxCombo;
        s.crashes = gm->crashCount;
        s.timeLeft = gm->timeLeft;
    }
    s.continuesUsed = GameStateManager::usedLifeCount;
    s.topSpeedKmh = tracer_ ? tracer_->topSpeedKmh : 0.f;
    s.gameState = GameStateManager::gameState;
    finished_ = true;

    // As the app at quit: the pause notification (the player data is saved), then quit.
    if (engine_) {
        engine_->SendApplicationPause(true);
        engine_->SendApplicationQuit();
    }
    if (trace_) {
        // A full disk shows only here: the trace asked for is then incomplete.
        const bool written = !std::ferror(trace_);
        if (std::fclose(trace_) != 0 || !written) {
            engine::Debug::LogError("closecall sim: the trace file '" + options_.tracePath + "' could not be written in full");
            outputFailed_ = true;
        }
    }
    trace_ = nullptr;
    if (tracer_) tracer_->file = nullptr;
    CloseStore();
    return s;
}

void RideSimulator::CloseStore() {
    engine::PlayerPrefs::Close();
    engine::DataFolder::SetOverride({});
    engine::Time::SetTimeScale(1.f);
    if (!tempDir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(tempDir_, ec);
        tempDir_.clear();
    }
}

std::string SimSummary::ToJson() const {
    nlohmann::json j;
    j["mode"] = RideSimulator::ModeName(mode);
    j["mission"] = mission;
    j["bike"] = bike;
    j["seed"] = seed;
    j["seconds"] = std::round(seconds * 1000.f) / 1000.f;
    j["finished"] = finished;
    j["isFinish"] = isFinish;
    j["score"] = score;
    j["distanceInMeters"] = distanceInMeters;
    j["overtakeCount"] = overtakeCount;
    j["closeCalls"] = closeCalls;
    j["vehicleTouches"] = vehicleTouches;
    j["maxCombo"] = maxCombo;
    j["crashes"] = crashes;
    j["continuesUsed"] = continuesUsed;
    j["timeLeft"] = timeLeft;
    j["topSpeedKmh"] = topSpeedKmh;
    j["gameState"] = gameState == GameState::Running ? "Running" : "Finished";
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace game
