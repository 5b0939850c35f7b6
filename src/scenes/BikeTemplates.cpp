#include "scenes/BikeTemplates.h"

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
#include "catalogue/ResourcesWrapper.h"
#include "motor/MotorMover.h"
#include "presentation/CameraMover.h"

namespace game {

namespace {
constexpr const char* kSpecFile = "Templates/InGameMotors";
constexpr const char* kDefaultTemplate = "Prefabs/InGameMotor/Motor 0";

// An authored size or ratio: a number within [lo, hi], read as a double so
// that no value is converted out of a float's range; else the fallback, warned.
float SizeOr(const nlohmann::json& j, const char* key, float lo, float hi, float fallback) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return fallback;
    const double v = it->get<double>();
    if (v >= lo && v <= hi) return static_cast<float>(v);
    engine::Debug::LogWarning(engine::Debug::Format("A bike template's ", key, " ", v, " is not from ", lo, " to ", hi,
                                                    "; using ", fallback));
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
        else engine::Debug::LogWarning("A bike template's gear ratios are not three or more positive numbers; using the default ones.");
    }
    s.halfWidth = SizeOr(j, "halfWidth", 0.05f, 10.f, s.halfWidth);
    s.frontLength = SizeOr(j, "frontLength", 0.05f, 10.f, s.frontLength);
    s.analogSpeedMax = SizeOr(j, "analogSpeedMax", 1.f, 10000.f, s.analogSpeedMax);
    if (auto it = j.find("bodyColor"); it != j.end() && it->is_array() && it->size() >= 3) {
        const auto& c = *it;
        if (c[0].is_number() && c[1].is_number() && c[2].is_number())
            s.bodyColor = {static_cast<float>(std::clamp(c[0].get<double>(), 0.0, 1.0)),
                           static_cast<float>(std::clamp(c[1].get<double>(), 0.0, 1.0)),
                           static_cast<float>(std::clamp(c[2].get<double>(), 0.0, 1.0)), 1.f};
    }
    return s;
}

engine::GameObject& Part(engine::GameObject& parent, const char* name, const engine::Vector3& localPos,
                         std::shared_ptr<engine::Mesh> mesh, const engine::Color& color) {
    engine::GameObject& go = engine::CreateGameObject(name, &parent.transform());
    go.transform().SetLocalPosition(localPos);
    if (mesh) {
        go.AddComponent<engine::MeshFilter>(std::move(mesh));
        go.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>("Paint", color));
    }
    return go;
}

engine::Transform& Wheel(engine::GameObject& model, const char* name, float z) {
    engine::GameObject& hub = Part(model, name, {0.f, 0.33f, z}, nullptr, {});
    engine::GameObject& tyre =
        Part(hub, "Tyre", {0.f, 0.f, 0.f}, engine::MeshBuilder::Cylinder(0.33f, 0.16f, 10, {0.08f, 0.08f, 0.08f, 1.f}),
             {0.08f, 0.08f, 0.08f, 1.f});
    tyre.transform().SetLocalEulerAngles({0.f, 0.f, 90.f});   // axle along x
    return hub.transform();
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

void BikeTemplates::RegisterAll() {
    std::vector<std::string> paths{kDefaultTemplate};
    for (const MotorStats* stats : ResourcesWrapper::GetAllMotorStats())
        if (stats && !stats->InGameMotorPrefab.empty()) paths.push_back(stats->InGameMotorPrefab);
    for (const std::string& path : paths) {
        BikeTemplateData data = DataFor(path);
        engine::Templates::Register(path, [data](engine::GameObject& root) { Build(root, data); });
    }
}

void BikeTemplates::Build(engine::GameObject& root, const BikeTemplateData& data) {
    using engine::MeshBuilder::Box;
    root.SetTag("Motor");
    const engine::Color body = data.bodyColor;
    const engine::Color dark{0.1f, 0.1f, 0.11f, 1.f};
    const engine::Color chrome{0.7f, 0.7f, 0.72f, 1.f};

    // The model pivots about the rear tyre's contact point for wheelies.
    engine::GameObject& model = engine::CreateGameObject("Model", &root.transform());
    engine::GameObject& pivot = Part(model, "WheeliePivot", {0.f, 0.f, -0.75f}, nullptr, {});
    engine::Transform& rear = Wheel(model, "RearWheel", -0.72f);
    engine::Transform& front = Wheel(model, "FrontWheel", 0.78f);
    Part(model, "Frame", {0.f, 0.55f, 0.f}, Box({0.22f, 0.22f, 1.25f}, dark), dark);
    Part(model, "Tank", {0.f, 0.78f, 0.2f}, Box({0.34f, 0.22f, 0.5f}, body), body);
    Part(model, "Seat", {0.f, 0.78f, -0.35f}, Box({0.3f, 0.1f, 0.5f}, dark), dark);
    Part(model, "Fairing", {0.f, 0.85f, 0.62f}, engine::MeshBuilder::Wedge({0.42f, 0.35f, 0.3f}, body), body);

    engine::GameObject& bars = Part(model, "Handlebar", {0.f, 1.0f, 0.45f}, Box({0.7f, 0.04f, 0.04f}, chrome), chrome);
    engine::GameObject& leftHand = Part(bars, "LeftHand", {-0.3f, 0.03f, 0.f}, Box({0.1f, 0.08f, 0.12f}, dark), dark);
    engine::GameObject& rightHand = Part(bars, "RightHand", {0.3f, 0.03f, 0.f}, Box({0.1f, 0.08f, 0.12f}, dark), dark);
    engine::GameObject& dial = Part(bars, "SpeedDial", {0.f, 0.1f, 0.05f}, Box({0.16f, 0.16f, 0.02f}, dark), dark);
    engine::GameObject& needle =
        Part(dial, "SpeedNeedle", {0.f, 0.f, -0.012f}, Box({0.01f, 0.07f, 0.005f}, {1.f, 0.2f, 0.1f, 1.f}),
             {1.f, 0.2f, 0.1f, 1.f});

    engine::GameObject& headLight = Part(model, "HeadLight", {0.f, 0.85f, 0.8f}, nullptr, {});
    auto& spot = headLight.AddComponent<engine::Light>(engine::LightType::Spot);

    // The rider's eye: the scene's main camera follows this anchor.
    engine::GameObject& eye = Part(root, "CameraAnchor", {0.f, 1.35f, 0.05f}, nullptr, {});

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
    motor.leftHandMesh = &leftHand;
    motor.rightHandMesh = &rightHand;
    motor.hasSpotlight = true;
    motor.spotLight = &spot;
    motor.indicators.hasAnalogSpeedIndicator = true;
    motor.indicators.analogSpeedIndicator = &needle.transform();
    motor.indicators.analogSpeedIndicatorAngleAtZero = 120.f;
    motor.indicators.analogSpeedIndicatorAngleAtMax = -120.f;
    motor.indicators.maxAnalogSpeedIndicatorValue = data.analogSpeedMax;
    motor.indicators.hasDigitalGearIndicator = true;
    motor.indicators.digitalIndicatorColorDay = {0.05f, 0.05f, 0.05f, 1.f};
    motor.indicators.digitalIndicatorColorNight = {0.3f, 0.9f, 1.f, 1.f};
}

} // namespace game
