/*
 * Keeps single choices in the preference store and hands cash and gem amounts to UserInventory,
 * which holds the real balances. Setters store a choice as given; the range is applied when it is
 * next read.
 */
#include "persistence/PlayerDataPref.h"

#include "common/StoredRange.h"
#include "engine/PlayerPrefs.h"
#include "persistence/UserInventory.h"

namespace game {

namespace Prefs = engine::PlayerPrefs;

namespace {
// A stored choice outside its values reads as the nearest one, stored again so
// that it is warned about once.
int ReadInt(const char* key, int defaultValue, ValueRange range) {
    const int stored = Prefs::GetInt(key, defaultValue);
    const int value = ClampStored(key, stored, range);
    // An absent key gives the default, which lies within the range, so nothing is written and the
    // key stays absent.
    if (value != stored) Prefs::SetInt(key, value);
    return value;
}

float ReadFloat(const char* key, float defaultValue, ValueRange range) {
    const float stored = Prefs::GetFloat(key, defaultValue);
    const float value = ClampStored(key, stored, range);
    // A stored NaN equals nothing, so it passes this test too and is replaced.
    if (!(value == stored)) Prefs::SetFloat(key, value);
    return value;
}
} // namespace

// The range must grow with the enum: with {0, 3}, a saved 4 would read as 3 and be overwritten by
// it.
game::SteeringType PlayerDataPref::SteeringType() { return static_cast<game::SteeringType>(ReadInt("SteeringType", 1, {0, 3})); }

void PlayerDataPref::SetSteeringType(game::SteeringType value) { Prefs::SetInt("SteeringType", static_cast<int>(value)); }

game::ThrottleType PlayerDataPref::ThrottleType() { return static_cast<game::ThrottleType>(ReadInt("ThrottleType", 1, {0, 1})); }

void PlayerDataPref::SetThrottleType(game::ThrottleType value) { Prefs::SetInt("ThrottleType", static_cast<int>(value)); }

float PlayerDataPref::Sensitivity() { return ReadFloat("Sensitivity", 0.5f, {0, 1}); }

void PlayerDataPref::SetSensitivity(float value) { Prefs::SetFloat("Sensitivity", value); }

int PlayerDataPref::SFXIsOn() { return ReadInt("SFXMute", 0, {0, 1}); }

// Not clamped: a value outside the qualities is documented to change nothing.
int PlayerDataPref::GameGraphicSetting() { return Prefs::GetInt("GameGraphicSetting", 0); }

int PlayerDataPref::totalCash() { return UserInventory::GetCurrencyValue(CurrencyType::Gold); }

// ChangeCurrency takes a difference, not a balance: with 300 held, a value of 500 passes 200 and a
// value of 100 passes -200.
void PlayerDataPref::SetTotalCash(int value) { UserInventory::ChangeCurrency(CurrencyType::Gold, value - totalCash(), true); }

int PlayerDataPref::totalGem() { return UserInventory::GetCurrencyValue(CurrencyType::Diamond); }

void PlayerDataPref::SetTotalGem(int value) { UserInventory::ChangeCurrency(CurrencyType::Diamond, value - totalGem(), true); }

} // namespace game
