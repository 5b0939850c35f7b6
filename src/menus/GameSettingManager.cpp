#include "menus/GameSettingManager.h"

#include <cctype>
#include <cmath>
#include <string>

#include "engine/ui/Text.h"
#include "persistence/UserSetting.h"

namespace game {

namespace {

const char* ControlName(UserSetting::EControlType type) {
    switch (type) {
    case UserSetting::EControlType::Buttons: return "BUTTONS";
    case UserSetting::EControlType::HandleBar: return "HANDLEBAR";
    case UserSetting::EControlType::Tilt: return "TILT";
    }
    return "BUTTONS";
}

std::string Percent(float volume) { return std::to_string(static_cast<int>(std::lround(volume * 100.f))) + "%"; }

} // namespace

void GameSettingManager::Initialized() { InitializedShow(); }

void GameSettingManager::InitializedShow() {
    if (!summaryTxt) return;
    std::string graphics = UserSetting::GetGraphicID();
    for (char& c : graphics) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    summaryTxt->SetText("GRAPHICS   <color=#FFB81A>" + graphics + "</color>\nCONTROLS   <color=#FFB81A>" +
                        ControlName(UserSetting::GetControlType()) + "</color>\nMUSIC   <color=#FFB81A>" +
                        Percent(UserSetting::GetMusicVolume()) + "</color>\nSOUND   <color=#FFB81A>" +
                        Percent(UserSetting::GetSoundVolume()) + "</color>");
}

} // namespace game
