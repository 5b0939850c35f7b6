#include "sim/RideSimulator.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <thread>

#include "ads/AdsManager.h"
#include "ads/RemoteConfig.h"
#include "ads/local/LocalAdverts.h"
#include "catalogue/MotorStats.h"
#include "common/ControllerStates.h"
#include "common/GameStateManager.h"
#include "engine/Application.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "missions/Utility.h"
#include "motor/InputController.h"
#include "motor/MotorMover.h"
#include "persistence/Globals.h"
#include "persistence/TimeWrapper.h"
#include "persistence/UserDataSave.h"
#include "persistence/UserMotorData.h"
#include "persistence/UserProfileData.h"
#include "persistence/UserSetting.h"
#include "ride/GameController.h"
#include "ride/GameManager.h"
#include "scenes/LoadSceneManagerTemplate.h"
#include "scenes/RideSceneBuilder.h"
#include "scenes/ServiceObjectsBuilder.h"
#include "screens/GameFinish.h"
#include "screens/UIContinuePopup.h"
#include "sim/RideAutopilot.h"
#include "sim/RideTracer.h"
#include "traffic/TrafficManager.h"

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

// The results screen lets a player go after a few seconds; one that never
// does still ends the simulation after a minute.
constexpr int64_t kResultsFrameLimit = 3600;
// A rewarded advert asked for at the results: with none coming in a second
// (of the game's own frames: an advert that plays holds them), the player goes
// home instead.
constexpr int64_t kNoRewardFrames = 60;

} // namespace

RideSimulator::RideSimulator(SimOptions options)
    : options_(std::move(options)), batchBefore_(engine::Application::isBatchMode()) {}

