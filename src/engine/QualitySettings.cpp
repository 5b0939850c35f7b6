/*
 * Keeps four quality levels and the index of the current one in function-local statics, so both
 * exist from first use without set-up. Indexes pass through one clamp before they reach the array,
 * which keeps lookups and writes in bounds. SetLevel repairs values as it stores them, so readers
 * get usable settings.
 */
#include "engine/QualitySettings.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Log.h"
#include "engine/Math.h"

namespace engine::QualitySettings {

namespace {

constexpr int kLevelCount = 4;
constexpr float kSmallestRenderScale = 0.25f;
constexpr int kMostSamples = 8;

int& CurrentIndex() {
    static int level = 1;
    return level;
}

std::array<Level, kLevelCount>& Levels() {
    static std::array<Level, kLevelCount> levels{};
    return levels;
}

int Clamped(int index) { return Mathf::Clamp(index, 0, kLevelCount - 1); }

} // namespace

int GetQualityLevel() { return CurrentIndex(); }

void SetQualityLevel(int level) {
    int clamped = Clamped(level);
    if (clamped != level) {
        Debug::LogWarning(Debug::Format("QualitySettings: no quality level ", level, "; using ", clamped, " (",
                                        names()[static_cast<size_t>(clamped)], ")"));
    }
    CurrentIndex() = clamped;
}

const std::vector<std::string>& names() {
    static const std::vector<std::string> levels{"Low", "Medium", "High", "Ultra"};
    return levels;
}

const Level& current() { return level(CurrentIndex()); }

// Clamps silently, unlike SetQualityLevel. The reference points into the shared array, so a later
// SetLevel or ResetLevels shows through it.
const Level& level(int index) { return Levels()[static_cast<size_t>(Clamped(index))]; }

void SetLevel(int index, const Level& settings) {
    Level& l = Levels()[static_cast<size_t>(Clamped(index))];
    // Clamping cannot repair a NaN, so non-finite scales become full quality first.
    l.renderScale = std::isfinite(settings.renderScale) ? Mathf::Clamp(settings.renderScale, kSmallestRenderScale, 1.f) : 1.f;
    l.pixelLightCount = std::max(settings.pixelLightCount, 0);
    // Doubling rounds down to a power of two: 6 gives 4, 100 stops at 8, and zero or less stays 1.
    int samples = 1;
    while (samples < kMostSamples && samples * 2 <= settings.antiAliasing) samples *= 2;
    l.antiAliasing = samples;
    l.effectDensity = std::isfinite(settings.effectDensity) ? Mathf::Clamp01(settings.effectDensity) : 1.f;
    l.lensFlares = settings.lensFlares;
}

void ResetLevels() { Levels().fill(Level{}); }

} // namespace engine::QualitySettings
