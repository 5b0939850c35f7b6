#pragma once
#include <optional>
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"
#include "ride/CustomConfig.h"

namespace game {

// The run earning settings: one instance for the whole app, kept across scene
// loads, fed by the remote configuration's custom-config text.
class GameController : public engine::Component {
public:
    static GameController* Instance() { return instance_.get(); }

    std::optional<CustomConfig> RemoteConfigCustom;

    // The remote configuration has been fetched: parse its custom-config text.
    // An empty text gives a fresh record; a text that is not valid JSON (or not
    // an object) keeps the record already in place.
    void OnRemoteConfigFetched(std::string_view customConfigText);

    // The remote value when there is one above 0, the caller's default otherwise.
    static float GetMoneyEarnPerTotalDistance(float defaultValue);
    static float GetMoneyEarnPerCloseOverTakes(float defaultValue);
    static float GetMoneyEarnPerHighSpeed(float defaultValue);
    static float GetMoneyEarnPerOppositeDirection(float defaultValue);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static float Pick(float CustomConfig::*field, float defaultValue);
    static inline engine::Ref<GameController> instance_;
};

} // namespace game
