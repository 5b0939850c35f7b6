/*
 * Converts a graphics preset's first three fields to and from JSON. The quality level's own
 * settings, such as RenderScale, and the preset's id do not pass through here.
 */
#include "catalogue/GraphicData.h"

#include "garage/RecordJson.h"

namespace game {

void to_json(nlohmann::json& j, const GraphicData& v) {
    j = nlohmann::json::object();
    j["QualityLevel"] = v.QualityLevel;
    j["FarClipPlane"] = v.FarClipPlane;
    j["LightShadows"] = static_cast<int>(v.LightShadows);
}

void from_json(const nlohmann::json& j, GraphicData& v) {
    record::Read(j, "QualityLevel", v.QualityLevel);
    record::Read(j, "FarClipPlane", v.FarClipPlane);
    record::ReadEnum(j, "LightShadows", v.LightShadows);
}

} // namespace game
