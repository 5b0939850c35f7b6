/*
 * Holds the player's bikes in one in-memory record, which GetData fills from the store on first
 * use and hands out by reference. The getters and setters go through it, so a change lives only in
 * memory until Save writes it, and Unload before Save loses it. Bike, item and stat lookups use
 * the map's operator[], so merely asking about an unknown identifier adds a default entry that the
 * next Save will store.
 */
#include "persistence/UserMotorData.h"

#include "catalogue/ResourcesWrapper.h"
#include "common/GameConst.h"
#include "common/StoredRange.h"
#include "persistence/PlayerRecordStore.h"

namespace game {

namespace {
constexpr const char* kKey = "UserMotorData";

// A kind may have no default item, so the optional is tested before it is read; for such a kind no
// identifier matches.
bool IsDefaultItem(const std::string& id, ItemType type) {
    std::optional<std::string> defaultId = GameConst::GetDefaultItem(type);
    return defaultId && *defaultId == id;
}
} // namespace

UserMotorData::Data& UserMotorData::GetData() { return playerdata::Loaded(data_, kKey); }

void UserMotorData::Save() { playerdata::SaveRecord(kKey, GetData()); }

void UserMotorData::Unload() { data_.reset(); }

std::string UserMotorData::GetUseMotorId() {
    const std::string& id = GetData().useMotorId;
    // The default bike stands in for an empty choice without being written to the record.
    return id.empty() ? GameConst::DefaultMotorId : id;
}

void UserMotorData::ChangeUseMotorId(const std::string& motorId) { GetData().useMotorId = motorId; }

// A new identifier gets a locked bike with zero counters. Later insertions leave std::map
// references valid, but Unload destroys the record and with it anything returned here.
UserMotorData::MotorData& UserMotorData::GetMotorData(const std::string& motorId) { return GetData().motorDatas[motorId]; }

bool UserMotorData::IsMotorUnlock(const std::string& motorId, ItemType type) {
    // The default test comes first, so a default bike counts as unlocked whatever its stored flag
    // says.
    return IsDefaultItem(motorId, type) || GetMotorData(motorId).isUnlock;
}

void UserMotorData::UnlockMotor(const std::string& motorId) { GetMotorData(motorId).isUnlock = true; }

int UserMotorData::GetMotorUnlockValue(const std::string& motorId) { return GetMotorData(motorId).unlockValue; }

void UserMotorData::AddMotorUnlockValue(const std::string& motorId, int addValue) {
    GetMotorData(motorId).unlockValue += addValue;
}

std::string UserMotorData::GetCustomizeUseItemId(const std::string& motorId, ItemType type) {
    auto& inUse = GetMotorData(motorId).useItemDatas;
    std::string kind = ItemTypeName(type);
    auto it = inUse.find(kind);
    if (it != inUse.end()) return it->second;
    std::string defaultId = GameConst::GetDefaultItem(type).value_or("");
    // The first question about a kind stores the default as the item in use, so later calls find
    // it in the map. A kind without a default stores the empty text.
    inUse[kind] = defaultId;
    return defaultId;
}

void UserMotorData::ChangeUseItem(const std::string& motorId, const std::string& itemId, ItemType type) {
    GetMotorData(motorId).useItemDatas[ItemTypeName(type)] = itemId;
}

UserMotorData::ItemData& UserMotorData::GetItemData(const std::string& motorId, const std::string& itemId) {
    return GetMotorData(motorId).items[itemId];
}

bool UserMotorData::IsItemUnlock(const std::string& motorId, const std::string& itemId, ItemType type) {
    return IsDefaultItem(itemId, type) || GetItemData(motorId, itemId).isUnlock;
}

void UserMotorData::UnlockItem(const std::string& motorId, const std::string& itemId) {
    GetItemData(motorId, itemId).isUnlock = true;
}

int UserMotorData::GetItemUnlockValue(const std::string& motorId, const std::string& itemId) {
    return GetItemData(motorId, itemId).unlockValue;
}

void UserMotorData::AddItemUnlockValue(const std::string& motorId, const std::string& itemId, int addValue) {
    GetItemData(motorId, itemId).unlockValue += addValue;
}

int UserMotorData::GetMotorUpgradeLevel(MotorEngineType motorEngine, const std::string& motorId) {
    // Taken by reference so that the clamped level below also replaces the one in the record. A
    // stat never upgraded starts at 0.
    int& level = GetMotorData(motorId).upgrades[MotorEngineTypeName(motorEngine)];
    // Levels past the bike's last one would make it faster than it can be bought;
    // a bike the catalogue does not know keeps what is stored.
    if (const MotorStats* stats = ResourcesWrapper::GetMotorStats(motorId)) {
        const std::string field = "motorDatas." + motorId + ".upgrades." + MotorEngineTypeName(motorEngine);
        // With a last level of 5, a stored 9 becomes 5, while a stored 3 stays 3.
        level = ClampStored(field, level, {0, static_cast<double>(stats->GetUpgradeMaxLevel(motorEngine))}, kKey);
    }
    return level;
}

void UserMotorData::UpgradeMotorEngine(MotorEngineType motorEngine, const std::string& motorId) {
    // Adds one level without looking at the bike's maximum; that limit is applied when
    // GetMotorUpgradeLevel next reads the stat.
    GetMotorData(motorId).upgrades[MotorEngineTypeName(motorEngine)] += 1;
}

} // namespace game
