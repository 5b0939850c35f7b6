/*
 * Keeps the earning settings of the remote configuration in one surviving instance and answers the
 * static getters from it. Awake settles which instance stays, OnRemoteConfigFetched fills
 * RemoteConfigCustom, and Pick chooses between that record and the caller's default.
 */
#include "ride/GameController.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace game {

void GameController::Awake() {
    // A later copy destroys its whole game object, so the first one keeps its record across scene
    // loads.
    if (GameController* existing = instance_.get(); existing && existing != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance_ = engine::Ref<GameController>(this);
    engine::DontDestroyOnLoad(gameObject());
}

void GameController::OnDestroy() {
    // A destroyed duplicate must leave the surviving instance registered.
    if (instance_.get() == this) instance_.reset();
}

void GameController::OnRemoteConfigFetched(std::string_view customConfigText) {
    if (customConfigText.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        RemoteConfigCustom = CustomConfig{};
        return;
    }
    nlohmann::json j = nlohmann::json::parse(customConfigText, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        engine::Debug::LogWarning("The custom config text is not a JSON object; the earning settings stay as they were.");
        return;
    }
    try {
        // The record is complete before it is assigned, so a throw halfway leaves the old values
        // whole.
        RemoteConfigCustom = j.get<CustomConfig>();
    } catch (const nlohmann::json::exception& e) {
        engine::Debug::LogWarning(std::string("The custom config has a malformed value (") + e.what() +
                                  "); the earning settings stay as they were.");
    }
}

// Also falls back before the first fetch. With a default of 1, a remote 2.5 gives 2.5, a remote 0
// or -3 gives 1.
float GameController::Pick(float CustomConfig::*field, float defaultValue) {
    GameController* gc = instance_.get();
    if (!gc || !gc->RemoteConfigCustom) return defaultValue;
    const float value = (*gc->RemoteConfigCustom).*field;
    return value > 0.f ? value : defaultValue;
}

float GameController::GetMoneyEarnPerTotalDistance(float d) { return Pick(&CustomConfig::moneyEarnPerTotalDistance, d); }
float GameController::GetMoneyEarnPerCloseOverTakes(float d) { return Pick(&CustomConfig::moneyEarnPerCloseOverTakes, d); }
float GameController::GetMoneyEarnPerHighSpeed(float d) { return Pick(&CustomConfig::moneyEarnPerHighSpeed, d); }
float GameController::GetMoneyEarnPerOppositeDirection(float d) { return Pick(&CustomConfig::moneyEarnPerOppositeDirection, d); }

} // namespace game
