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
#include "traffic/TrafficMover.h"
#include "traffic/VehicleSize.h"

namespace game {

namespace {

struct VehicleShape {
    std::string name;
    std::string kind = "car";
    int hornType = 0;
    float halfWidth = 1.3f;
    float frontLength = 3.5f;
    float height = 2.f;
    float wheelRadius = 0.5f;
    engine::Color color = engine::Color::White();
};

// Authored numbers are read as doubles and brought into range before they
// become floats or ints: 1e300 is a size to refuse, not a conversion to overflow.
double Number(const nlohmann::json& j, const char* key, double fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    return std::clamp(it->get<double>(), -1.0e9, 1.0e9);   // throws on a wrong type: the entry is skipped
}

std::vector<float> Numbers(const nlohmann::json& j, const char* key) {
    std::vector<float> out;
    auto it = j.find(key);
    if (it == j.end()) return out;
    for (const nlohmann::json& n : it->get<std::vector<nlohmann::json>>())
        out.push_back(static_cast<float>(std::clamp(n.get<double>(), -1.0e9, 1.0e9)));
    return out;
}

VehicleShape ReadShape(const nlohmann::json& j) {
    VehicleShape s;
    s.name = j.value("name", std::string("Car"));
    s.kind = j.value("kind", s.kind);
    s.hornType = static_cast<int>(Number(j, "hornType", 0));
    s.halfWidth = static_cast<float>(Number(j, "halfWidth", s.halfWidth));
    s.frontLength = static_cast<float>(Number(j, "frontLength", s.frontLength));
    s.height = static_cast<float>(Number(j, "height", s.height));
    s.wheelRadius = static_cast<float>(Number(j, "wheelRadius", s.wheelRadius));
    if (auto c = j.find("color"); c != j.end() && c->is_array() && c->size() >= 3)
        s.color = {static_cast<float>(std::clamp((*c)[0].get<double>(), 0.0, 1.0)),
                   static_cast<float>(std::clamp((*c)[1].get<double>(), 0.0, 1.0)),
                   static_cast<float>(std::clamp((*c)[2].get<double>(), 0.0, 1.0))};
    return s;
}

engine::GameObject& AddPart(engine::GameObject& parent, const char* name, std::shared_ptr<engine::Mesh> mesh,
                            const engine::Vector3& localPos, std::shared_ptr<engine::Material> material) {
    engine::GameObject& part = engine::CreateGameObject(name, &parent.transform());
    part.transform().SetLocalPosition(localPos);
    part.AddComponent<engine::MeshFilter>(std::move(mesh));
    part.AddComponent<engine::MeshRenderer>(std::move(material));
    return part;
}

std::shared_ptr<engine::Material> Lit(const engine::Color& c) { return std::make_shared<engine::Material>("Standard", c); }
std::shared_ptr<engine::Material> Glow(const engine::Color& c) { return std::make_shared<engine::Material>("Unlit", c); }

// Body shapes by kind: a low body with a cabin for cars, one tall box for vans
// and buses, a cab and a cargo box (or tank) for trucks.
void BuildBody(engine::GameObject& root, const VehicleShape& s) {
    const float w = s.halfWidth * 2.f, len = s.frontLength * 2.f, r = s.wheelRadius;
    auto paint = Lit(s.color);
    auto glass = Lit({0.15f, 0.2f, 0.28f});
    if (s.kind == "car" || s.kind == "pickup") {
        float bodyH = s.height * 0.45f;
        AddPart(root, "body", engine::MeshBuilder::Box({w, bodyH, len}), {0, r + bodyH * 0.5f - 0.15f, 0}, paint);
        float cabinLen = s.kind == "pickup" ? len * 0.35f : len * 0.5f;
        float cabinZ = s.kind == "pickup" ? len * 0.12f : -len * 0.05f;
        AddPart(root, "cabin", engine::MeshBuilder::Box({w * 0.86f, s.height - bodyH - r + 0.15f, cabinLen}),
                {0, r + bodyH + (s.height - bodyH - r) * 0.5f - 0.1f, cabinZ}, glass);
    } else if (s.kind == "van" || s.kind == "bus") {
        AddPart(root, "body", engine::MeshBuilder::Box({w, s.height - r, len}), {0, r + (s.height - r) * 0.5f - 0.1f, 0}, paint);
        AddPart(root, "windows", engine::MeshBuilder::Box({w + 0.02f, (s.height - r) * 0.3f, len * 0.9f}),
                {0, s.height * 0.68f, -len * 0.02f}, glass);
    } else {
        float cabLen = 2.6f;
        AddPart(root, "cab", engine::MeshBuilder::Box({w, s.height * 0.7f, cabLen}),
                {0, r + s.height * 0.35f - 0.1f, s.frontLength - cabLen * 0.5f}, paint);
        auto cargoColor = s.kind == "tanker" ? Lit({0.8f, 0.82f, 0.85f}) : Lit({0.92f, 0.9f, 0.85f});
        auto cargo = s.kind == "tanker" ? engine::MeshBuilder::Box({w * 0.9f, s.height * 0.7f, len - cabLen - 0.4f})
                                        : engine::MeshBuilder::Box({w, s.height - r, len - cabLen - 0.4f});
        AddPart(root, "cargo", cargo, {0, r + (s.height - r) * 0.5f, -cabLen * 0.5f - 0.2f}, cargoColor);
    }
}

void BuildWheels(engine::GameObject& root, TrafficMover& mover, const VehicleShape& s) {
    auto tyre = Lit({0.08f, 0.08f, 0.08f});
    auto mesh = engine::MeshBuilder::Cylinder(s.wheelRadius, 0.5f, 10);
    const float axle = s.frontLength * 0.7f;
    const char* names[4] = {"wheel_fl", "wheel_fr", "wheel_rl", "wheel_rr"};
    for (int i = 0; i < 4; ++i) {
        float x = (i % 2 == 0 ? -1.f : 1.f) * (s.halfWidth - 0.25f);
        float z = i < 2 ? axle : -axle;
        engine::GameObject& pivot = engine::CreateGameObject(names[i], &root.transform());
        pivot.transform().SetLocalPosition({x, s.wheelRadius, z});
        engine::GameObject& wheel = AddPart(pivot, "tyre", mesh, {0, 0, 0}, tyre);
        wheel.transform().SetLocalRotation(engine::Quat::Euler(0.f, 0.f, 90.f));  // axle along x
        mover.wheelsForHighGfx.push_back(&pivot.transform());
    }
    mover.wheelRadiusForHighGfx = s.wheelRadius;
}

// The named light children the behaviour switches: brake, rear, front and turn signals.
void BuildLights(engine::GameObject& root, const VehicleShape& s) {
    const float x = s.halfWidth - 0.3f, back = -s.frontLength - 0.02f, front = s.frontLength + 0.02f;
    const float y = s.wheelRadius + 0.5f;
    auto lamp = engine::MeshBuilder::Box({0.45f, 0.25f, 0.08f});
    auto red = Glow({1.f, 0.05f, 0.05f}), dimRed = Glow({0.7f, 0.02f, 0.02f});
    auto white = Glow({1.f, 0.97f, 0.85f}), amber = Glow({1.f, 0.6f, 0.05f});
    AddPart(root, "stop_left", lamp, {-x, y, back}, red);
    AddPart(root, "stop_right", lamp, {x, y, back}, red);
    if (s.kind == "car") AddPart(root, "stop_middle", engine::MeshBuilder::Box({0.6f, 0.1f, 0.08f}), {0, s.height - 0.2f, back * 0.4f}, red);
    AddPart(root, "backlight_left", lamp, {-x, y + 0.3f, back}, dimRed);
    AddPart(root, "backlight_right", lamp, {x, y + 0.3f, back}, dimRed);
    for (const char* side : {"shortlight_left", "shortlight_right"}) {
        bool left = side[11] == 'l';
        engine::GameObject& head = AddPart(root, side, lamp, {left ? -x : x, y, front}, white);
        engine::GameObject& beam = engine::CreateGameObject("beam", &head.transform());
        auto& light = beam.AddComponent<engine::Light>(engine::LightType::Spot);
        light.color = {1.f, 0.95f, 0.8f};
        light.intensity = 1.2f;
        light.range = 40.f;
        light.spotAngle = 50.f;
    }
    AddPart(root, "signal_left", lamp, {-s.halfWidth - 0.02f, y, front - 0.3f}, amber);
    AddPart(root, "signal_right", lamp, {s.halfWidth + 0.02f, y, front - 0.3f}, amber);
}

void BuildShadows(engine::GameObject& root, const VehicleShape& s) {
    auto shade = std::make_shared<engine::Material>("Transparent", engine::Color{0.f, 0.f, 0.f, 0.45f});
    auto quad = engine::MeshBuilder::Plane(s.halfWidth * 2.2f, s.frontLength * 2.1f);
    AddPart(root, "shadow", quad, {0.4f, 0.02f, 0.3f}, shade);
    AddPart(root, "shadowHigh", quad, {0.f, 0.02f, 0.f}, shade);
}

void BuildVehicle(engine::GameObject& root, const VehicleShape& s) {
    root.SetTag("TrafficVehicle");
    auto& mover = root.AddComponent<TrafficMover>();
    mover.halfWidth = s.halfWidth;
    mover.frontLength = s.frontLength;
    mover.hornType = static_cast<HornType>(s.hornType);
    auto& volume = root.AddComponent<engine::BoxCollider>();
    volume.isTrigger = true;
    volume.size = {s.halfWidth * 2.f, s.height, s.frontLength * 2.f};
    volume.center = {0.f, s.height * 0.5f, 0.f};
    BuildBody(root, s);
    BuildWheels(root, mover, s);
    BuildLights(root, s);
    BuildShadows(root, s);
}

} // namespace

const std::vector<std::string>& RegisterTrafficTemplates() {
    static std::vector<std::string> paths;
    if (!paths.empty()) return paths;
    const nlohmann::json* data = engine::Resources::LoadJson("Traffic/Vehicles");
    if (!data || !data->contains("vehicles") || !(*data)["vehicles"].is_array()) {
        engine::Debug::LogError("Traffic/Vehicles is missing or malformed: the road will have no traffic.");
        return paths;
    }
    for (const nlohmann::json& entry : (*data)["vehicles"]) {
        if (!entry.is_object()) continue;
        VehicleShape shape;
        try {
            shape = ReadShape(entry);
        } catch (const nlohmann::json::exception& e) {
            engine::Debug::LogWarning(std::string("Traffic/Vehicles: an entry with a wrong field is skipped: ") + e.what());
            continue;
        }
        const VehicleSize size{shape.halfWidth, shape.frontLength, shape.height, shape.wheelRadius};
        if (std::string why = size.Unusable(); !why.empty()) {
            engine::Debug::LogWarning("Traffic/Vehicles: '" + shape.name + "' is skipped: " + why + ".");
            continue;
        }
        if (shape.hornType < 0 || shape.hornType > 2) {
            engine::Debug::LogWarning("Traffic/Vehicles: '" + shape.name + "' has an unknown horn type; it honks as a car.");
            shape.hornType = 0;
        }
        std::string path = "Prefabs/Traffic/" + shape.name;
        engine::Templates::Register(path, [shape](engine::GameObject& root) { BuildVehicle(root, shape); });
        paths.push_back(path);
    }
    if (paths.empty()) engine::Debug::LogError("Traffic/Vehicles lists no usable vehicle: the road will have no traffic.");
    return paths;
}

const RoadLayouts& LoadRoadLayouts() {
    static RoadLayouts layouts = [] {
        RoadLayouts out;
        const nlohmann::json* data = engine::Resources::LoadJson("Traffic/Segments");
        if (!data || !data->is_object()) {
            engine::Debug::LogError("Traffic/Segments is missing or malformed: no road layouts.");
            return out;
        }
        try {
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
                if (s.lanes.empty() || !(s.laneWidth > 0.f)) {
                    engine::Debug::LogWarning("Traffic/Segments: '" + s.segmentName +
                                              "' has no lanes or no lane width and is skipped.");
                    continue;
                }
                out.segments.push_back(std::move(s));
            }
        } catch (const nlohmann::json::exception& e) {
            engine::Debug::LogError(std::string("Traffic/Segments has a wrong field (") + e.what() + "): no road layouts.");
            return RoadLayouts{};
        }
        if (out.segments.empty()) engine::Debug::LogError("Traffic/Segments lists no usable road layout.");
        return out;
    }();
    return layouts;
}

} // namespace game
