#include "persistence/PlayerDataPref.h"

#include "engine/PlayerPrefs.h"
#include "persistence/UserInventory.h"

namespace game {

namespace Prefs = engine::PlayerPrefs;

game::SteeringType PlayerDataPref::SteeringType() {
    return static_cast<game::SteeringType>(Prefs::GetInt("SteeringType", 1));
}

void PlayerDataPref::SetSteeringType(game::SteeringType value) {
    Prefs::SetInt("SteeringType", static_cast<int>(value));
}

game::ThrottleType PlayerDataPref::ThrottleType() {
    return static_cast<game::ThrottleType>(Prefs::GetInt("ThrottleType", 1));
}

void PlayerDataPref::SetThrottleType(game::ThrottleType value) {
    Prefs::SetInt("ThrottleType", static_cast<int>(value));
}

float PlayerDataPref::Sensitivity() { return Prefs::GetFloat("Sensitivity", 0.5f); }

void PlayerDataPref::SetSensitivity(float value) { Prefs::SetFloat("Sensitivity", value); }

int PlayerDataPref::SFXIsOn() { return Prefs::GetInt("SFXMute", 0); }

int PlayerDataPref::GameGraphicSetting() { return Prefs::GetInt("GameGraphicSetting", 0); }

int PlayerDataPref::totalCash() { return UserInventory::GetCurrencyValue(CurrencyType::Gold); }

void PlayerDataPref::SetTotalCash(int value) {
    UserInventory::ChangeCurrency(CurrencyType::Gold, value - totalCash(), true);
}

int PlayerDataPref::totalGem() { return UserInventory::GetCurrencyValue(CurrencyType::Diamond); }

void PlayerDataPref::SetTotalGem(int value) {
    UserInventory::ChangeCurrency(CurrencyType::Diamond, value - totalGem(), true);
}

} // namespace game
