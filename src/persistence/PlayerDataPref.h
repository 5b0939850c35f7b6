#pragma once
#include "common/GameEnums.h"

namespace game {

// The player's single values under plain preference keys (no record).
struct PlayerDataPref {
    // "SteeringType", default Buttons.
    static game::SteeringType SteeringType();
    static void SetSteeringType(game::SteeringType value);
    // "ThrottleType", default Manual.
    static game::ThrottleType ThrottleType();
    static void SetThrottleType(game::ThrottleType value);
    // "Sensitivity", default 0.5.
    static float Sensitivity();
    static void SetSensitivity(float value);
    // The integer under "SFXMute" (0 means sound on); nothing writes it.
    static int SFXIsOn();
    // "GameGraphicSetting", default 0 (High); nothing writes it.
    static int GameGraphicSetting();

    static int totalCash();
    // Changes Gold by (value - stored amount), raising the currency event.
    static void SetTotalCash(int value);
    static int totalGem();
    static void SetTotalGem(int value);
};

} // namespace game
