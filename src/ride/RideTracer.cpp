/*
 * Samples the ride once per fixed step. It keeps the highest speed seen and, while a trace file is
 * open, appends one JSON object per line with the bike's motion, the states of bike and game, and
 * the score figures. A step without a game manager or a bike writes no line and leaves the top
 * speed as it was.
 */
#include "ride/RideTracer.h"

#include <algorithm>

#include "engine/Time.h"
#include "motor/MotorMover.h"
#include "ride/GameManager.h"
#include "ride/GameStateManager.h"

namespace game {

namespace {
const char* WheelieName(WheelieState s) {
    switch (s) {
    case WheelieState::Preparing: return "Preparing";
    case WheelieState::Charging: return "Charging";
    case WheelieState::Charged: return "Charged";
    case WheelieState::Wheeling: return "Wheeling";
    }
    // Reached only by a value outside the cases above, so the trace still gets a valid word.
    return "Charging";
}
} // namespace

void RideTracer::FixedUpdate() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->motorMover) return;
    const MotorMover& m = *gm->motorMover;
    const float kmh = m.GetSpeedKmh();
    // Comes before the file check, so the top speed is tracked even when no trace is written.
    topSpeedKmh = std::max(topSpeedKmh, kmh);
    if (!file) return;
    const engine::Vector3 p = m.GetPosition();
    // Times count from timeOrigin. The last two states are written as one of two words: a motor
    // state other than Going comes out as Blinking, a game state other than Running as Finished.
    std::fprintf(file,
                 "{\"t\":%.3f,\"speedKmh\":%.3f,\"gear\":%d,\"rpm\":%.1f,\"x\":%.4f,\"z\":%.3f,\"laneId\":%d,"
                 "\"isOnOppositeLane\":%s,\"wheelieState\":\"%s\",\"motorState\":\"%s\",\"gameState\":\"%s\","
                 "\"score\":%.3f,\"combo\":%d,\"timeLeft\":%.3f}\n",
                 engine::Time::fixedTime() - timeOrigin, static_cast<double>(kmh), m.GetGear(),
                 static_cast<double>(m.curRpm), static_cast<double>(p.x), static_cast<double>(p.z), m.laneId,
                 m.isOnOppositeLane ? "true" : "false", WheelieName(m.wheelieState),
                 GameStateManager::motorState == MotorState::Going ? "Going" : "Blinking",
                 GameStateManager::gameState == GameState::Running ? "Running" : "Finished",
                 static_cast<double>(gm->score), gm->combo, static_cast<double>(gm->timeLeft));
}

} // namespace game
