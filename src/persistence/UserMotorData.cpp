#include "persistence/UserMotorData.h"

#include "persistence/PlayerRecordStore.h"
#include "common/GameConst.h"

namespace game {

using playerdata::Field;
using playerdata::Json;

void to_json(Json& j, const UserMotorData::ItemData& v) {
    j = Json::object();
    j["isUnlock"] = v.isUnlock;
    j["unlockValue"] = v.unlockValue;
}

void from_json(const Json& j, UserMotorData::ItemData& v) {
    Field(j, "isUnlock", v.isUnlock);
    Field(j, "unlockValue", v.unlockValue);
}

void to_json(Json& j, const UserMotorData::MotorData& v) {
    j = Json::object();
    j["isUnlock"] = v.isUnlock;
    j["unlockValue"] = v.unlockValue;
    j["useItemDatas"] = v.useItemDatas;
    j["items"] = v.items;
    j["upgrades"] = v.upgrades;
}

void from_json(const Json& j, UserMotorData::MotorData& v) {
    Field(j, "isUnlock", v.isUnlock);
    Field(j, "unlockValue", v.unlockValue);
    Field(j, "useItemDatas", v.useItemDatas);
    Field(j, "items", v.items);
    Field(j, "upgrades", v.upgrades);
}

void to_json(Json& j, const UserMotorData::Data& v) {
    j = Json::object();
    j["useMotorId"] = v.useMotorId;
    j["motorDatas"] = v.motorDatas;
}

void from_json(const Json& j, UserMotorData::Data& v) {
    Field(j, "useMotorId", v.useMotorId);
    Field(j, "motorDatas", v.motorDatas);
}

namespace {
constexpr const char* kKey = "UserMotorData";

bool IsDefaultItem(const std::string& id, ItemType type) {
    std::optional<std::string> defaultId = GameConst::GetDefaultItem(type);
    return defaultId && *defaultId == id;
}
} // namespace

UserMotorData::Data& UserMotorData::GetData() {
    if (!data_) data_ = playerdata::LoadRecord<Data>(kKey);
    return *data_;
}

void UserMotorData::Save() { playerdata::SaveRecord(kKey, GetData()); }

void UserMotorData::Unload() { data_.reset(); }

std::string UserMotorData::GetUseMotorId() {
    const std::string& id = GetData().useMotorId;
    return id.empty() ? GameConst::DefaultMotorId : id;
}

void UserMotorData::ChangeUseMotorId(const std::string& motorId) { GetData().useMotorId = motorId; }

UserMotorData::MotorData& UserMotorData::GetMotorData(const std::string& motorId) {
    return GetData().motorDatas[motorId];
}

bool UserMotorData::IsMotorUnlock(const std::string& motorId, ItemType type) {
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
    return GetMotorData(motorId).upgrades[MotorEngineTypeName(motorEngine)];
}

void UserMotorData::UpgradeMotorEngine(MotorEngineType motorEngine, const std::string& motorId) {
    GetMotorData(motorId).upgrades[MotorEngineTypeName(motorEngine)] += 1;
}

} // namespace game
