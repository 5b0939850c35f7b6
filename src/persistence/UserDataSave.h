#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

namespace game {

// The long-lived object that writes the player data back when the app goes to
// the background. Nothing is saved at quit: a phone may kill a background app
// without warning, so the pause is the last safe moment.
class UserDataSave : public engine::Component {
public:
    // Saves the motor data, profile, daily, shop, settings and tracking records
    // in that order, then writes the store to disk.
    static void SaveAllUserData();
    // Drops every in-memory record so the next use reads the store again.
    static void UnloadAllUserData();

    static UserDataSave* Instance() { return instance_.get(); }

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    friend class AutoSpawnUserDataSave;
    static inline engine::Ref<UserDataSave> instance_;
};

} // namespace game
