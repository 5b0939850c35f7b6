#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "catalogue/CareerMapStats.h"
#include "catalogue/DailyLoginStats.h"
#include "catalogue/GameModeStats.h"
#include "catalogue/GraphicData.h"
#include "catalogue/ItemStats.h"
#include "catalogue/MissionStats.h"
#include "catalogue/MotorStats.h"
#include "catalogue/ShopFreePackStats.h"
#include "catalogue/ShopPackStats.h"

namespace game {

// The catalogue loader. A record is cached under its identifier alone (they are
// unique across folders), a whole folder under its path; both caches live for
// the process and every record is read from disk at most once. A missing
// identifier is remembered as missing. The pointers stay valid for the whole
// process; only the garage changes a record (the default colour's Color).
class ResourcesWrapper {
public:
    static MotorStats* GetMotorStats(const std::string& motorId);
    static const std::vector<MotorStats*>& GetAllMotorStats();
    static ItemStats* GetItemStats(ItemStats::EType type, const std::string& itemId);
    static ItemStats* GetItemStats(const std::string& type, const std::string& itemId);
    static const std::vector<ItemStats*>& GetAllItemStats(ItemStats::EType type);
    static const std::vector<ItemStats*>& GetAllItemStats(const std::string& id);
    static MissionStats* GetMissionStats(int missionId);
    // The mission to ride for `missionId`: its record when it can be played; when
    // its file is there but unusable (damaged, no time to ride), warned about once,
    // the next playable one by number, else the first one. nullptr when there is
    // no such mission (past the last) or none can be played.
    static MissionStats* GetPlayableMission(int missionId);
    static const std::vector<MissionStats*>& GetAllMissionData();
    static const std::vector<GameModeStats*>& GetAllGameModeStats();
    static const std::vector<DailyLoginStats*>& GetAllDailyLoginStats();
    static const std::vector<ShopFreePackStats*>& GetAllShopFreePackStats();
    static GraphicData* GetGraphicData(const std::string& id);
    // The career's maps and the shop's packs for sale, each in the order of its number.
    static std::vector<CareerMapStats*> GetAllCareerMaps();
    static std::vector<ShopPackStats*> GetAllShopPacks();

    // Lists are shown by ascending index of the identifier (1, 2, 10).
    template <class T>
    static std::vector<T*> SortedByIndex(std::vector<T*> records) {
        std::stable_sort(records.begin(), records.end(), [](const T* a, const T* b) { return a->GetIndex() < b->GetIndex(); });
        return records;
    }

    // How many record files have been read (the cache's own diagnostics).
    static int RecordLoads() { return recordLoads_; }
    // Forgets everything (tests that change the resource root).
    static void ClearCache();

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<void> record; // null: the identifier has no record
    };

    template <class T>
    static T* GetRecord(const std::string& folder, const std::string& id);
    template <class T>
    static const std::vector<T*>& GetFolder(const std::string& folder);

    static inline std::unordered_map<std::string, Entry> records_;
    static inline std::unordered_map<std::string, Entry> folders_;
    static inline int recordLoads_ = 0;
    static inline std::unordered_map<int, MissionStats*> playableMissions_;
};

} // namespace game
