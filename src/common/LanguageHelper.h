#pragma once
#include <string>

namespace game {

// The interface texts the ride's screens read by key, in the language chosen
// at start-up (English when a language lacks a text).
struct LanguageHelper {
    static std::string GetTimeIsUpText(); // "TimeIsUp"
    static std::string GetCrashedText();  // "Crashed"
};

} // namespace game
