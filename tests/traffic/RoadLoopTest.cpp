/*
 * Checks the road that RoadBuilder lays: its pieces keep ahead of a moving rider, the city has
 * crossroads within a vertex budget, and batch mode changes nothing but the meshes. The tests
 * build the road inside a TrafficWorld whose car pool is empty. The first gives the loop a rider
 * to follow, while the other two only count what was built.
 */
#include <gtest/gtest.h>

#include "TrafficFixture.h"
#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "scenes/RoadBuilder.h"
#include "traffic/CrossroadDetector.h"
#include "traffic/MapLoop.h"

using namespace traffictest;

TEST(RoadLoop, PiecesLeapfrogAheadOfTheRider) {
    TrafficWorld t(Segment({1.5f, 4.5f}, {-1.5f, -4.5f}), 0);
    for (game::Location location :
         {game::Location::Highway, game::Location::Desert, game::Location::City, game::Location::Winter}) {
        game::MapLoop& loop = game::RoadBuilder::Build(nullptr, location, game::DifficultyMode::TwoWay, nullptr);
        loop.motorMover = t.rider;
        ASSERT_EQ(loop.stands.size(), 2u);
        // Both borders must lie outside the outermost lane centres, at -4.5 and 4.5.
        EXPECT_LT(loop.terrainLeftBorder, -4.5f);
        EXPECT_GT(loop.terrainRightBorder, 4.5f);
        const float length = game::RoadBuilder::kPieceLength;
        t.SetRiderZ(0.f);
        t.world.Step();
        for (int lap = 1; lap <= 4; ++lap) {
            // One unit into the piece numbered `lap`. At lap 2 the rider is at 2 * length + 1, so
            // the pieces must start at 2 * length and 3 * length; with only two of them, the one
            // left behind has to jump ahead each lap.
            t.SetRiderZ(lap * length + 1.f);
            t.world.StepFrames(2);
            // The piece under the rider is first, the next one starts where it ends.
            float firstStart = loop.stands[0]->transform().position().z;
            float secondStart = loop.stands[1]->transform().position().z;
            EXPECT_FLOAT_EQ(firstStart, lap * length) << "lap " << lap;
            EXPECT_FLOAT_EQ(secondStart, (lap + 1) * length) << "lap " << lap;
        }
        // The same world serves all four locations, so the old road is taken down, and a step run,
        // before the next one is built.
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
    // The limit is on the sum over the whole road, not on each piece.
    EXPECT_LT(vertices, 200000u);
}

// A run nothing watches (the simulator) lays out the same road, crossroads and random
// draws as a window, and builds none of its meshes.
TEST(RoadLoop, BatchRunsLayTheSameRoadWithoutMeshes) {
    struct Built {
        size_t vertices = 0, crossroads = 0;
        float nextRandom = 0.f;
    };
    auto build = [](bool batch) {
        TrafficWorld t(Segment({1.5f, 4.5f}), 0);
        // Seeding after the fixture is made starts both builds at the same point of the random
        // sequence, whatever the fixture drew.
        engine::Random::InitState(42);
        engine::Application::SetBatchMode(batch);
        game::MapLoop& loop = game::RoadBuilder::Build(nullptr, game::Location::City, game::DifficultyMode::OneWay, nullptr);
        // Batch mode is global, so it is switched off again before anything else runs.
        engine::Application::SetBatchMode(false);
        Built b;
        for (auto* filter : loop.gameObject().GetComponentsInChildren<engine::MeshFilter>(true))
            b.vertices += filter->sharedMesh->vertices().size();
        b.crossroads = loop.gameObject().GetComponentsInChildren<game::CrossroadDetector>(true).size();
        // One more draw reveals a difference in the number of draws: a batch build that skipped
        // one would leave the sequence at another place.
        b.nextRandom = engine::Random::value();
        return b;
    };
    const Built window = build(false), batch = build(true);
    // Without this check, the zero for batch mode could also come from a city that never has
    // meshes.
    EXPECT_GT(window.vertices, 0u);
    EXPECT_EQ(batch.vertices, 0u);
    EXPECT_EQ(batch.crossroads, window.crossroads);
    EXPECT_EQ(batch.nextRandom, window.nextRandom) << "the ride after the road draws the same numbers";
}
