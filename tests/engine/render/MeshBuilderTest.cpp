/*
 * Checks generated meshes for their counts, winding, normals and bounds, and how meshes are joined
 * and edited. Shapes() lists one example of each builder with its expected numbers, and
 * ExpectFlatOutwardFaces() tests the geometry triangle by triangle. The same check serves a
 * mirrored part, where the winding is easiest to get wrong. The last test covers the mesh's
 * version, its id and its refusal of bad indices.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"

using namespace engine;

namespace {

struct Shape {
    const char* name;
    std::shared_ptr<Mesh> mesh;
    int vertices, triangles;
    bool closed; // normals must point away from the centre
};

std::vector<Shape> Shapes() {
    // Faces do not share corners, as each needs its own normal: a box has 6 * 4 = 24. The cylinder
    // has 4 for each of 8 sides and 9 for each cap, its centre and rim. The wedge has three quads
    // and two triangles, 12 + 6 = 18.
    return {
        {"box", MeshBuilder::Box({2, 1, 3}), 24, 12, true},
        {"cylinder", MeshBuilder::Cylinder(0.5f, 2.f, 8), 4 * 8 + 2 * 9, 32, true},
        {"quad", MeshBuilder::Quad(2, 1), 4, 2, false},
        {"plane", MeshBuilder::Plane(4, 6, 3, 2), 12, 12, false},
        {"rounded panel", MeshBuilder::RoundedPanel(4, 2, 0.5f, 3), 1 + 4 * 4, 16, false},
        {"wedge", MeshBuilder::Wedge({1, 1, 2}), 18, 8, true},
    };
}

// Every triangle winds as a front face seen from where its corners' normals point,
// and flat shading gives each corner exactly the face normal.
void ExpectFlatOutwardFaces(const Mesh& m, const std::string& name, bool closed) {
    const auto& v = m.vertices();
    const auto& n = m.normals();
    const auto& t = m.triangles();
    // These sizes are asserted first because the loop below reads normals by vertex index.
    ASSERT_EQ(n.size(), v.size()) << name;
    ASSERT_EQ(m.colors().size(), v.size()) << name;
    ASSERT_EQ(m.uv().size(), v.size()) << name;
    // The mean corner is strictly inside a convex solid (the box centre lies on the wedge's slope).
    Vector3 centre(0.f);
    for (const auto& p : v) centre += p / static_cast<float>(v.size());
    for (size_t i = 0; i < t.size(); i += 3) {
        // The cross product of two edges points to the side the winding faces. With both vectors
        // of unit length the dot product is a cosine, and 0.999 allows under 3 degrees.
        Vector3 face = glm::normalize(glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]));
        for (int k = 0; k < 3; ++k) {
            const Vector3& normal = n[t[i + k]];
            EXPECT_NEAR(glm::length(normal), 1.f, 1e-4f) << name;
            EXPECT_GT(glm::dot(face, normal), 0.999f) << name << " triangle " << i / 3;
        }
        if (closed) {
            Vector3 middle = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.f;
            // Winding and normal could be reversed together and still agree, so the face must also
            // point away from the centre.
            EXPECT_GT(glm::dot(face, middle - centre), 0.f) << name << " triangle " << i / 3 << " faces inwards";
        }
    }
}

} // namespace

TEST(MeshBuilder, CountsAndFlatOutwardNormals) {
    for (const Shape& s : Shapes()) {
        EXPECT_EQ(s.mesh->vertexCount(), s.vertices) << s.name;
        EXPECT_EQ(s.mesh->triangleCount(), s.triangles) << s.name;
        ExpectFlatOutwardFaces(*s.mesh, s.name, s.closed);
    }
}

TEST(MeshBuilder, QuadFacesACameraLookingAlongPlusZAndPlaneFacesUp) {
    EXPECT_EQ(MeshBuilder::Quad(1, 1)->normals().front(), Vector3(0, 0, -1));
    EXPECT_EQ(MeshBuilder::Plane(1, 1)->normals().front(), Vector3(0, 1, 0));
    // The size is the full extent about the origin, so a width of 2 runs from -1 to 1.
    const Bounds b = MeshBuilder::Box({2, 4, 6})->bounds();
    EXPECT_EQ(b.min(), Vector3(-1, -2, -3));
    EXPECT_EQ(b.max(), Vector3(1, 2, 3));
}

TEST(MeshBuilder, AppendMovesPartsAndKeepsMirroredPartsFacingOut) {
    Mesh car;
    MeshBuilder::Append(car, *MeshBuilder::Box({1, 1, 1}), glm::translate(Matrix4(1.f), Vector3(0, 5, 0)));
    // Scaling by -1 on one axis reverses the winding, so Append() has to make up for it.
    MeshBuilder::Append(car, *MeshBuilder::Box({1, 1, 1}), glm::scale(Matrix4(1.f), Vector3(-1, 1, 1)));
    EXPECT_EQ(car.vertexCount(), 48);
    EXPECT_EQ(car.triangleCount(), 24);
    EXPECT_NEAR(car.bounds().max().y, 5.5f, 1e-5f);
    // Check each box on its own: the faces of the mirrored one still point out.
    Mesh mirrored;
    MeshBuilder::Append(mirrored, *MeshBuilder::Box({1, 1, 1}), glm::scale(Matrix4(1.f), Vector3(-1, 1, 1)));
    ExpectFlatOutwardFaces(mirrored, "mirrored box", true);
}

TEST(Mesh, ChangesBumpTheVersionAndBadTrianglesAreDropped) {
    std::vector<std::string> warnings;
    // The sink is global and this one writes to a local vector, so the previous sink is put back
    // before the test ends.
    auto previous = Debug::SetSink([&](LogType type, std::string_view m) {
        if (type == LogType::Warning) warnings.emplace_back(m);
    });
    auto mesh = MeshBuilder::Quad(1, 1);
    uint64_t before = mesh->version();
    // 0, 1, 2 is valid; 0, 2, 9 names a vertex beyond the quad's four; the last 1 is no whole
    // triangle. Both faults together give one warning.
    mesh->SetTriangles({0, 1, 2, 0, 2, 9, 1});
    Debug::SetSink(previous);
    EXPECT_GT(mesh->version(), before);
    EXPECT_EQ(mesh->triangles(), (std::vector<uint32_t>{0, 1, 2}));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(MeshBuilder::Quad(1, 1)->id(), mesh->id());
}
