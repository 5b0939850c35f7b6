/*
 * Falls back to a scene search when IsDestroyed() is true, otherwise hands out Instance().
 */
#include "traffic/MainTrafficManager.h"

#include "engine/GameObject.h"

namespace game {

MainTrafficManager* MainTrafficManager::Current() {
    return IsDestroyed() ? engine::FindObjectOfType<MainTrafficManager>(true) : &Instance();
}

} // namespace game
