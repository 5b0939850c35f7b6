#include "persistence/PlayerRecordStore.h"

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace game::playerdata {

std::string FreeBackupKey(std::string_view key) {
    std::string base = std::string(key) + "_Backup";
    if (!engine::PlayerPrefs::HasKey(base)) return base;
    for (int n = 2;; ++n) {
        std::string candidate = base + std::to_string(n);
        if (!engine::PlayerPrefs::HasKey(candidate)) return candidate;
    }
}

void KeepUnreadable(std::string_view key, const std::string& text, const std::string& reason) {
    // The records are only ever written by the game, so this is damage (a cut
    // write, a hand edit); keep the text so nothing the player earned is lost.
    std::string backup = FreeBackupKey(key);
    engine::PlayerPrefs::SetString(backup, text);
    engine::Debug::LogWarning(engine::Debug::Format("Player data \"", key, "\" does not read as its record (", reason,
                                                    "); kept under \"", backup, "\", starting a fresh record"));
}

} // namespace game::playerdata
