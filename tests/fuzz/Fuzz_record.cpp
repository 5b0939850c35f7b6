// The record reader: any stored text is read as each player record (or kept
// aside), and whatever is read writes back to a text that reads to itself.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "catalogue/MissionStats.h"
#include "catalogue/MotorStats.h"
#include "engine/PlayerPrefs.h"
#include "persistence/MotoData.h"
#include "persistence/PlayerRecordStore.h"
#include "persistence/UserDaily.h"
#include "persistence/UserMotorData.h"
#include "persistence/UserProfileData.h"
#include "persistence/UserSetting.h"
#include "persistence/UserShopData.h"
#include "persistence/UserTracking.h"

namespace {

template <class T>
void StoredRoundTrip(const std::string& text) {
    std::optional<T> record = game::playerdata::ParseStored<T>("Fuzz", text);
    if (!record) return;
    const std::string written = game::record::ToText<game::playerdata::Json>(*record);
    std::optional<T> again = game::playerdata::ParseStored<T>("Fuzz", written);
    if (!again) __builtin_trap(); // what the game writes it must read
    if (game::record::ToText<game::playerdata::Json>(*again) != written) __builtin_trap();
}

template <class T>
void Authored(const std::string& text) {
    if (auto record = game::record::FromText<T>(text)) (void)game::record::ToText(*record);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    engine::PlayerPrefs::UseMemoryStore(); // the backups of unreadable texts go here
    const std::string text(reinterpret_cast<const char*>(data), size);
    StoredRoundTrip<game::UserMotorData::Data>(text);
    StoredRoundTrip<game::UserProfileData::Data>(text);
    StoredRoundTrip<game::UserDaily::Data>(text);
    StoredRoundTrip<game::UserShopData::Data>(text);
    StoredRoundTrip<game::UserSetting::Data>(text);
    StoredRoundTrip<game::UserTracking::Data>(text);
    StoredRoundTrip<game::MotoData>(text);
    Authored<game::MotorStats>(text);
    Authored<game::MissionStats>(text);
    return 0;
}
