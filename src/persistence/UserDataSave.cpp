/*
 * Saves or unloads the six user records together, and saves them when the application is paused.
 * Unloading does not save first, so a caller that wants to keep changes must save beforehand.
 */
#include "persistence/UserDataSave.h"

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "persistence/UserDaily.h"
#include "persistence/UserMotorData.h"
#include "persistence/UserProfileData.h"
#include "persistence/UserSetting.h"
#include "persistence/UserShopData.h"
#include "persistence/UserTracking.h"

namespace game {

void UserDataSave::SaveAllUserData() {
    UserMotorData::Save();
    UserProfileData::Save();
    UserDaily::Save();
    UserShopData::Save();
    UserSetting::Save();
    UserTracking::Save();
    // Comes last so that one flush covers the records saved above.
    engine::PlayerPrefs::Save();
}

void UserDataSave::UnloadAllUserData() {
    UserMotorData::Unload();
    UserProfileData::Unload();
    UserDaily::Unload();
    UserShopData::Unload();
    UserSetting::Unload();
    UserTracking::Unload();
}

void UserDataSave::Awake() {
    // The first object to wake keeps the slot; a later one leaves it unchanged.
    if (!instance_.get()) instance_ = engine::Ref<UserDataSave>(this);
}

void UserDataSave::OnApplicationPause(bool paused) {
    if (paused) SaveAllUserData();
}

} // namespace game
