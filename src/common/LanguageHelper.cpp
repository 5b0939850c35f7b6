/*
 * Looks up the ride's time-up and crash messages by fixed localisation keys on every call.
 */
#include "common/LanguageHelper.h"

#include "engine/Localization.h"

namespace game {

std::string LanguageHelper::GetTimeIsUpText() { return engine::Localization::Get("TimeIsUp"); }

std::string LanguageHelper::GetCrashedText() { return engine::Localization::Get("Crashed"); }

} // namespace game
