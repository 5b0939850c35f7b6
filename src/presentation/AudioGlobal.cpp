/*
 * Forwards button sounds to the audio manager, which Instance creates if needed.
 */
#include "presentation/AudioGlobal.h"

#include "presentation/AudioManager.h"

namespace game {

void AudioGlobal::CallBack_ButtonClick() { AudioManager::Instance().PlayButtonClick(); }

void AudioGlobal::CallBack_ButtonBack() { AudioManager::Instance().PlayButtonBack(); }

} // namespace game
