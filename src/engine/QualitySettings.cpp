#include "engine/QualitySettings.h"

#include "engine/Log.h"
#include "engine/Math.h"

namespace engine::QualitySettings {

namespace {

int& Level() {
    static int level = 1;
    return level;
}

} // namespace

int GetQualityLevel() { return Level(); }

void SetQualityLevel(int level) {
    int last = static_cast<int>(names().size()) - 1;
    int clamped = Mathf::Clamp(level, 0, last);
    if (clamped != level) {
        Debug::LogWarning(Debug::Format("QualitySettings: no quality level ", level, "; using ", clamped, " (", names()[static_cast<size_t>(clamped)], ")"));
    }
    Level() = clamped;
}

const std::vector<std::string>& names() {
    static const std::vector<std::string> levels{"Low", "Medium", "High", "Ultra"};
    return levels;
}

} // namespace engine::QualitySettings
