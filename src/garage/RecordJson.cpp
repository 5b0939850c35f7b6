/*
 * Writes a colour as a JSON object with one number per channel and reads it back.
 */
#include "garage/RecordJson.h"

namespace game::record {

nlohmann::json ColorToJson(const engine::Color& c) {
    return nlohmann::json{{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}};
}

void ReadColor(const nlohmann::json& j, const char* key, engine::Color& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_object()) return;
    // Channels are read one by one, so {"r": 1} changes red and leaves the others as they were.
    Read(*it, "r", out.r);
    Read(*it, "g", out.g);
    Read(*it, "b", out.b);
    Read(*it, "a", out.a);
}

} // namespace game::record
