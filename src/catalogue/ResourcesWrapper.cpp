/*
 * Loads catalogue records on first request and answers later requests from static caches.
 * GetRecord reads one file, names the record and caches the result; GetFolder builds its list by
 * sending every listed path through GetRecord, so single lookups and lists share the same objects.
 * The public getters mostly pick a folder and a type for these two. GetPlayableMission adds a
 * cache of its own choices, which point into the record cache, so ClearCache has to empty them
 * together.
 */
#include "catalogue/ResourcesWrapper.h"

#include "common/RecordJson.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace game {

namespace {
constexpr const char* kMotorFolder = "Stats/Motor";
constexpr const char* kMissionFolder = "Missions";
constexpr const char* kGameModeFolder = "GameModes";
constexpr const char* kDailyLoginFolder = "DailyLoginDatas";
constexpr const char* kShopFreePackFolder = "ShopFreePacks";
constexpr const char* kGraphicFolder = "GraphicDatas";
constexpr const char* kCareerMapFolder = "CareerMaps";
constexpr const char* kShopPackFolder = "ShopPacks";

std::string ItemFolder(const std::string& kind) { return "Stats/" + kind; }

// Each record type learns its identifier from its asset name.
void Name(ItemStats& record, const std::string& id) { record.SetId(id); }
void Name(MissionStats& record, const std::string& id) { record.SetName(id); }
void Name(DailyLoginStats& record, const std::string& id) { record.SetName(id); }
void Name(ShopFreePackStats& record, const std::string& id) { record.SetName(id); }
void Name(GraphicData& record, const std::string& id) { record.SetId(id); }
void Name(CareerMapStats& record, const std::string& id) { record.SetName(id); }
void Name(ShopPackStats& record, const std::string& id) { record.SetName(id); }
// Game modes take no name from their asset, but GetRecord calls Name for whatever type it loads,
// so the empty overload has to exist.
void Name(GameModeStats&, const std::string&) {}

// "Missions/Mission 7" gives "Mission 7"; a path without a slash comes back whole.
std::string LastSegment(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
} // namespace

// The cache key is the bare identifier, so the folder matters just for the first request. The
// entry keeps the exact type because the record is held as void, and casting it back is valid for
// that type alone: a bike cached as MotorStats is not found as ItemStats.
template <class T>
T* ResourcesWrapper::GetRecord(const std::string& folder, const std::string& id) {
    if (auto it = records_.find(id); it != records_.end()) {
        // A record cached as another type answers nothing for this one.
        if (it->second.type != std::type_index(typeid(T))) return nullptr;
        return static_cast<T*>(it->second.record.get());
    }
    // Counted before the read, so an attempt that finds no file or a damaged one counts too.
    ++recordLoads_;
    std::shared_ptr<T> record;
    std::string path = folder + "/" + id;
    if (const nlohmann::json* json = engine::Resources::LoadJson(path)) {
        if (auto value = record::FromJson<T>(*json, path)) {
            record = std::make_shared<T>(std::move(*value));
            Name(*record, id);
        }
    }
    // Stored even when null, so a missing or unreadable record is not tried again until
    // ClearCache. The shared_ptr<void> still destroys the record as a T.
    records_.emplace(id, Entry{typeid(T), record});
    return record.get();
}

// The returned reference stays good while other folders are added, because the list lives on the
// heap and the map holds just a pointer to it.
template <class T>
const std::vector<T*>& ResourcesWrapper::GetFolder(const std::string& folder) {
    using List = std::vector<T*>;
    if (auto it = folders_.find(folder); it != folders_.end() && it->second.type == std::type_index(typeid(List)))
        return *static_cast<List*>(it->second.record.get());
    auto list = std::make_shared<List>();
    for (const std::string& path : engine::Resources::ListFolder(folder)) {
        // Files that gave no record are left out, so the list can be shorter than the folder and
        // holds no nulls.
        if (T* record = GetRecord<T>(folder, LastSegment(path))) list->push_back(record);
    }
    folders_.insert_or_assign(folder, Entry{typeid(List), list});
    return *list;
}

MotorStats* ResourcesWrapper::GetMotorStats(const std::string& motorId) { return GetRecord<MotorStats>(kMotorFolder, motorId); }

// The choice is remembered per requested number, null included, which is also what keeps the
// warning from repeating. If mission 7 is unusable and 8 is too, 7 leads to 9; if nothing playable
// follows 7, it leads to the lowest playable number.
MissionStats* ResourcesWrapper::GetPlayableMission(int missionId) {
    if (auto it = playableMissions_.find(missionId); it != playableMissions_.end()) return it->second;
    MissionStats* chosen = GetMissionStats(missionId);
    const auto& files = engine::Resources::ListFolder(kMissionFolder);
    const bool hasFile =
        std::find(files.begin(), files.end(), std::string(kMissionFolder) + "/" + MissionName(missionId)) != files.end();
    // A null record has two meanings. With a file present it is damaged and needs a substitute;
    // without one the number does not exist, so the reason stays empty and null is returned
    // without a warning.
    std::string why = chosen ? chosen->Unusable() : hasFile ? "its record does not read" : "";
    if (!why.empty()) {
        chosen = nullptr;
        // A copy, because sorting must not reorder the cached folder list that other callers hold.
        std::vector<MissionStats*> missions = GetAllMissionData();
        std::stable_sort(missions.begin(), missions.end(),
                         [](const MissionStats* a, const MissionStats* b) { return a->GetId() < b->GetId(); });
        for (MissionStats* m : missions)
            if (m->GetId() > missionId && m->Unusable().empty()) {
                chosen = m;
                break;
            }
        // Takes effect just when no later mission was found; the first playable one sets chosen
        // and the rest are passed over.
        for (MissionStats* m : missions)
            if (!chosen && m->Unusable().empty()) chosen = m;
        engine::Debug::LogWarning(
            engine::Debug::Format(MissionName(missionId), " cannot be played (", why, "); ",
                                  chosen ? "riding " + chosen->GetName() + " instead" : std::string("no mission can be played")));
    }
    playableMissions_.emplace(missionId, chosen);
    return chosen;
}

const std::vector<MotorStats*>& ResourcesWrapper::GetAllMotorStats() { return GetFolder<MotorStats>(kMotorFolder); }

// Bikes must go through GetMotorStats here and in the overload below: loading one as a plain
// ItemStats would cache it under that type, and later bike lookups would get null.
ItemStats* ResourcesWrapper::GetItemStats(ItemStats::EType type, const std::string& itemId) {
    if (type == ItemStats::EType::Motor) return GetMotorStats(itemId);
    return GetItemStats(ItemTypeName(type), itemId);
}

ItemStats* ResourcesWrapper::GetItemStats(const std::string& type, const std::string& itemId) {
    if (type == "Motor") return GetMotorStats(itemId);
    return GetRecord<ItemStats>(ItemFolder(type), itemId);
}

const std::vector<ItemStats*>& ResourcesWrapper::GetAllItemStats(ItemStats::EType type) {
    return GetAllItemStats(ItemTypeName(type));
}

const std::vector<ItemStats*>& ResourcesWrapper::GetAllItemStats(const std::string& id) {
    if (id == "Motor") {
        // Bikes are cached as bikes; hand them out as items without loading them twice.
        using List = std::vector<ItemStats*>;
        // A vector of MotorStats pointers cannot be viewed as a vector of ItemStats pointers, so
        // the converted list needs its own key beside the "Stats/Motor" one.
        static const std::string key = "Stats/Motor#items";
        if (auto it = folders_.find(key); it != folders_.end()) return *static_cast<List*>(it->second.record.get());
        auto list = std::make_shared<List>();
        for (MotorStats* motor : GetAllMotorStats()) list->push_back(motor);
        folders_.insert_or_assign(key, Entry{typeid(List), list});
        return *list;
    }
    return GetFolder<ItemStats>(ItemFolder(id));
}

MissionStats* ResourcesWrapper::GetMissionStats(int missionId) {
    return GetRecord<MissionStats>(kMissionFolder, MissionName(missionId));
}

const std::vector<MissionStats*>& ResourcesWrapper::GetAllMissionData() { return GetFolder<MissionStats>(kMissionFolder); }

const std::vector<GameModeStats*>& ResourcesWrapper::GetAllGameModeStats() { return GetFolder<GameModeStats>(kGameModeFolder); }

const std::vector<DailyLoginStats*>& ResourcesWrapper::GetAllDailyLoginStats() {
    return GetFolder<DailyLoginStats>(kDailyLoginFolder);
}

const std::vector<ShopFreePackStats*>& ResourcesWrapper::GetAllShopFreePackStats() {
    return GetFolder<ShopFreePackStats>(kShopFreePackFolder);
}

GraphicData* ResourcesWrapper::GetGraphicData(const std::string& id) { return GetRecord<GraphicData>(kGraphicFolder, id); }

// Returns a sorted copy; the cached list keeps the folder's order.
std::vector<CareerMapStats*> ResourcesWrapper::GetAllCareerMaps() {
    return SortedByIndex(GetFolder<CareerMapStats>(kCareerMapFolder));
}

std::vector<ShopPackStats*> ResourcesWrapper::GetAllShopPacks() {
    return SortedByIndex(GetFolder<ShopPackStats>(kShopPackFolder));
}

// Frees the records, so pointers and list references handed out earlier dangle after this call.
void ResourcesWrapper::ClearCache() {
    records_.clear();
    folders_.clear();
    playableMissions_.clear();
    recordLoads_ = 0;
}

} // namespace game
