/*
 * Checks for the shared UserDataSave as this component awakes and, finding none, builds it on a
 * new object that scene changes leave alive.
 */
#include "persistence/AutoSpawnUserDataSave.h"

#include "engine/GameObject.h"
#include "persistence/UserDataSave.h"

namespace game {

void AutoSpawnUserDataSave::Awake() {
    if (UserDataSave::Instance()) return;
    engine::GameObject& holder = engine::CreateGameObject("UserDataSave");
    engine::DontDestroyOnLoad(holder);
    UserDataSave& save = holder.AddComponent<UserDataSave>();
    UserDataSave::instance_ = engine::Ref<UserDataSave>(&save);
}

} // namespace game
