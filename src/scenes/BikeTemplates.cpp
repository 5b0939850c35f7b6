#include "scenes/BikeTemplates.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "catalogue/ResourcesWrapper.h"
#include "common/GameConst.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshWriter.h"
#include "motor/BikeLook.h"
#include "motor/MotorMover.h"
#include "presentation/CameraMover.h"

namespace game {

namespace {
constexpr const char* kSpecFile = "Templates/InGameMotors";
constexpr const char* kDefaultTemplate = "Prefabs/InGameMotor/Motor 0";
constexpr float kEyePitchDegrees = 6.f;

// An authored colour: three or four numbers, each brought into [0, 1] (read as a
// double, so that no value is converted out of a float's range); else the fallback.
engine::Color ReadColor(const nlohmann::json& j, const char* key, const engine::Color& fallback) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() < 3) return fallback;
    for (size_t i = 0; i < it->size() && i < 4; ++i)
        if (!(*it)[i].is_number()) return fallback;
    auto channel = [&](size_t i) { return static_cast<float>(std::clamp((*it)[i].get<double>(), 0.0, 1.0)); };
    return {channel(0), channel(1), channel(2), it->size() > 3 ? channel(3) : 1.f};
}

CockpitData ParseCockpit(const nlohmann::json& j, const CockpitData& fallback) {
    CockpitData c = fallback;
    if (!j.is_object()) return c;
    if (auto it = j.find("style"); it != j.end() && it->is_string()) {
        const std::string style = it->get<std::string>();
        if (style == "scooter" || style == "naked" || style == "sport" || style == "tourer") c.style = style;
        else engine::Debug::LogWarning("A bike cockpit has the unknown style '" + style + "'; it keeps '" + c.style + "'.");
    }
    c.trim = ReadColor(j, "trim", c.trim);
    c.metal = ReadColor(j, "metal", c.metal);
    c.jacket = ReadColor(j, "jacket", c.jacket);
    c.screenTint = ReadColor(j, "screenTint", c.screenTint);
    c.dials.face = ReadColor(j, "dialFace", c.dials.face);
    c.dials.marks = ReadColor(j, "dialMarks", c.dials.marks);
    c.dials.accent = ReadColor(j, "dialAccent", c.dials.accent);
    return c;
}

engine::GameObject& Child(engine::GameObject& parent, const char* name, const engine::Vector3& localPos) {
    engine::GameObject& go = engine::CreateGameObject(name, &parent.transform());
    go.transform().SetLocalPosition(localPos);
    return go;
}

engine::GameObject& MeshChild(engine::GameObject& parent, const char* name, const engine::Vector3& localPos,
                              std::shared_ptr<engine::Mesh> mesh) {
    engine::GameObject& go = Child(parent, name, localPos);
    go.AddComponent<engine::MeshFilter>(std::move(mesh));
    go.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>("Standard"));
    return go;
}

// An authored size or ratio: a number within [lo, hi], read as a double so
// that no value is converted out of a float's range; else the fallback, warned.
float SizeOr(const nlohmann::json& j, const char* key, float lo, float hi, float fallback) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return fallback;
    const double v = it->get<double>();
    if (v >= lo && v <= hi) return static_cast<float>(v);
    engine::Debug::LogWarning(
        engine::Debug::Format("A bike template's ", key, " ", v, " is not from ", lo, " to ", hi, "; using ", fallback));
    return fallback;
}

BikeTemplateData ParseData(const nlohmann::json& j, const BikeTemplateData& fallback) {
    BikeTemplateData s = fallback;
    if (!j.is_object()) return s;
    if (auto it = j.find("GearRatio"); it != j.end() && it->is_array()) {
        // [0] and [1] (neutral) are never divided by; every driving gear is.
        std::vector<float> ratios;
        bool usable = it->size() >= 3;
        for (size_t i = 0; i < it->size() && usable; ++i) {
            const auto& r = (*it)[i];
            usable = r.is_number() && std::isfinite(r.get<double>()) && std::fabs(r.get<double>()) <= 1000.0 &&
                     (i < 2 || r.get<double>() > 0.0);
            if (usable) ratios.push_back(static_cast<float>(r.get<double>()));
        }
        if (usable) s.GearRatio = std::move(ratios);
        else
            engine::Debug::LogWarning(
                "A bike template's gear ratios are not three or more positive numbers; using the default ones.");
    }
    s.halfWidth = SizeOr(j, "halfWidth", 0.05f, 10.f, s.halfWidth);
    s.frontLength = SizeOr(j, "frontLength", 0.05f, 10.f, s.frontLength);
    s.analogSpeedMax = SizeOr(j, "analogSpeedMax", 1.f, 10000.f, s.analogSpeedMax);
    s.bodyColor = ReadColor(j, "bodyColor", s.bodyColor);
    if (auto it = j.find("cockpit"); it != j.end()) s.cockpit = ParseCockpit(*it, s.cockpit);
    return s;
}

// A wheel hub turning about its x axis, with tyre and rim.
engine::Transform& Wheel(engine::GameObject& model, const char* name, float z) {
    engine::MeshWriter w;
    w.CylinderX({0.f, 0.f, 0.f}, 0.33f, 0.16f, 12, {0.08f, 0.08f, 0.08f, 1.f});
    w.CylinderX({0.f, 0.f, 0.f}, 0.2f, 0.17f, 10, {0.6f, 0.6f, 0.62f, 1.f});
    return MeshChild(model, name, {0.f, 0.33f, z}, w.Build("Wheel")).transform();
}

