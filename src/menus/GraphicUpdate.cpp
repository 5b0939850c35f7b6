#include "menus/GraphicUpdate.h"

#include "catalogue/GraphicData.h"
#include "catalogue/ResourcesWrapper.h"
#include "engine/Log.h"
#include "engine/QualitySettings.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "persistence/UserSetting.h"

namespace game {

namespace {
constexpr const char* kFallbackPreset = "Medium";
}

GraphicUpdate* GraphicUpdate::Current() { return current_.get(); }

void GraphicUpdate::Awake() {
    current_ = this;
    Apply();
    graphicListener_ = UserSetting::OnGraphicChange.Add([this](UserSetting::EGrapgicType) { Apply(); });
    listening_ = true;
}

void GraphicUpdate::OnDestroy() {
    if (listening_) UserSetting::OnGraphicChange.Remove(graphicListener_);
    listening_ = false;
}

void GraphicUpdate::Apply() {
    graphicData = LoadPreset();
    if (!graphicData) return;
    engine::QualitySettings::SetQualityLevel(graphicData->QualityLevel);
    for (const auto& ref : directionalLights) {
        engine::Light* light = ref.get();
        // A sun authored without shadows, or one a preset turned off, is left so.
        if (light && light->shadows != engine::LightShadows::None) light->shadows = graphicData->LightShadows;
    }
    for (const auto& ref : cameras)
        if (engine::Camera* camera = ref.get()) camera->farClipPlane = graphicData->FarClipPlane;
}

void GraphicUpdate::RegisterCamera(engine::Camera& camera) {
    GraphicUpdate* updater = Current();
    if (!updater) {
        engine::Debug::LogWarning("GraphicUpdate: no graphics updater in the scene; camera '" + camera.name() +
                                  "' keeps its far clip");
        return;
    }
    updater->cameras.emplace_back(&camera);
    if (updater->graphicData) camera.farClipPlane = updater->graphicData->FarClipPlane;
}

// The preset named after the player's setting; a setting or preset that is not
// there (a damaged store or install) draws at the default level instead.
const GraphicData* GraphicUpdate::LoadPreset() {
    const std::string id = UserSetting::GetGraphicID();
    if (const GraphicData* preset = id.empty() ? nullptr : ResourcesWrapper::GetGraphicData(id)) return preset;
    engine::Debug::LogWarning("GraphicUpdate: no graphics preset '" + id + "'; using " + kFallbackPreset);
    return ResourcesWrapper::GetGraphicData(kFallbackPreset);
}

} // namespace game
