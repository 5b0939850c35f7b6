#pragma once

namespace game {

// Describes the engine's quality levels from the graphics presets: each preset
// (resources/GraphicDatas) gives the level it selects its render scale, its
// count of local lights a surface is lit by, its anti-aliasing, how much of the
// particle effects it draws and whether it draws lens flares.
// Read once per process, by whoever draws (the app shell when it has a window);
// a headless run draws nothing and reads none. A preset that is missing leaves
// its level at full quality, with a warning.
class QualityLevels {
public:
    static void DescribeFromPresets();
    static bool described() { return described_; }
    // Forgets that the presets were read, and every level's description (tests).
    static void Reset();

private:
    static inline bool described_ = false;
};

} // namespace game
