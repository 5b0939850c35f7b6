#pragma once
#include <map>
#include <optional>
#include <string>

#include "common/CatalogueKinds.h"
#include "common/RecordFields.h"

namespace game {

// The bikes the player owns and how each is customised and upgraded
// (plain key "UserMotorData"). Bikes and items are named by catalogue identifier.
struct UserMotorData {
    // Valid ranges of the stored counters; a bike's upgrade levels are further held
    // to that bike's maximum when they are read.
    static constexpr int kMostUnlockValue = 1000000;
    static constexpr int kMostUpgradeLevel = 1000;

    struct ItemData {
        bool isUnlock = false;
        int unlockValue = 0;
        record::OtherFields others;

        static constexpr auto Fields() {
            return record::KeepingOthers(
                record::StoredFields(record::Field("isUnlock", &ItemData::isUnlock),
                                     record::Field("unlockValue", &ItemData::unlockValue).Within(0, kMostUnlockValue)),
                &ItemData::others);
        }
    };
    struct MotorData {
        bool isUnlock = false;
        int unlockValue = 0;                             // rewarded adverts watched toward unlocking
        std::map<std::string, std::string> useItemDatas; // kind name -> item in use
        std::map<std::string, ItemData> items;           // item identifier -> item (per bike)
        std::map<std::string, int> upgrades;             // stat name -> level (at most the bike's maximum)
        record::OtherFields others;

        static constexpr auto Fields() {
            return record::KeepingOthers(
                record::StoredFields(record::Field("isUnlock", &MotorData::isUnlock),
                                     record::Field("unlockValue", &MotorData::unlockValue).Within(0, kMostUnlockValue),
                                     record::Field("useItemDatas", &MotorData::useItemDatas),
                                     record::Field("items", &MotorData::items),
                                     record::Field("upgrades", &MotorData::upgrades).Within(0, kMostUpgradeLevel)),
                &MotorData::others);
        }
    };
    struct Data {
        std::string useMotorId; // empty (or null when stored) means "Motor 0"
        std::map<std::string, MotorData> motorDatas;
        record::OtherFields others;

        static constexpr auto Fields() {
            return record::KeepingOthers(record::StoredFields(record::Field("useMotorId", &Data::useMotorId),
                                                              record::Field("motorDatas", &Data::motorDatas)),
                                         &Data::others);
        }
    };

    static Data& GetData();
    static void Save();
    // Drops the in-memory record; the next use reads the store again.
    static void Unload();

    static std::string GetUseMotorId();
    static void ChangeUseMotorId(const std::string& motorId);
    static MotorData& GetMotorData(const std::string& motorId);
    static bool IsMotorUnlock(const std::string& motorId, ItemType type = ItemType::Motor);
    static void UnlockMotor(const std::string& motorId);
    static int GetMotorUnlockValue(const std::string& motorId);
    static void AddMotorUnlockValue(const std::string& motorId, int addValue);

    static std::string GetCustomizeUseItemId(const std::string& motorId, ItemType type);
    static void ChangeUseItem(const std::string& motorId, const std::string& itemId, ItemType type);
    static ItemData& GetItemData(const std::string& motorId, const std::string& itemId);
    static bool IsItemUnlock(const std::string& motorId, const std::string& itemId, ItemType type);
    static void UnlockItem(const std::string& motorId, const std::string& itemId);
    static int GetItemUnlockValue(const std::string& motorId, const std::string& itemId);
    static void AddItemUnlockValue(const std::string& motorId, const std::string& itemId, int addValue);

    static int GetMotorUpgradeLevel(MotorEngineType motorEngine, const std::string& motorId);
    static void UpgradeMotorEngine(MotorEngineType motorEngine, const std::string& motorId);

private:
    static inline std::optional<Data> data_;
};

} // namespace game
