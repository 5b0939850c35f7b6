#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/Light.h"

namespace game {

// A graphics preset (resources/GraphicDatas/<Low|Medium|High|Ultra>.json).
class GraphicData {
public:
    int QualityLevel = 1;
    float FarClipPlane = 1000.f;
    engine::LightShadows LightShadows = engine::LightShadows::None;

    // The preset's own name ("Medium").
    const std::string& GetID() const { return id_; }
    void SetId(std::string id) { id_ = std::move(id); }

private:
    std::string id_;
};

void to_json(nlohmann::json& j, const GraphicData& value);
void from_json(const nlohmann::json& j, GraphicData& value);

} // namespace game
