/*
 * Supplies lane layouts and road borders and slides one road surface along with the rider.
 * LoadLayouts fills the segment list, SetTrafficSegment picks an entry from it by name, and
 * GetTrafficSegment returns that entry, or null until a known name has been set. LateUpdate
 * handles the surface on its own.
 */
#include "scenes/PlaceholderRoad.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "motor/MotorMover.h"
#include "ride/GameManager.h"

namespace game {

namespace {
// A missing key or a value that is not an array gives an empty list, and entries that are not
// numbers are skipped: [1.5, "a", 4.5] becomes 1.5, 4.5.
std::vector<float> Floats(const nlohmann::json& j, const char* key) {
    std::vector<float> out;
    if (auto it = j.find(key); it != j.end() && it->is_array())
        for (const auto& v : *it)
            if (v.is_number()) out.push_back(v.get<float>());
    return out;
}

std::vector<PlaceholderRoad::Segment> BuiltInSegments(float laneWidth) {
    LaneLayout twoWay{{1.5f, 4.5f}, laneWidth, true, {-1.5f, -4.5f}};
    LaneLayout oneWay{{-4.5f, -1.5f, 1.5f, 4.5f}, laneWidth, false, {}};
    return {{"City_TwoWay", twoWay}, {"City_OneWay", oneWay}, {"Generic_TwoWay", twoWay}, {"Generic_OneWay", oneWay}};
}
} // namespace

void PlaceholderRoad::LoadLayouts() {
    const nlohmann::json* file = engine::Resources::LoadJson("Traffic/Segments");
    // An absent, zero or negative width falls back to 3.
    const float laneWidth = file && file->value("laneWidth", 0.f) > 0.f ? file->value("laneWidth", 3.f) : 3.f;
    segments = BuiltInSegments(laneWidth);
    if (!file || !file->is_object()) return;
    terrainLeftBorder = file->value("terrainLeftBorder", terrainLeftBorder);
    terrainRightBorder = file->value("terrainRightBorder", terrainRightBorder);
    auto list = file->find("segments");
    if (list == file->end() || !list->is_array()) return;
    std::vector<Segment> loaded;
    for (const auto& s : *list) {
        if (!s.is_object() || !s.contains("segmentName") || !s["segmentName"].is_string()) continue;
        Segment seg{s["segmentName"].get<std::string>(),
                    LaneLayout{Floats(s, "lanes"), laneWidth, s.value("hasOppositeLanes", false), Floats(s, "oppositeLanes")}};
        if (seg.layout.lanes.empty()) {
            engine::Debug::LogWarning("Road segment '" + seg.segmentName + "' has no lanes; it is left out.");
            continue;
        }
        loaded.push_back(std::move(seg));
    }
    // The file's segments replace the built-in ones as a whole, but only if at least one has
    // lanes.
    if (!loaded.empty()) segments = std::move(loaded);
}

void PlaceholderRoad::SetTrafficSegment(const std::string& segmentName) {
    for (const Segment& s : segments) {
        if (s.segmentName == segmentName) {
            // This points into segments, so load the layouts before choosing one; refilling the
            // list invalidates the pointer.
            active_ = &s.layout;
            return;
        }
    }
    engine::Debug::LogWarning("Road segment '" + segmentName + "' is unknown; the road keeps its layout.");
}

void PlaceholderRoad::LateUpdate() {
    // The rider is looked up each frame until the game manager has one, then kept.
    if (!rider)
        if (GameManager* gm = GameManager::Instance(); gm && gm->motorMover) rider = &gm->motorMover->transform();
    if (!surface || !rider) return;
    engine::Vector3 p = surface->localPosition();
    p.z = rider->position().z;
    surface->SetLocalPosition(p);
}

} // namespace game
