/*
 * Copies each graphics preset it finds into the engine quality level that the preset names.
 * Presets are looked up by the name of their graphics type, from Low to Ultra, and the work is
 * done once until Reset is called.
 */
#include "menus/QualityLevels.h"

#include "catalogue/ResourcesWrapper.h"
#include "engine/Log.h"
#include "engine/QualitySettings.h"
#include "persistence/UserSetting.h"

namespace game {

void QualityLevels::DescribeFromPresets() {
    if (described_) return;
    // Set before the loop, so a preset found missing is not looked for again on later calls.
    described_ = true;
    using Type = UserSetting::EGrapgicType;
    for (Type type : {Type::Low, Type::Medium, Type::High, Type::Ultra}) {
        const char* id = GrapgicTypeName(type);
        const GraphicData* preset = ResourcesWrapper::GetGraphicData(id);
        if (!preset) {
            engine::Debug::LogWarning(
                engine::Debug::Format("QualityLevels: no graphics preset '", id, "'; its quality level draws at full quality"));
            continue;
        }
        engine::QualitySettings::Level level;
        level.renderScale = preset->RenderScale;
        level.pixelLightCount = preset->PixelLightCount;
        level.antiAliasing = preset->AntiAliasing;
        level.effectDensity = preset->EffectDensity;
        level.lensFlares = preset->LensFlares;
        engine::QualitySettings::SetLevel(preset->QualityLevel, level);
    }
}

void QualityLevels::Reset() {
    described_ = false;
    engine::QualitySettings::ResetLevels();
}

} // namespace game
