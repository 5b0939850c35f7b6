#pragma once
#include "engine/Component.h"

namespace game {

// Put in every scene that needs the player data saved: makes sure the one
// long-lived UserDataSave exists, whichever scene the app starts in.
class AutoSpawnUserDataSave : public engine::Component {
protected:
    void Awake() override;
};

} // namespace game
