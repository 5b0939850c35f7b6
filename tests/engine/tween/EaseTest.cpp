/*
 * Checks the easing functions by sampling Evaluate and comparing the results with known numbers.
 * Two loops walk the curves from 0 up to kEaseCount, so they rely on the enum being numbered
 * without gaps; the other tests cover midpoints, overshoot, and clamping of times outside 0 to 1.
 * NameOf turns a curve into text so that a failure inside a loop says which curve broke.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/tween/Ease.h"

using engine::tween::Ease;
using engine::tween::Evaluate;

namespace {
std::string NameOf(Ease e) { return std::string(engine::tween::EaseName(e)); }
} // namespace

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i < engine::tween::kEaseCount; ++i) {
        auto e = static_cast<Ease>(i);
        EXPECT_EQ(Evaluate(e, 0.f), 0.f) << NameOf(e);
        EXPECT_EQ(Evaluate(e, 1.f), 1.f) << NameOf(e);
        // Just inside the ends the curves meet the pinned values (Circ is steepest there).
        EXPECT_NEAR(Evaluate(e, 1e-4f), 0.f, 0.02f) << NameOf(e);
        // The tolerance fits a quarter circle: OutCirc at 0.0001 is already sqrt(0.0002), about
        // 0.0141, and InCirc is as far from 1 at the other end.
        EXPECT_NEAR(Evaluate(e, 1.f - 1e-4f), 1.f, 0.02f) << NameOf(e);
    }
}

TEST(Ease, InOutCurvesPassHalfWayAtHalfTime) {
    for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint, Ease::InOutExpo,
                   Ease::InOutCirc, Ease::InOutElastic, Ease::InOutBack, Ease::InOutBounce})
        EXPECT_NEAR(Evaluate(e, 0.5f), 0.5f, 1e-5f) << NameOf(e);
}

TEST(Ease, KnownMidValues) {
    struct Case {
        Ease ease;
        float t;
        float expect;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InSine, 0.5f, 1.f - std::cos(3.14159265f / 4.f)},
        {Ease::OutSine, 0.5f, std::sin(3.14159265f / 4.f)},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBack, 0.5f, -0.0876975f},
    };
    // InCirc at 0.6 gives 1 - sqrt(1 - 0.36) = 0.2, and InExpo at 0.5 gives 2^-5 = 0.03125.
    for (const auto& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expect, 1e-5f) << NameOf(c.ease);
}

TEST(Ease, BackAndElasticOvershoot) {
    float outBackPeak = 0.f, inElasticLow = 0.f;
    // Samples 0.01 to 0.99, since the ends are pinned to 0 and 1.
    for (int i = 1; i < 100; ++i) {
        outBackPeak = std::max(outBackPeak, Evaluate(Ease::OutBack, i / 100.f));
        inElasticLow = std::min(inElasticLow, Evaluate(Ease::InElastic, i / 100.f));
    }
    EXPECT_NEAR(outBackPeak, 1.1f, 0.01f); // the classic 10 % overshoot
    EXPECT_LT(inElasticLow, -0.1f);
}

TEST(Ease, OutsideTheRangeIsClamped) {
    EXPECT_EQ(Evaluate(Ease::OutBack, -1.f), 0.f);
    EXPECT_EQ(Evaluate(Ease::InQuad, 2.f), 1.f);
}

TEST(Ease, NamesParseBack) {
    for (int i = 0; i < engine::tween::kEaseCount; ++i) {
        Ease parsed = Ease::Linear;
        ASSERT_TRUE(engine::tween::TryParseEase(engine::tween::EaseName(static_cast<Ease>(i)), parsed));
        EXPECT_EQ(static_cast<int>(parsed), i);
    }
    // A failed parse must leave the caller's variable as it was; starting from a curve other than
    // Linear would show a reset.
    Ease untouched = Ease::OutBack;
    EXPECT_FALSE(engine::tween::TryParseEase("OutBackk", untouched));
    EXPECT_EQ(untouched, Ease::OutBack);
}
