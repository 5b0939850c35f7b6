/*
 * Lays the pieces of a ride's road end to end under one MapLoop object, each holding a surface
 * mesh and a scenery mesh. Every piece has its origin at its near end and runs 600 units along z,
 * with the road centred on x = 0. The layout data supplies the borders and the lane width, and the
 * location picks the ground colours and the scenery function. Boxes, cylinders and wedges are
 * gathered in a Batch before they become one object, and the random sizes and gaps are drawn
 * afresh for each piece. The city also adds trigger volumes, which exist as objects apart from the
 * mesh.
 */
#include "scenes/RoadBuilder.h"

#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "presentation/WeatherManager.h"
#include "scenes/TrafficTemplates.h"
#include "traffic/CrossroadDetector.h"
#include "traffic/MapLoop.h"

namespace game {

namespace {
using engine::Color;
using engine::Matrix4;
using engine::Vector3;

// The rotation is applied first and the move second, so a shape turns about its own centre and not
// about the origin of the piece.
Matrix4 At(const Vector3& p, float yawDegrees = 0.f) {
    return glm::translate(Matrix4(1.f), p) * glm::mat4_cast(engine::Quat::Euler(0.f, yawDegrees, 0.f));
}

// Gathers many boxes and cylinders into one vertex-coloured mesh, so a road piece
// draws in a handful of calls. A run that draws nothing gets an empty mesh: the
// pieces are still laid out (and draw the same random numbers), only not built.
struct Batch {
    std::shared_ptr<engine::Mesh> mesh = std::make_shared<engine::Mesh>();
    bool build = !engine::Application::isBatchMode();
    void Box(const Vector3& size, const Vector3& centre, const Color& c, float yaw = 0.f) {
        // The callers work out their arguments, Random calls included, before this check runs.
        // Drawing random numbers behind the check would change the sequence in a run that builds
        // no mesh.
        if (build) engine::MeshBuilder::Append(*mesh, *engine::MeshBuilder::Box(size, c), At(centre, yaw));
    }
    // Takes the foot of the cylinder where Box takes the centre, so things that stand on the
    // ground pass y = 0: a lamp post 6 high is centred at y = 3.
    void Cylinder(float radius, float height, const Vector3& base, const Color& c, int segments = 7) {
        if (build)
            engine::MeshBuilder::Append(*mesh, *engine::MeshBuilder::Cylinder(radius, height, segments, c),
                                        At(base + Vector3(0.f, height * 0.5f, 0.f)));
    }
    void Wedge(const Vector3& size, const Vector3& centre, const Color& c, float yaw = 0.f) {
        if (build) engine::MeshBuilder::Append(*mesh, *engine::MeshBuilder::Wedge(size, c), At(centre, yaw));
    }
};

engine::GameObject& AddMesh(engine::Transform& parent, const char* name, std::shared_ptr<engine::Mesh> mesh,
                            std::shared_ptr<engine::Material> material) {
    engine::GameObject& obj = engine::CreateGameObject(name, &parent);
    obj.AddComponent<engine::MeshFilter>(std::move(mesh));
    obj.AddComponent<engine::MeshRenderer>(std::move(material));
    return obj;
}

struct Palette {
    Color ground, groundFar, shoulder;
};

// Highway shares the last return with any value outside the enum, so the function always yields a
// palette. A new location without its own case gets the green highway colours.
Palette PaletteFor(Location location) {
    switch (location) {
    case Location::Desert: return {{0.86f, 0.70f, 0.45f}, {0.80f, 0.58f, 0.36f}, {0.72f, 0.62f, 0.48f}};
    case Location::City: return {{0.55f, 0.55f, 0.57f}, {0.45f, 0.46f, 0.5f}, {0.7f, 0.7f, 0.7f}};
    case Location::Winter: return {{0.93f, 0.95f, 0.98f}, {0.85f, 0.89f, 0.95f}, {0.8f, 0.82f, 0.86f}};
    case Location::Highway: break;
    }
    return {{0.35f, 0.62f, 0.28f}, {0.30f, 0.52f, 0.25f}, {0.55f, 0.55f, 0.5f}};
}

void LaneMarkings(Batch& b, DifficultyMode layout, const RoadLayouts& road, float length) {
    const Color white{0.95f, 0.95f, 0.92f}, yellow{0.98f, 0.78f, 0.1f};
    // The road's top is at y = 0 and a marking 0.02 thick centred here fills 0.02 to 0.04. That
    // clears the cross streets of the city, which reach up to 0.02, so the lines stay visible over
    // them.
    const float y = 0.03f;
    const float edge = road.terrainRightBorder - 0.35f;
    for (float x : {-edge, edge}) b.Box({0.18f, 0.02f, length}, {x, y, length * 0.5f}, white);
    // If several segments fit the layout, the last one decides the lane width; if none does, 3 is
    // used. The width must be above zero, or the loops that step by it below would not end.
    const TrafficSegment* seg = nullptr;
    for (const TrafficSegment& s : road.segments)
        if (s.hasOppositeLanes == (layout == DifficultyMode::TwoWay)) seg = &s;
    float laneWidth = seg ? seg->laneWidth : 3.f;
    std::vector<float> dashes;
    if (layout == DifficultyMode::TwoWay) {
        b.Box({0.14f, 0.02f, length}, {-0.12f, y, length * 0.5f}, yellow);
        b.Box({0.14f, 0.02f, length}, {0.12f, y, length * 0.5f}, yellow);
        // The first dash lies one lane out, because the double yellow line already marks the
        // centre.
        for (float x = laneWidth; x < edge - 0.5f; x += laneWidth) dashes.insert(dashes.end(), {x, -x});
    } else {
        // Works outwards from the centre in pairs, adding x = 0 once. With a right border of 7.35
        // the edge is 7 and the limit 6.5, so lanes 3 wide give dashes at 0, 3, -3, 6 and -6.
        for (float x = 0.f; x < edge - 0.5f; x += laneWidth) {
            dashes.push_back(x);
            if (x > 0.f) dashes.push_back(-x);
        }
    }
    // A dash is 4 long and centred on z, so the first covers 0 to 4 and a gap of 8 follows. The
    // last of a 600 piece covers 588 to 592, which leaves the same gap of 8 before the next piece
    // starts.
    for (float x : dashes)
        for (float z = 2.f; z < length; z += 12.f) b.Box({0.16f, 0.02f, 4.f}, {x, y, z}, white);
}

void Highway(Batch& b, float length, float edge) {
    const Color rail{0.75f, 0.76f, 0.78f}, post{0.4f, 0.4f, 0.42f}, trunk{0.42f, 0.28f, 0.16f};
    for (float side : {-1.f, 1.f}) {
        b.Box({0.12f, 0.35f, length}, {side * (edge + 0.6f), 0.75f, length * 0.5f}, rail);
        for (float z = 0.f; z < length; z += 8.f) b.Box({0.12f, 0.8f, 0.12f}, {side * (edge + 0.6f), 0.4f, z}, post);
        for (float z = 10.f; z < length; z += engine::Random::Range(18.f, 40.f)) {
            float x = side * (edge + engine::Random::Range(8.f, 40.f));
            float h = engine::Random::Range(3.f, 6.f);
            b.Cylinder(0.3f, h, {x, 0.f, z}, trunk, 5);
            Color leaf{0.16f + engine::Random::Range(0.f, 0.1f), 0.45f + engine::Random::Range(0.f, 0.15f), 0.15f};
            // The crown sinks a little into the trunk so that no gap shows: for h = 4 it reaches
            // from 3.7 to 6.7.
            b.Box({3.2f, 3.f, 3.2f}, {x, h + 1.2f, z}, leaf, engine::Random::Range(0.f, 90.f));
        }
        for (float z = 0.f; z < length; z += 120.f)
            b.Wedge({60.f, engine::Random::Range(12.f, 30.f), 100.f}, {side * 120.f, 6.f, z + 60.f}, {0.32f, 0.5f, 0.3f},
                    side > 0 ? 90.f : -90.f);
    }
}

void Desert(Batch& b, float length, float edge) {
    const Color cactus{0.25f, 0.5f, 0.25f}, rock{0.62f, 0.42f, 0.3f}, mesa{0.74f, 0.45f, 0.3f};
    for (float side : {-1.f, 1.f}) {
        for (float z = 5.f; z < length; z += engine::Random::Range(20.f, 45.f)) {
            float x = side * (edge + engine::Random::Range(5.f, 35.f));
            float h = engine::Random::Range(2.5f, 4.5f);
            b.Cylinder(0.4f, h, {x, 0.f, z}, cactus, 6);
            // The side arm starts at 0.4 of the height and ends at 0.8 of it, so it stays below
            // the top: for h = 4 it spans 1.6 to 3.2.
            b.Cylinder(0.25f, h * 0.4f, {x + 0.7f, h * 0.4f, z}, cactus, 5);
            b.Box({1.6f, 1.f, 1.4f}, {x + side * 6.f, 0.4f, z + 7.f}, rock, engine::Random::Range(0.f, 90.f));
        }
        for (float z = 0.f; z < length; z += 150.f)
            b.Box({50.f, engine::Random::Range(18.f, 35.f), 70.f}, {side * 110.f, 10.f, z + 70.f}, mesa);
    }
}

void City(Batch& b, float length, float edge, engine::Transform& piece) {
    const Color kerb{0.78f, 0.78f, 0.76f}, lamp{0.3f, 0.3f, 0.32f}, glow{1.f, 0.92f, 0.6f};
    // A crossing takes the last 14 units of each 300: its centre is 300 - 7 = 293 and it spans 286
    // to 300. A 600 piece therefore holds two, centred at 293 and 593.
    const float crossEvery = 300.f, crossWidth = 14.f;
    for (float side : {-1.f, 1.f}) {
        b.Box({4.f, 0.25f, length}, {side * (edge + 2.f), 0.12f, length * 0.5f}, kerb);
        for (float z = 0.f; z < length; z += 30.f) {
            b.Cylinder(0.12f, 6.f, {side * (edge + 0.6f), 0.f, z}, lamp, 5);
            b.Box({1.2f, 0.2f, 0.4f}, {side * (edge - 0.1f), 6.f, z}, glow);
        }
        for (float z = 0.f; z < length;) {
            float w = engine::Random::Range(12.f, 24.f);
            float zc = z + w * 0.5f;
            bool inCrossing = std::fmod(zc, crossEvery) > crossEvery - crossWidth - w * 0.5f;
            if (!inCrossing) {
                float h = engine::Random::Range(10.f, 45.f);
                float depth = engine::Random::Range(12.f, 20.f);
                float g = engine::Random::Range(0.45f, 0.85f);
                Color wall{g, g * engine::Random::Range(0.9f, 1.f), g * engine::Random::Range(0.85f, 1.05f)};
                // The half depth is added so that the front wall stands at edge + 4, right behind
                // the pavement, however deep the building is.
                float x = side * (edge + 4.f + depth * 0.5f);
                b.Box({depth, h, w - 1.f}, {x, h * 0.5f, zc}, wall);
                // The window bands are 0.1 deeper than the wall, so they stand out 0.05 at front
                // and back instead of flickering in the same plane. For h = 10 they lie at 3 and
                // 6.5, as 10 is past the limit of 9.
                for (float wy = 3.f; wy < h - 1.f; wy += 3.5f)
                    b.Box({depth + 0.1f, 1.2f, w - 2.5f}, {x, wy, zc}, {0.2f, 0.28f, 0.38f});
            }
            // Skipped plots advance too; otherwise the loop would stay on the same stretch.
            z += w;
        }
    }
    // Crossroads: a cross street and the volume that marks it.
    for (float z = crossEvery - crossWidth * 0.5f; z < length; z += crossEvery) {
        b.Box({200.f, 0.02f, crossWidth}, {0.f, 0.01f, z}, {0.24f, 0.24f, 0.26f});
        // The stripes lie just before the cross street: for the crossing at 293 they are centred
        // at z = 284 and cover 282.5 to 285.5. Their top, 0.0475, is above that of the lane
        // markings.
        for (float x = -edge + 0.5f; x < edge; x += 1.2f)
            b.Box({0.6f, 0.025f, 3.f}, {x, 0.035f, z - crossWidth * 0.5f - 2.f}, {0.95f, 0.95f, 0.95f});
        // A child of the piece, so the volume moves along whenever the piece is moved.
        engine::GameObject& cross = engine::CreateGameObject("Crossroad", &piece);
        cross.transform().SetLocalPosition({0.f, 1.f, z});
        auto& volume = cross.AddComponent<engine::BoxCollider>();
        volume.isTrigger = true;
        // As wide as the road between its borders and as long as the cross street; centred at y =
        // 1, it fills heights 0 to 2.
        volume.size = {edge * 2.f, 2.f, crossWidth};
        cross.AddComponent<CrossroadDetector>();
    }
}

void Winter(Batch& b, float length, float edge) {
    const Color bank{0.9f, 0.93f, 0.97f}, trunk{0.35f, 0.25f, 0.18f}, pine{0.12f, 0.32f, 0.22f}, snow{0.95f, 0.97f, 1.f};
    for (float side : {-1.f, 1.f}) {
        b.Box({2.f, 0.8f, length}, {side * (edge + 1.4f), 0.4f, length * 0.5f}, bank);
        for (float z = 6.f; z < length; z += engine::Random::Range(10.f, 25.f)) {
            float x = side * (edge + engine::Random::Range(6.f, 40.f));
            float h = engine::Random::Range(4.f, 8.f);
            b.Cylinder(0.3f, 1.5f, {x, 0.f, z}, trunk, 5);
            // The tiers overlap so that the tree has no gaps. For h = 6 the lower one spans 1.2 to
            // 4.2, the middle one 3.9 to 6.3 and the snow cap 6.0 to 7.2, while the trunk ends at
            // 1.5 inside the lowest.
            b.Cylinder(1.8f, h * 0.5f, {x, 1.2f, z}, pine, 6);
            b.Cylinder(1.2f, h * 0.4f, {x, 1.2f + h * 0.45f, z}, pine, 6);
            b.Cylinder(0.5f, h * 0.2f, {x, 1.2f + h * 0.8f, z}, snow, 5);
        }
        for (float z = 0.f; z < length; z += 120.f)
            b.Wedge({70.f, engine::Random::Range(30.f, 60.f), 110.f}, {side * 140.f, 14.f, z + 60.f}, {0.82f, 0.86f, 0.93f},
                    side > 0 ? 90.f : -90.f);
    }
}

engine::GameObject& BuildPiece(engine::Transform& parent, int index, Location location, DifficultyMode layout,
                               const RoadLayouts& road, std::shared_ptr<engine::Material> roadMat,
                               std::shared_ptr<engine::Material> sceneryMat) {
    const float length = RoadBuilder::kPieceLength;
    const float edge = road.terrainRightBorder;
    engine::GameObject& piece = engine::CreateGameObject("RoadPiece " + std::to_string(index), &parent);
    piece.transform().SetLocalPosition({0.f, 0.f, index * length});
    auto& loopObject = piece.AddComponent<MapLoopObject>();
    // Marks the far end of the piece as a child, so it follows every move: piece 1 starts at z =
    // 600 and its end is at 1200.
    engine::GameObject& end = engine::CreateGameObject("end", &piece.transform());
    end.transform().SetLocalPosition({0.f, 0.f, length});
    loopObject.end = &end.transform();

    const Palette palette = PaletteFor(location);
    Batch surface;
    surface.Box({edge * 2.f + 0.6f, 0.1f, length}, {0.f, -0.05f, length * 0.5f}, {0.22f, 0.22f, 0.24f});
    LaneMarkings(surface, layout, road, length);
    for (float side : {-1.f, 1.f}) {
        // The strips meet without gaps: the road ends at edge + 0.3, the shoulder runs from there
        // to edge + 1.5, and the ground starts at that point.
        surface.Box({1.2f, 0.12f, length}, {side * (edge + 0.9f), -0.04f, length * 0.5f}, palette.shoulder);
        surface.Box({300.f, 0.1f, length}, {side * (edge + 151.5f), -0.12f, length * 0.5f}, palette.ground);
    }
    // The ground lies under everything: it takes shadows and casts none.
    AddMesh(piece.transform(), "road", surface.mesh, roadMat).GetComponent<engine::MeshRenderer>()->castShadows = false;

    // Kept apart from the surface because shadow casting is set for a whole renderer, and the
    // scenery keeps its default.
    Batch scenery;
    switch (location) {
    case Location::Highway: Highway(scenery, length, edge); break;
    case Location::Desert: Desert(scenery, length, edge); break;
    case Location::City: City(scenery, length, edge, piece.transform()); break;
    case Location::Winter: Winter(scenery, length, edge); break;
    }
    AddMesh(piece.transform(), "scenery", scenery.mesh, sceneryMat);
    return piece;
}

} // namespace

MapLoop& RoadBuilder::Build(engine::Transform* parent, Location location, DifficultyMode layout, WeatherManager* weather) {
    const RoadLayouts& road = LoadRoadLayouts();
    engine::GameObject& root = engine::CreateGameObject("MapLoop", parent);
    MapLoop& loop = root.AddComponent<MapLoop>();
    loop.terrainLeftBorder = road.terrainLeftBorder;
    loop.terrainRightBorder = road.terrainRightBorder;

    // The two materials are made once and shared by the pieces, so a change to one shows on the
    // whole road.
    auto roadMat = std::make_shared<engine::Material>("Scenery", Color::White());
    auto sceneryMat = std::make_shared<engine::Material>("Scenery", Color::White());
    roadMat->SetVector("_echoRGBA", {1.f, 1.f, 1.f, 1.f});
    sceneryMat->SetVector("_echoRGBA", {1.f, 1.f, 1.f, 1.f});
    // The weather may be null; the road is then built the same way, only without registering its
    // materials.
    if (weather) {
        weather->affectedMaterialsEchoLogin.push_back(roadMat);
        weather->affectedMaterialsEchoLogin.push_back(sceneryMat);
    }
    // The pieces enter the list in order of z, the one at 0 before the one at 600.
    for (int i = 0; i < 2; ++i)
        loop.stands.push_back(
            BuildPiece(root.transform(), i, location, layout, road, roadMat, sceneryMat).GetComponent<MapLoopObject>());
    return loop;
}

} // namespace game
