/*
 * Turns two authored JSON resources into what the traffic needs: templates that build vehicles,
 * and the lane layouts of the road. Each vehicle entry is read into a shape, checked, and captured
 * in a template callback; when the callback runs, it fills the given root object with body, lamps,
 * wheels, shadows, trigger box and mover. Meshes are built on a template's first run and reused by
 * later ones, and materials are shared by all vehicles. A bad vehicle entry is dropped alone,
 * while a field of the wrong type in the layouts drops them all.
 */
#include "scenes/TrafficTemplates.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/VehicleModels.h"
#include "traffic/TrafficMover.h"
#include "traffic/VehicleSize.h"

namespace game {

namespace {

// Authored numbers are read as doubles and brought into range before they
// become floats or ints: 1e300 is a size to refuse, not a conversion to overflow.
double Number(const nlohmann::json& j, const char* key, double fallback) {
    // A missing key gives the fallback unclamped; a value that is present is held to plus or minus
    // 1e9, which fits both a float and a 32-bit int.
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    return std::clamp(it->get<double>(), -1.0e9, 1.0e9); // throws on a wrong type: the entry is skipped
}

// A missing key gives an empty list. A value that is not an array, or an element that is not a
// number, throws like Number does and is left to the caller.
std::vector<float> Numbers(const nlohmann::json& j, const char* key) {
    std::vector<float> out;
    auto it = j.find(key);
    if (it == j.end()) return out;
    for (const nlohmann::json& n : it->get<std::vector<nlohmann::json>>())
        out.push_back(static_cast<float>(std::clamp(n.get<double>(), -1.0e9, 1.0e9)));
    return out;
}

// Fields left out keep the defaults of VehicleShape. Wrong types throw out of here, and ranges
// other than the colour's are checked by the caller.
VehicleShape ReadShape(const nlohmann::json& j) {
    VehicleShape s;
    s.name = j.value("name", std::string("Car"));
    s.kind = j.value("kind", s.kind);
    // "car" is accepted as another word for "sedan", so the model code is handed just one of them.
    if (s.kind == "car") s.kind = "sedan";
    s.hornType = static_cast<int>(Number(j, "hornType", 0));
    s.halfWidth = static_cast<float>(Number(j, "halfWidth", s.halfWidth));
    s.frontLength = static_cast<float>(Number(j, "frontLength", s.frontLength));
    s.height = static_cast<float>(Number(j, "height", s.height));
    s.wheelRadius = static_cast<float>(Number(j, "wheelRadius", s.wheelRadius));
    // Anything but an array of at least three elements leaves the default colour; components are
    // clamped to 0..1 and extra ones are ignored.
    if (auto c = j.find("color"); c != j.end() && c->is_array() && c->size() >= 3)
        s.color = {static_cast<float>(std::clamp((*c)[0].get<double>(), 0.0, 1.0)),
                   static_cast<float>(std::clamp((*c)[1].get<double>(), 0.0, 1.0)),
                   static_cast<float>(std::clamp((*c)[2].get<double>(), 0.0, 1.0))};
    return s;
}

engine::GameObject& AddPart(engine::GameObject& parent, const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                            const engine::Vector3& localPos, std::shared_ptr<engine::Material> material) {
    engine::GameObject& part = engine::CreateGameObject(name, &parent.transform());
    part.transform().SetLocalPosition(localPos);
    part.AddComponent<engine::MeshFilter>(std::move(mesh));
    part.AddComponent<engine::MeshRenderer>(std::move(material));
    return part;
}

std::shared_ptr<engine::Material> Glow(const engine::Color& c) { return std::make_shared<engine::Material>("Unlit", c); }

// One material per lamp kind, made on the first call and shared by every vehicle: changing one
// changes all lamps of that kind, so lamps have to be switched through their objects.
std::shared_ptr<engine::Material> GlowOf(LampKind kind) {
    static const auto head = Glow({1.f, 0.97f, 0.85f}), tail = Glow({0.75f, 0.03f, 0.03f}), brake = Glow({1.f, 0.08f, 0.06f}),
                      signal = Glow({1.f, 0.62f, 0.05f});
    switch (kind) {
    case LampKind::Head: return head;
    case LampKind::Tail: return tail;
    case LampKind::Brake: return brake;
    case LampKind::Signal: return signal;
    }
    // Reached only by a value outside the four named kinds; the function still has to return
    // something.
    return head;
}

// A kind's meshes are made once, on its first vehicle, and shared by the pool.
struct SharedModel {
    VehicleModel model;
    // Runs parallel to model.lamps: the mesh at index i belongs to the lamp at index i.
    std::vector<std::shared_ptr<engine::Mesh>> lampMeshes;
    std::shared_ptr<engine::Mesh> shadow;
};

// Only the first call uses `s`; later ones return what the cache holds. A cache must therefore
// stay with one shape, and the returned reference is good only while that cache keeps its model.
const SharedModel& ModelOf(const VehicleShape& s, std::shared_ptr<SharedModel>& cache) {
    if (!cache) {
        cache = std::make_shared<SharedModel>();
        cache->model = BuildVehicleModel(s);
        for (const VehicleLamp& lamp : cache->model.lamps) cache->lampMeshes.push_back(engine::MeshBuilder::Box(lamp.size));
        // Lengths in the shape are halves, so a factor of 2 would match the footprint. With
        // halfWidth 0.9 and frontLength 2.2, the car is 1.8 by 4.4 and its shadow 1.98 by 4.62,
        // enough to show around the body.
        cache->shadow = engine::MeshBuilder::Plane(s.halfWidth * 2.2f, s.frontLength * 2.1f);
    }
    return *cache;
}

// The body and its lamps: the lamps are the named light children the
// behaviour switches (brake, rear, front and turn signals), each on its lens.
void BuildBody(engine::GameObject& root, const SharedModel& m) {
    // The body takes the first shared traffic material and the wheels take the last, so a tint set
    // on those two reaches every vehicle.
    AddPart(root, "body", m.model.body, {0.f, 0.f, 0.f}, TrafficMaterials().front());
    for (size_t i = 0; i < m.model.lamps.size(); ++i) {
        const VehicleLamp& lamp = m.model.lamps[i];
        engine::GameObject& light = AddPart(root, lamp.name, m.lampMeshes[i], lamp.centre, GlowOf(lamp.kind));
        // Only head lamps cast real light; the other kinds are just glowing lenses. The beam is a
        // child of its lamp, so it moves along with it.
        if (lamp.kind != LampKind::Head) continue;
        engine::GameObject& beam = engine::CreateGameObject("beam", &light.transform());
        auto& spot = beam.AddComponent<engine::Light>(engine::LightType::Spot);
        spot.color = {1.f, 0.95f, 0.8f};
        spot.intensity = 1.2f;
        spot.range = 40.f;
        spot.spotAngle = 50.f;
    }
}

// One pivot per axle, turning about its x axis, carrying both wheels.
void BuildWheels(engine::GameObject& root, TrafficMover& mover, const VehicleShape& s, const SharedModel& m) {
    int index = 0;
    for (float z : m.model.axleZ) {
        // Placed one wheel radius above the root, so the wheels touch the ground at y = 0.
        engine::GameObject& axle =
            AddPart(root, "axle_" + std::to_string(index++), m.model.axle, {0.f, s.wheelRadius, z}, TrafficMaterials().back());
        // The mover keeps plain pointers to the axles, which are children of the same root. The
        // radius set below belongs with them: it ties distance travelled to the angle turned.
        mover.wheelsForHighGfx.push_back(&axle.transform());
    }
    mover.wheelRadiusForHighGfx = s.wheelRadius;
}

// Two planes of the same mesh: one shifted sideways and forwards, the other centred under the
// vehicle. Both use one material shared by all vehicles.
void BuildShadows(engine::GameObject& root, const SharedModel& m) {
    static const auto shade = std::make_shared<engine::Material>("Transparent", engine::Color{0.f, 0.f, 0.f, 0.45f});
    // Above the lane markings, so the two never fight for the same depth.
    AddPart(root, "shadow", m.shadow, {0.4f, 0.06f, 0.3f}, shade);
    AddPart(root, "shadowHigh", m.shadow, {0.f, 0.06f, 0.f}, shade);
}

// Runs once for each object built from the template. The mover is added before BuildWheels, which
// fills in its wheel list.
void BuildVehicle(engine::GameObject& root, const VehicleShape& s, std::shared_ptr<SharedModel>& cache) {
    const SharedModel& m = ModelOf(s, cache);
    root.SetTag("TrafficVehicle");
    auto& mover = root.AddComponent<TrafficMover>();
    mover.halfWidth = s.halfWidth;
    mover.frontLength = s.frontLength;
    // The cast relies on RegisterTrafficTemplates having brought the number into 0..2.
    mover.hornType = static_cast<HornType>(s.hornType);
    auto& volume = root.AddComponent<engine::BoxCollider>();
    volume.isTrigger = true;
    // The halves are doubled and the centre lifted by half the height, so the box stands on the
    // ground: a height of 1.4 puts the centre at 0.7.
    volume.size = {s.halfWidth * 2.f, s.height, s.frontLength * 2.f};
    volume.center = {0.f, s.height * 0.5f, 0.f};
    BuildBody(root, m);
    BuildWheels(root, mover, s, m);
    BuildShadows(root, m);
}

} // namespace

// BuildBody uses front() and BuildWheels uses back(), so the order of the two is part of the
// contract.
const std::vector<std::shared_ptr<engine::Material>>& TrafficMaterials() {
    // Paint, glass and tyres are vertex colours; the material's colour is the time-of-day tint.
    static const std::vector<std::shared_ptr<engine::Material>> materials{std::make_shared<engine::Material>("Standard"),
                                                                          std::make_shared<engine::Material>("Standard")};
    return materials;
}

const std::vector<std::string>& RegisterTrafficTemplates() {
    static std::vector<std::string> paths;
    // After a success the stored list is returned and nothing is registered twice. After a failure
    // the list is still empty, so the next call reads the resource again.
    if (!paths.empty()) return paths;
    const nlohmann::json* data = engine::Resources::LoadJson("Traffic/Vehicles");
    // The order of the tests matters: indexing a const JSON object is only valid once the key is
    // known to exist.
    if (!data || !data->contains("vehicles") || !(*data)["vehicles"].is_array()) {
        engine::Debug::LogError("Traffic/Vehicles is missing or malformed: the road will have no traffic.");
        return paths;
    }
    for (const nlohmann::json& entry : (*data)["vehicles"]) {
        if (!entry.is_object()) continue;
        VehicleShape shape;
        // The try is inside the loop, so a wrong type costs one entry and the rest of the list is
        // still read.
        try {
            shape = ReadShape(entry);
        } catch (const nlohmann::json::exception& e) {
            engine::Debug::LogWarning(std::string("Traffic/Vehicles: an entry with a wrong field is skipped: ") + e.what());
            continue;
        }
        const VehicleSize size{shape.halfWidth, shape.frontLength, shape.height, shape.wheelRadius};
        // Unusable gives the reason as text, and an empty text means the size can be used. A bad
        // size drops the vehicle, while a bad horn type below only falls back to 0.
        if (std::string why = size.Unusable(); !why.empty()) {
            engine::Debug::LogWarning("Traffic/Vehicles: '" + shape.name + "' is skipped: " + why + ".");
            continue;
        }
        if (shape.hornType < 0 || shape.hornType > 2) {
            engine::Debug::LogWarning("Traffic/Vehicles: '" + shape.name + "' has an unknown horn type; it honks as a car.");
            shape.hornType = 0;
        }
        std::string path = "Prefabs/Traffic/" + shape.name;
        // The shape is captured by value because the callback outlives this loop. Each template
        // starts with an empty cache of its own, and the lambda is mutable so that its first run
        // can fill it.
        engine::Templates::Register(path, [shape, cache = std::shared_ptr<SharedModel>()](engine::GameObject& root) mutable {
            BuildVehicle(root, shape, cache);
        });
        paths.push_back(path);
    }
    if (paths.empty()) engine::Debug::LogError("Traffic/Vehicles lists no usable vehicle: the road will have no traffic.");
    return paths;
}

const RoadLayouts& LoadRoadLayouts() {
    // Loaded once by the initialiser. Unlike the vehicle list, a failed result is kept too, so
    // later calls return the same empty layouts without logging again.
    static RoadLayouts layouts = [] {
        RoadLayouts out;
        const nlohmann::json* data = engine::Resources::LoadJson("Traffic/Segments");
        if (!data || !data->is_object()) {
            engine::Debug::LogError("Traffic/Segments is missing or malformed: no road layouts.");
            return out;
        }
        try {
            // A segment's width comes from its own field, then from this file-wide one, then from
            // 3.0.
            const float laneWidth = static_cast<float>(Number(*data, "laneWidth", 3.0));
            out.terrainLeftBorder = static_cast<float>(Number(*data, "terrainLeftBorder", out.terrainLeftBorder));
            out.terrainRightBorder = static_cast<float>(Number(*data, "terrainRightBorder", out.terrainRightBorder));
            for (const nlohmann::json& j : data->value("segments", nlohmann::json::array())) {
                TrafficSegment s;
                s.segmentName = j.value("segmentName", std::string());
                s.lanes = Numbers(j, "lanes");
                s.laneWidth = static_cast<float>(Number(j, "laneWidth", laneWidth));
                s.hasOppositeLanes = j.value("hasOppositeLanes", false);
                s.oppositeLanes = Numbers(j, "oppositeLanes");
                // Written as a negated comparison so that a NaN width would be refused as well as
                // zero and negative ones. Only this segment is skipped.
                if (s.lanes.empty() || !(s.laneWidth > 0.f)) {
                    engine::Debug::LogWarning("Traffic/Segments: '" + s.segmentName +
                                              "' has no lanes or no lane width and is skipped.");
                    continue;
                }
                out.segments.push_back(std::move(s));
            }
        } catch (const nlohmann::json::exception& e) {
            engine::Debug::LogError(std::string("Traffic/Segments has a wrong field (") + e.what() + "): no road layouts.");
            // A fresh object and not `out`, so that segments or borders read before the error are
            // not kept.
            return RoadLayouts{};
        }
        if (out.segments.empty()) engine::Debug::LogError("Traffic/Segments lists no usable road layout.");
        return out;
    }();
    return layouts;
}

} // namespace game