// What is left of the bike below the rider's eye: frame, engine, seat, tail.
std::shared_ptr<engine::Mesh> BodyMesh(const engine::Color& paint) {
    const engine::Color dark{0.1f, 0.1f, 0.11f, 1.f}, engine{0.35f, 0.35f, 0.37f, 1.f};
    engine::MeshWriter w;
    w.Box({0.f, 0.55f, 0.f}, {0.22f, 0.22f, 1.25f}, dark);
    w.Box({0.f, 0.45f, 0.1f}, {0.3f, 0.3f, 0.4f}, engine);
    w.Box({0.f, 0.82f, -0.35f}, {0.3f, 0.1f, 0.5f}, dark);
    w.Prism({{-0.9f, 0.7f}, {-0.45f, 0.72f}, {-0.5f, 0.92f}, {-0.95f, 0.86f}}, 0.12f, paint);
    w.CylinderZ({0.16f, 0.45f, -0.55f}, 0.05f, 0.5f, 8, {0.7f, 0.7f, 0.72f, 1.f});
    return w.Build("BikeBody");
}
} // namespace

BikeTemplateData BikeTemplates::DataFor(const std::string& templatePath) {
    BikeTemplateData fallback;
    const nlohmann::json* file = engine::Resources::LoadJson(kSpecFile);
    if (!file || !file->is_object()) return fallback;
    if (auto it = file->find("default"); it != file->end()) fallback = ParseData(*it, fallback);
    if (auto all = file->find("templates"); all != file->end() && all->is_object())
        if (auto it = all->find(templatePath); it != all->end()) return ParseData(*it, fallback);
    engine::Debug::LogWarning("No bike template data for '" + templatePath + "'; using the default bike's.");
    return fallback;
}

engine::Color BikeTemplates::PaintOf(const std::string& motorId, const engine::Color& fallback) {
    if (!ResourcesWrapper::GetMotorStats(motorId)) return fallback;
    return BikeLook::InUse(motorId).paint;
}

void BikeTemplates::RegisterAll() {
    std::vector<std::pair<std::string, std::string>> bikes{{kDefaultTemplate, GameConst::DefaultMotorId}};
    for (const MotorStats* stats : ResourcesWrapper::GetAllMotorStats())
        if (stats && !stats->InGameMotorPrefab.empty()) bikes.emplace_back(stats->InGameMotorPrefab, stats->GetId());
    for (const auto& [path, motorId] : bikes) {
        BikeTemplateData data = DataFor(path);
        engine::Templates::Register(path, [data, id = motorId](engine::GameObject& root) { Build(root, data, id); });
    }
}

void BikeTemplates::Build(engine::GameObject& root, const BikeTemplateData& data, const std::string& motorId) {
    root.SetTag("Motor");
    const engine::Color paint = PaintOf(motorId, data.bodyColor);

    // The model pivots about the rear tyre's contact point for wheelies.
    engine::GameObject& model = engine::CreateGameObject("Model", &root.transform());
    engine::GameObject& pivot = Child(model, "WheeliePivot", {0.f, 0.f, -0.75f});
    engine::Transform& rear = Wheel(model, "RearWheel", -0.72f);
    engine::Transform& front = Wheel(model, "FrontWheel", 0.78f);
    engine::GameObject& body = MeshChild(model, "Body", {0.f, 0.f, 0.f}, BodyMesh(paint));
    // The skin chosen in the garage lies under the body's paint.
    if (auto skin = BikeLook::InUse(motorId).bodySkin) body.GetComponent<engine::MeshRenderer>()->material().SetMainTexture(skin);
    // The steering head: the bar and what it carries turn about it.
    engine::GameObject& bars = Child(model, "Handlebar", {0.f, 1.0f, 0.62f});

    engine::GameObject& headLight = Child(model, "HeadLight", {0.f, 0.95f, 0.9f});
    auto& spot = headLight.AddComponent<engine::Light>(engine::LightType::Spot);
    // Where the bike's side meets the road edge first, by the front wheel: the
    // sparks of a scrape fly back from there, past the rider's view.
    Child(model, "ScrapePos", {data.halfWidth, 0.85f, 1.35f});

    // The rider's eye: the scene's main camera follows this anchor, looking a
    // little down the road so the cockpit is in view.
    engine::GameObject& eye = Child(root, "CameraAnchor", {0.f, 1.35f, 0.05f});
    eye.transform().SetLocalEulerAngles({kEyePitchDegrees, 0.f, 0.f});

    auto& volume = root.AddComponent<engine::BoxCollider>();
    volume.isTrigger = true;
    volume.center = {0.f, 0.6f, 0.f};
    volume.size = {data.halfWidth * 2.f, 1.2f, data.frontLength * 2.f};

    auto& motor = root.AddComponent<MotorMover>();
    auto& follow = root.AddComponent<CameraMover>();
    follow.motorMover = &motor;
    follow.parentTrans = &eye.transform();
    motor.GearRatio = data.GearRatio;
    motor.halfWidth = data.halfWidth;
    motor.frontLength = data.frontLength;
    motor.wheelRotate = true;
    motor.objWheel = {&rear, &front};
    motor.wheeliePos = &pivot.transform();
    motor.handleWheelTrans = &bars.transform();
    motor.rotateHandleAroundZ = false;
    motor.hasSpotlight = true;
    motor.spotLight = &spot;
    BikeCockpitBuilder::Build(model, bars.transform(), data.cockpit, paint, data.analogSpeedMax, motor);
}

} // namespace game
