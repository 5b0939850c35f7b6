#pragma once
#include <string>

#include "common/RecordFields.h"
#include "engine/render/Light.h"

namespace game {

// A graphics preset (resources/GraphicDatas/<Low|Medium|High|Ultra>.json). The
// fields after the first three describe the engine quality level `QualityLevel`
// itself (see engine::QualitySettings::Level); a preset without them draws at
// full quality.
class GraphicData {
public:
    int QualityLevel = 1;
    float FarClipPlane = 1000.f;
    engine::LightShadows LightShadows = engine::LightShadows::None;
    float RenderScale = 1.f;
    int PixelLightCount = 4;
    int AntiAliasing = 1;      // samples per pixel
    float EffectDensity = 1.f; // of the particles, drawn
    bool LensFlares = true;

    static constexpr auto Fields() {
        return record::AuthoredFields(
            record::Field("QualityLevel", &GraphicData::QualityLevel), record::Field("FarClipPlane", &GraphicData::FarClipPlane),
            record::Field("LightShadows", &GraphicData::LightShadows), record::Field("RenderScale", &GraphicData::RenderScale),
            record::Field("PixelLightCount", &GraphicData::PixelLightCount),
            record::Field("AntiAliasing", &GraphicData::AntiAliasing),
            record::Field("EffectDensity", &GraphicData::EffectDensity), record::Field("LensFlares", &GraphicData::LensFlares));
    }

    // The preset's own name ("Medium").
    const std::string& GetID() const { return id_; }
    void SetId(std::string id) { id_ = std::move(id); }

private:
    std::string id_;
};

} // namespace game
