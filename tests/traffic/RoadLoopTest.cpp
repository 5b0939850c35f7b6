#include <gtest/gtest.h>

#include "TrafficFixture.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Mesh.h"
#include "scenes/RoadBuilder.h"
#include "traffic/CrossroadDetector.h"
#include "traffic/MapLoop.h"

using namespace traffictest;

TEST(RoadLoop, PiecesLeapfrogAheadOfTheRider) {
    TrafficWorld t(Segment({1.5f, 4.5f}, {-1.5f, -4.5f}), 0);
    for (game::Location location : {game::Location::Highway, game::Location::Desert, game::Location::City,
                                    game::Location::Winter}) {
        game::MapLoop& loop = game::RoadBuilder::Build(nullptr, location, game::DifficultyMode::TwoWay, nullptr);
        loop.motorMover = t.rider;
        ASSERT_EQ(loop.stands.size(), 2u);
        EXPECT_LT(loop.terrainLeftBorder, -4.5f);
        EXPECT_GT(loop.terrainRightBorder, 4.5f);
        const float length = game::RoadBuilder::kPieceLength;
        t.SetRiderZ(0.f);
        t.world.Step();
        for (int lap = 1; lap <= 4; ++lap) {
            t.SetRiderZ(lap * length + 1.f);
            t.world.StepFrames(2);
            // The piece under the rider is first, the next one starts where it ends.
            float firstStart = loop.stands[0]->transform().position().z;
            float secondStart = loop.stands[1]->transform().position().z;
            EXPECT_FLOAT_EQ(firstStart, lap * length) << "lap " << lap;
            EXPECT_FLOAT_EQ(secondStart, (lap + 1) * length) << "lap " << lap;
        }
        engine::Destroy(loop.gameObject());
        t.world.Step();
    }
}

TEST(RoadLoop, CityHasCrossroadVolumesAndPiecesStayLowPoly) {
    TrafficWorld t(Segment({1.5f, 4.5f}), 0);
    game::MapLoop& loop = game::RoadBuilder::Build(nullptr, game::Location::City, game::DifficultyMode::OneWay, nullptr);
    auto detectors = loop.gameObject().GetComponentsInChildren<game::CrossroadDetector>(true);
    EXPECT_GE(detectors.size(), 2u);
    size_t vertices = 0;
    for (auto* filter : loop.gameObject().GetComponentsInChildren<engine::MeshFilter>(true))
        vertices += filter->sharedMesh->vertices().size();
    EXPECT_LT(vertices, 200000u);
}
