#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshWriter.h"

namespace {

using engine::Color;
using engine::Vector3;

// Every triangle must be a front face seen from outside: its winding agrees with
// the normal, and the normal points away from the middle of the (convex) part.
void ExpectFacingOut(const engine::Mesh& mesh, const Vector3& middle, const char* what) {
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    const auto& t = mesh.triangles();
    ASSERT_FALSE(t.empty()) << what;
    for (size_t i = 0; i < t.size(); i += 3) {
        const Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
        const Vector3 turn = glm::cross(b - a, c - a);
        EXPECT_GT(glm::dot(turn, n[t[i]]), 0.f) << what << " triangle " << i / 3 << " is wound backwards";
        EXPECT_GT(glm::dot((a + b + c) / 3.f - middle, n[t[i]]), 0.f) << what << " triangle " << i / 3 << " faces in";
    }
}

TEST(MeshWriter, SolidsFaceOutwardAlsoThroughAMirroringPlacement) {
    const Vector3 at{1.f, 2.f, 3.f};
    const engine::Matrix4 placements[] = {
        engine::Matrix4(1.f), glm::translate(engine::Matrix4(1.f), at) * glm::mat4_cast(engine::Quat::Euler(20.f, 35.f, -10.f)),
        glm::scale(glm::translate(engine::Matrix4(1.f), at), Vector3(-1.f, 1.f, 1.f)), // the other side of a car
    };
    for (const auto& m : placements) {
        const Vector3 middle = Vector3(m * engine::Vector4(0.f, 0.f, 0.f, 1.f));
        engine::MeshWriter w;
        w.SetTransform(m);
        w.Box({0.f, 0.f, 0.f}, {1.f, 2.f, 3.f}, Color::White());
        ExpectFacingOut(*w.Build("box"), middle, "box");
        w.SetTransform(m);
        // A car's cabin: a trapezoid outline narrowing with height.
        w.Prism({{-1.f, -0.5f}, {1.f, -0.5f}, {0.5f, 0.5f}, {-0.6f, 0.5f}}, 0.8f, Color::White(), 0.2f);
        ExpectFacingOut(*w.Build("prism"), middle, "prism");
        w.SetTransform(m);
        w.CylinderX({0.f, 0.f, 0.f}, 0.5f, 0.3f, 10, Color::White());
        ExpectFacingOut(*w.Build("cylinder"), middle, "cylinder");
    }
}

TEST(MeshWriter, APanelIsCutIntoItsCellsWithTheirColours) {
    engine::MeshWriter w;
    const Color glass{0.1f, 0.1f, 0.2f, 1.f}, paint{0.9f, 0.1f, 0.1f, 1.f};
    // A side with one window in the middle of three columns and three rows.
    w.Panel({0.f, 0.f, 0.f}, {0.f, 0.f, 3.f}, {0.f, 1.f, 3.f}, {0.f, 1.f, 0.f}, {0.2f, 0.8f}, {0.1f, 0.9f}, {1.f, 0.f, 0.f},
            [&](int i, int j) { return i == 1 && j == 1 ? glass : paint; });
    auto mesh = w.Build("side");
    // The frame above and below the window is one quad a row: 1 + 3 + 1 quads.
    ASSERT_EQ(mesh->triangleCount(), 10);
    int glassVertices = 0;
    for (const Color& c : mesh->colors()) glassVertices += c == glass;
    EXPECT_EQ(glassVertices, 4);
    // The window's corners sit where the cuts say.
    for (size_t k = 0; k < mesh->colors().size(); ++k) {
        if (mesh->colors()[k] != glass) continue;
        const Vector3 p = mesh->vertices()[k];
        EXPECT_TRUE(std::fabs(p.z - 0.6f) < 1e-5f || std::fabs(p.z - 2.4f) < 1e-5f) << p.z;
        EXPECT_TRUE(std::fabs(p.y - 0.1f) < 1e-5f || std::fabs(p.y - 0.9f) < 1e-5f) << p.y;
    }
    ExpectFacingOut(*mesh, {-1.f, 0.5f, 1.5f}, "panel");
}

} // namespace