RideSimulator::~RideSimulator() {
    if (started_ && !finished_) Finish();
    if (trace_) std::fclose(trace_);
    // No advert notice reaches the front's objects on their way out with the engine.
    if (adverts_) adverts_->Stop();
    engine::Application::SetBatchMode(batchBefore_);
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

std::optional<SimFinishButton> RideSimulator::ParseFinish(const std::string& name) {
    if (name == "next") return SimFinishButton::Next;
    if (name == "retry") return SimFinishButton::Retry;
    if (name == "home") return SimFinishButton::Home;
    if (name == "x3") return SimFinishButton::X3;
    return std::nullopt;
}

std::optional<SimContinueAnswer> RideSimulator::ParseContinue(const std::string& name) {
    if (name == "no") return SimContinueAnswer::No;
    if (name == "diamond") return SimContinueAnswer::Diamond;
    if (name == "ad") return SimContinueAnswer::Ad;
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
                error =
                    where + "unknown key \"" + e["key"].get<std::string>() + "\" (throttle, brake, left, right, wheelie, horn)";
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
    // Nothing of the ride is seen or heard: its scene builds no meshes and asks for no sounds.
    engine::Application::SetBatchMode(true);
    engine::Input::Reset();
    if (options_.date) TimeWrapper::SetCurrentDate(options_.date);
    if (!OpenStore(error)) return false;
    started_ = true;
    if (options_.services) {
        options_.services->Start();
        RunServicesStartUp();
    }
    SetUpRun();

    // The results screen leaves through the game's transition, as in the app.
    LoadSceneManagerTemplate::Register();

    // The adverts start as at the app's start, before the first scene.
    LocalAdverts::Settings ads;
    ads.file = options_.adsFile;
    ads.seed = options_.seed;
    ads.watch = options_.adsWatch;
    ads.coldStartAdvert = false; // the ride starts with no start-up screen before it
    adverts_ = std::make_unique<LocalAdverts>(std::move(ads));
    adverts_->Build();
    // By the configuration the services' start-up settled on, as in the game.
    if (remoteAdverts_)
        Ombra_Library::NET::AdsManager::ApplyConfiguration(remoteAdverts_->dataNetwork, remoteAdverts_->adsConfig);
    else adverts_->StartAdverts();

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

// The game's start-up of its outside services, as the start-up scene runs it
// before the first ride: attribution (at most its 7 s wait), analytics, the
// remote configuration and the source choice. It runs on an engine of its own,
// so the ride's clocks and random draws are the same with services or without;
// the ride's earning settings then take the configuration it settled on.
void RideSimulator::RunServicesStartUp() {
    // The time-out path takes about 7 s of game time; past that only the network is waited for.
    constexpr int64_t kFramesBeforeWaitingOnTheNetwork = 8 * 60;
    constexpr auto kLongestWait = std::chrono::seconds(20);
    std::optional<std::string> customConfig;
    {
        engine::Engine startUp(engine::EngineConfig{0.02f, 0.3333f, options_.seed});
        ServiceObjectsBuilder::Build();
        const auto token = Ombra_Library::NET::RemoteConfig::OnFetchComplete.Add([this, &customConfig] {
            const Ombra_Library::NET::RemoteConfig& config = *Ombra_Library::NET::RemoteConfig::Ins();
            customConfig = config.custom_config;
            remoteAdverts_ = RemoteAdverts{config.data_network, config.ads_config};
        });
        const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
        for (int64_t frame = 0; !customConfig; ++frame) {
            if (std::chrono::steady_clock::now() > deadline) {
                engine::Debug::LogWarning("sim: the services' start-up did not finish; the ride keeps its own earnings");
                break;
            }
            startUp.Step(kFrameSeconds);
            UpdateServices(false);
            if (frame > kFramesBeforeWaitingOnTheNetwork) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        Ombra_Library::NET::RemoteConfig::OnFetchComplete.Remove(token);
    }
    if (customConfig)
        engine::CreateGameObject("GameController").AddComponent<GameController>().OnRemoteConfigFetched(*customConfig);
}

void RideSimulator::UpdateServices(bool inBackground) {
    if (options_.services) options_.services->Update(inBackground);
}

void RideSimulator::SetUpRun() {
    // As the app's start-up does before any menu: the stored settings and last
    // selections first, so the scenario's choices below win over them.
    Globals::InitializeSettings();
    // Every simulated ride is the first of a fresh game, as `closecall sim` is:
    // the traffic warms up again, or a second ride in one process would differ.
    GameStateManager::trafficWarmedUp = false;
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
    if (!gm) return false;
    if (gm->isRunOver) {
        NoteRideEnd();
        return StepResults();
    }
    if (SceneTime() >= options_.seconds || frames_ >= maxFrames_) return false;
    const bool covered = BeginAdvertFrame();
    ApplyScriptedInput();
    if (autopilot_) autopilot_->Drive(*gm, frames_);
    StepEngine(covered);
    UpdateServices(false);
    // Frames under an advert pass no game time and do not count against the ride.
    if (!covered) ++frames_;
    AnswerContinueOffer();
    return true;
}

// The advert service catches up with the frame; true when a full-screen advert
// covers the game for it.
bool RideSimulator::BeginAdvertFrame() {
    if (!adverts_) return false;
    adverts_->BeginFrame(kFrameSeconds);
    return adverts_->CoversTheGame();
}

// One frame, as the app's: under an advert the game stands still.
void RideSimulator::StepEngine(bool covered) { engine_->Step(covered ? 0.f : kFrameSeconds); }

void RideSimulator::ApplyScriptedInput() {
    const float now = SceneTime();
    while (nextEvent_ < options_.input.size() && options_.input[nextEvent_].t <= now) {
        const SimInputEvent& e = options_.input[nextEvent_++];
        if (e.isTilt) engine::Input::SetAcceleration({e.tilt, 0.f, 0.f});
        else engine::Input::SetKey(e.key, e.down);
    }
}

// Each offer is answered once, in the frame it opens. Diamonds the player does
// not have and an advert that is not there leave it up until its time runs
// out, which ends the ride as "no" does.
void RideSimulator::AnswerContinueOffer() {
    UIContinuePopup* offer = engine::FindObjectOfType<UIContinuePopup>(true);
    if (!offer || !offer->IsOpen() || offer->timesShown() == answeredOffers_) return;
    answeredOffers_ = offer->timesShown();
    switch (options_.continueAnswer) {
    case SimContinueAnswer::No: offer->CallBack_No(); break;
    case SimContinueAnswer::Diamond: offer->CallBack_ContinueWithDiamond(); break;
    case SimContinueAnswer::Ad: offer->CallBack_ContinueWithAd(); break;
    }
}

// The summary of the ride itself is taken as it ended; the results screen that
// follows changes none of it (and writes no trace).
void RideSimulator::NoteRideEnd() {
    if (rideEnd_) return;
    SimSummary s;
    s.mode = options_.mode;
    s.seed = options_.seed;
    s.seconds = SceneTime();
    s.mission = UserProfileData::GetCurrentMissionId();
    s.bike = UserMotorData::GetUseMotorId();
    if (GameManager* gm = gameManager()) {
        if (gm->motorStats) s.bike = gm->motorStats->GetId(); // another one when the chosen bike cannot be ridden
        s.finished = gm->isRunOver;
        s.isFinish = gm->isRunOver && gm->runOverWithFinish;
        s.score = gm->score;
        s.distanceInMeters = gm->distanceInMeters;
        s.overtakeCount = gm->overtakeCount;
        s.closeCalls = gm->overtakeCount; // every close call counts as one overtake
        if (gm->motorMover) s.vehicleTouches = gm->motorMover->vehicleTouches;
        s.maxCombo = gm->maxCombo;
        s.crashes = gm->crashCount;
        s.timeLeft = gm->timeLeft;
        s.missionCompleted = gm->isMissionCompleted;
        s.star = gm->isMissionCompletedWithStar;
    }
    s.continuesUsed = GameStateManager::usedLifeCount;
    s.topSpeedKmh = tracer_ ? tracer_->topSpeedKmh : 0.f;
    s.gameState = GameStateManager::gameState;
    rideEnd_ = s;
    if (tracer_) tracer_->file = nullptr;
}

// As a player: the popups closed first, then the chosen button once the level
// bar has filled; the simulation stops where the next scene would load.
bool RideSimulator::StepResults() {
    GameFinish* results = engine::FindObjectOfType<GameFinish>(true);
    if (!results || !results->isShown() || results->hasLeft() || resultsFrames_ >= kResultsFrameLimit) return false;
    // Nothing on the screen can be pressed through an advert.
    const bool covered = BeginAdvertFrame();
    if (!covered) {
        if (results->isBonusPopupUp()) results->OkLevelBonusBtn();
        else if (results->isLevelUpPopupUp()) results->OkLevelUpBtn();
        else if (results->AreButtonsInteractive()) PressFinishButton(*results);
    }
    StepEngine(covered);
    UpdateServices(false);
    if (!covered) ++resultsFrames_;
    return true;
}

void RideSimulator::PressFinishButton(GameFinish& results) {
    switch (options_.finish) {
    case SimFinishButton::Next:
        // A lost ride shows no Next: riding on means trying again.
        if (results.isFinish) results.CallBack_Next();
        else results.CallBack_Retry();
        break;
    case SimFinishButton::Retry: results.CallBack_Retry(); break;
    case SimFinishButton::Home: results.CallBack_BackToHome(); break;
    case SimFinishButton::X3:
        if (x3PressedFrame_ < 0) {
            x3PressedFrame_ = resultsFrames_;
            results.CallBack_X3Reward();
        } else if (resultsFrames_ - x3PressedFrame_ >= kNoRewardFrames) {
            results.CallBack_BackToHome();
        }
        break;
    }
}

std::optional<SimSummary> RideSimulator::Run(std::string& error) {
    if (!Start(error)) {
        if (started_) Finish();
        return std::nullopt;
    }
    while (StepFrame()) {}
    return Finish();
}

SimSummary RideSimulator::Finish() {
    NoteRideEnd();
    SimSummary s = *rideEnd_;
    if (GameFinish* results = engine::FindObjectOfType<GameFinish>(true); results && results->isShown()) {
        s.cashEarned = results->cashPaid;
        s.diamondsEarned = results->diamondsPaid;
        s.expEarned = results->expReward;
        s.levelUp = results->isLevelUp;
        if (results->hasLeft()) s.nextScene = results->selectedScene;
    }
    finished_ = true;

    // As the app at quit: the pause notification (the player data is saved), then quit.
    if (engine_) {
        engine_->SendApplicationPause(true);
        UpdateServices(true);
        engine_->SendApplicationQuit();
    }
    if (options_.services) options_.services->Stop();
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
    if (options_.date) TimeWrapper::SetCurrentDate(std::nullopt);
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
    j["cashEarned"] = cashEarned;
    j["diamondsEarned"] = diamondsEarned;
    j["expEarned"] = expEarned;
    j["levelUp"] = levelUp;
    j["missionCompleted"] = missionCompleted;
    j["star"] = star;
    j["nextScene"] = nextScene;
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace game
