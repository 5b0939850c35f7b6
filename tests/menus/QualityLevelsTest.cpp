/*
 * Checks how the graphics presets, looked up by name, become the engine's quality levels. One test
 * compares the shipped presets with the levels they select, then the levels with one another; the
 * other writes its own presets to a scratch directory and makes that the resource root. Root,
 * preset cache and levels outlive a test, so the fixture resets all three. A test must set the
 * root and clear the cache before describing the levels, because only the first description reads
 * presets.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "catalogue/ResourcesWrapper.h"
#include "engine/QualitySettings.h"
#include "engine/Resources.h"
#include "menus/QualityLevels.h"
#include "support/LogCapture.h"
#include "support/ScratchDir.h"

namespace {

using engine::QualitySettings::level;

class QualityLevelsTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends a test early. Without the last reset, the next test's
    // description would count as a repeat and keep this test's levels.
    void TearDown() override {
        engine::Resources::SetRoot({});
        game::ResourcesWrapper::ClearCache();
        game::QualityLevels::Reset();
    }
};

TEST_F(QualityLevelsTest, ShippedPresetsDescribeTheLevelTheyEachSelect) {
    game::QualityLevels::DescribeFromPresets();
    for (const char* id : {"Low", "Medium", "High", "Ultra"}) {
        const game::GraphicData* preset = game::ResourcesWrapper::GetGraphicData(id);
        ASSERT_NE(preset, nullptr) << id;
        const auto& l = level(preset->QualityLevel);
        EXPECT_FLOAT_EQ(l.renderScale, preset->RenderScale) << id;
        EXPECT_EQ(l.pixelLightCount, preset->PixelLightCount) << id;
        EXPECT_EQ(l.antiAliasing, preset->AntiAliasing) << id;
        EXPECT_FLOAT_EQ(l.effectDensity, preset->EffectDensity) << id;
        EXPECT_EQ(l.lensFlares, preset->LensFlares) << id;
    }
    // Each level draws at least what the one below it does.
    for (int i = 1; i < 4; ++i) {
        EXPECT_GE(level(i).renderScale, level(i - 1).renderScale) << i;
        EXPECT_GE(level(i).antiAliasing, level(i - 1).antiAliasing) << i;
        EXPECT_GE(level(i).effectDensity, level(i - 1).effectDensity) << i;
        // False orders below true, so flares may come on from one level to the next but not go off
        // again.
        EXPECT_GE(level(i).lensFlares, level(i - 1).lensFlares) << i;
    }
    // Low draws less than Medium: fewer lights a surface, fewer particles, no flares.
    EXPECT_LT(level(0).pixelLightCount, level(1).pixelLightCount);
    EXPECT_LT(level(0).effectDensity, level(1).effectDensity);
    EXPECT_LT(level(0).lensFlares, level(1).lensFlares);
    EXPECT_GT(level(3).antiAliasing, 1) << "Ultra smooths the edges";
    // The looks a player picks for the best picture stay as they were: full size, every light.
    for (int best : {2, 3}) {
        EXPECT_FLOAT_EQ(level(best).renderScale, 1.f) << best;
        EXPECT_EQ(level(best).pixelLightCount, 4) << best;
    }
}

TEST_F(QualityLevelsTest, PresetsAreReadOnceAndAMissingOneLeavesItsLevelAtFullQuality) {
    testsupport::ScratchDir root;
    std::filesystem::create_directories(root / "GraphicDatas");
    // Out-of-range values are brought into range; "High" is missing.
    std::ofstream(root / "GraphicDatas" / "Low.json")
        << R"({"QualityLevel":0,"RenderScale":0.01,"PixelLightCount":-3,"AntiAliasing":3,"EffectDensity":7,)"
           R"("LensFlares":false})";
    std::ofstream(root / "GraphicDatas" / "Medium.json") << R"({"QualityLevel":1,"RenderScale":0.6,"PixelLightCount":2})";
    std::ofstream(root / "GraphicDatas" / "Ultra.json") << R"({"QualityLevel":3})";
    engine::Resources::SetRoot(root.path());
    game::ResourcesWrapper::ClearCache();
    testsupport::LogCapture log;
    game::QualityLevels::DescribeFromPresets();
    // Low.json's values are clamped: scale 0.01 rises to 0.25, lights -3 to 0, density 7 drops to
    // 1, and 3 samples go down to 2.
    EXPECT_FLOAT_EQ(level(0).renderScale, 0.25f);
    EXPECT_EQ(level(0).pixelLightCount, 0);
    EXPECT_EQ(level(0).antiAliasing, 2) << "samples come in powers of two";
    EXPECT_FLOAT_EQ(level(0).effectDensity, 1.f);
    EXPECT_FALSE(level(0).lensFlares);
    // Medium.json gives no AntiAliasing, so 1 is what an omitted field yields.
    EXPECT_EQ(level(1).antiAliasing, 1);
    EXPECT_FLOAT_EQ(level(1).renderScale, 0.6f);
    EXPECT_EQ(level(1).pixelLightCount, 2);
    EXPECT_FLOAT_EQ(level(2).renderScale, 1.f);
    EXPECT_TRUE(log.Contains("no graphics preset 'High'"));
    EXPECT_FLOAT_EQ(level(3).renderScale, 1.f) << "a preset without the fields draws at full quality";

    // A second call reads nothing again, even when the files have changed.
    std::ofstream(root / "GraphicDatas" / "Medium.json") << R"({"QualityLevel":1,"RenderScale":0.9})";
    // With the cache emptied, it cannot be what preserves the old value: 0.6 instead of 0.9 shows
    // that the description itself runs once.
    game::ResourcesWrapper::ClearCache();
    game::QualityLevels::DescribeFromPresets();
    EXPECT_FLOAT_EQ(level(1).renderScale, 0.6f);
}

} // namespace
