/*
 * Builds up one mesh from polygons, with nearly all the work done in Face: it transforms the
 * corners, finds the normal, lays out texture coordinates and adds a triangle fan. Box, Prism and
 * CylinderX describe their faces in local space and go through Solid, which works out the outward
 * directions; the flat shapes call Face or Quad with a fixed direction. Build hands the collected
 * arrays to a Mesh and leaves the writer ready for the next one.
 */
#include "engine/render/MeshWriter.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {
// The plain average of the points; an empty list gives zero and avoids dividing by zero.
Vector3 Centroid(const std::vector<Vector3>& points) {
    Vector3 sum(0.f);
    for (const Vector3& p : points) sum += p;
    return points.empty() ? sum : sum / static_cast<float>(points.size());
}
} // namespace

void MeshWriter::Face(const std::vector<Vector3>& corners, const Color& color, const Vector3& outward) {
    if (corners.size() < 3) return;
    std::vector<Vector3> p;
    p.reserve(corners.size());
    for (const Vector3& c : corners) p.push_back(Vector3(transform_ * Vector4(c, 1.f)));
    // Directions need the inverse transpose to stay perpendicular under unequal scaling. Only the
    // sign of its dot product with the normal is used, so `outward` needn't have unit length.
    const Vector3 out = glm::mat3(glm::transpose(glm::inverse(transform_))) * outward;
    // Newell's normal: robust for any planar polygon, whichever way round it is given.
    Vector3 n(0.f);
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector3& a = p[i];
        const Vector3& b = p[(i + 1) % p.size()];
        // Each edge adds its share, and the sum is a vector twice the polygon's area in length, so
        // a near-zero length means a face with no area.
        n += Vector3((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
    }
    const float len = glm::length(n);
    if (len < 1e-12f) return; // degenerate: nothing to see
    n /= len;
    if (glm::dot(n, out) < 0.f) n = -n;

    // Texture coordinates across the face: u along the first edge, v across it.
    const Vector3 uAxis = glm::normalize(p[1] - p[0]);
    // Both inputs are unit length and at right angles, so this lies in the face with unit length
    // too.
    const Vector3 vAxis = glm::cross(n, uAxis);
    float uMin = 1e30f, uMax = -1e30f, vMin = 1e30f, vMax = -1e30f;
    for (const Vector3& q : p) {
        const float u = glm::dot(q - p[0], uAxis), v = glm::dot(q - p[0], vAxis);
        uMin = std::min(uMin, u), uMax = std::max(uMax, u), vMin = std::min(vMin, v), vMax = std::max(vMax, v);
    }
    // The lower limit keeps the divisions below from dividing by zero.
    const float uSpan = std::max(uMax - uMin, 1e-6f), vSpan = std::max(vMax - vMin, 1e-6f);

    // Taken before the corners are added, so it is the index of this face's first vertex.
    const uint32_t base = static_cast<uint32_t>(positions_.size());
    for (const Vector3& q : p) {
        positions_.push_back(q);
        normals_.push_back(n);
        colors_.push_back(color);
        // Subtracting the minimum matters because v can run backwards: if the corners span -1 to 0
        // along vAxis, the first corner, at 0, gets (0 + 1) / 1 = 1.
        uvs_.emplace_back((glm::dot(q - p[0], uAxis) - uMin) / uSpan, (glm::dot(q - p[0], vAxis) - vMin) / vSpan);
    }
    // Front faces satisfy cross(b - a, c - a) along the outward normal.
    const Vector3 turn = glm::cross(p[1] - p[0], p[2] - p[0]);
    // One test settles the whole fan, since a convex polygon turns the same way at each corner.
    const bool flip = glm::dot(turn, n) < 0.f;
    // Fans out from the first corner: five corners give the triangles 0-1-2, 0-2-3 and 0-3-4.
    for (uint32_t i = 1; i + 1 < p.size(); ++i) {
        uint32_t b = base + i, c = base + i + 1;
        if (flip) std::swap(b, c);
        indices_.insert(indices_.end(), {base, b, c});
    }
}

// Faces of a convex solid, each turned away from the solid's middle.
void MeshWriter::Solid(const std::vector<std::vector<Vector3>>& faces, const Color& color) {
    std::vector<Vector3> all;
    for (const auto& f : faces) all.insert(all.end(), f.begin(), f.end());
    // The average of a convex solid's corners lies inside it, so the step from there to a face's
    // own centre points outward. A hollow or notched shape would break this.
    const Vector3 middle = Centroid(all);
    for (const auto& f : faces) Face(f, color, Centroid(f) - middle);
}

void MeshWriter::Box(const Vector3& c, const Vector3& size, const Color& color) {
    const Vector3 h = size * 0.5f;
    // Takes -1 or 1 per axis to name a corner of the box.
    auto at = [&](float x, float y, float z) { return c + Vector3(x * h.x, y * h.y, z * h.z); };
    Solid({{at(-1, -1, -1), at(1, -1, -1), at(1, 1, -1), at(-1, 1, -1)},
           {at(-1, -1, 1), at(1, -1, 1), at(1, 1, 1), at(-1, 1, 1)},
           {at(-1, -1, -1), at(-1, 1, -1), at(-1, 1, 1), at(-1, -1, 1)},
           {at(1, -1, -1), at(1, 1, -1), at(1, 1, 1), at(1, -1, 1)},
           {at(-1, -1, -1), at(1, -1, -1), at(1, -1, 1), at(-1, -1, 1)},
           {at(-1, 1, -1), at(1, 1, -1), at(1, 1, 1), at(-1, 1, 1)}},
          color);
}

void MeshWriter::Prism(const std::vector<Vector2>& outlineZY, float halfWidth, const Color& color, float taper) {
    if (outlineZY.size() < 3) return;
    float lowest = outlineZY[0].y;
    for (const Vector2& p : outlineZY) lowest = std::min(lowest, p.y);
    // With halfWidth 1, taper 0.5 and the lowest point at 0, height 1 gives 0.5. The limit at zero
    // stops the two sides from crossing higher up.
    auto half = [&](const Vector2& p) { return std::max(0.f, halfWidth - taper * (p.y - lowest)); };
    // The outline's first coordinate is z and its second is height, hence p.x landing in the z
    // place.
    auto side = [&](const Vector2& p, float s) { return Vector3(s * half(p), p.y, p.x); };
    std::vector<std::vector<Vector3>> faces;
    std::vector<Vector3> left, right;
    for (const Vector2& p : outlineZY) {
        left.push_back(side(p, -1.f));
        right.push_back(side(p, 1.f));
    }
    faces.push_back(left);
    faces.push_back(right);
    for (size_t i = 0; i < outlineZY.size(); ++i) {
        const Vector2& a = outlineZY[i];
        const Vector2& b = outlineZY[(i + 1) % outlineZY.size()];
        // Joins the left and right outlines along one edge; the remainder closes the loop from the
        // last point to the first.
        faces.push_back({side(a, -1.f), side(b, -1.f), side(b, 1.f), side(a, 1.f)});
    }
    Solid(faces, color);
}

void MeshWriter::CylinderX(const Vector3& c, float radius, float length, int segments, const Color& color) {
    segments = std::max(3, segments);
    std::vector<std::vector<Vector3>> faces;
    std::vector<Vector3> capA, capB;
    const float hx = length * 0.5f;
    auto ring = [&](int i, float x) {
        // Wrapping the index makes the last side end on exactly the point where the first began.
        const float a = 2.f * Mathf::PI * static_cast<float>(i % segments) / static_cast<float>(segments);
        return c + Vector3(x, std::cos(a) * radius, std::sin(a) * radius);
    };
    for (int i = 0; i < segments; ++i) {
        faces.push_back({ring(i, -hx), ring(i + 1, -hx), ring(i + 1, hx), ring(i, hx)});
        capA.push_back(ring(i, -hx));
        capB.push_back(ring(i, hx));
    }
    faces.push_back(capA);
    faces.push_back(capB);
    Solid(faces, color);
}

void MeshWriter::CylinderZ(const Vector3& c, float radius, float length, int segments, const Color& color) {
    const Matrix4 saved = transform_;
    // A cylinder along x turned a quarter about y lies along z.
    transform_ = saved * glm::translate(Matrix4(1.f), c) * glm::mat4_cast(Quat::Euler(0.f, 90.f, 0.f));
    CylinderX(Vector3(0.f), radius, length, segments, color);
    // Puts the caller's transform back, so later parts aren't turned as well.
    transform_ = saved;
}

void MeshWriter::Disc(const Vector3& c, float radius, int segments, const Color& color) {
    segments = std::max(3, segments);
    std::vector<Vector3> rim;
    for (int i = 0; i < segments; ++i) {
        const float a = 2.f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
        rim.push_back(c + Vector3(std::cos(a) * radius, std::sin(a) * radius, 0.f));
    }
    // The rim is one polygon with no centre vertex, so 12 segments make 10 triangles.
    Face(rim, color, {0.f, 0.f, -1.f});
}

void MeshWriter::Ring(const Vector3& c, float innerRadius, float outerRadius, int segments, const Color& color, float fromDegrees,
                      float toDegrees) {
    // One segment is enough here, as an arc needn't close.
    segments = std::max(1, segments);
    for (int i = 0; i < segments; ++i) {
        // For 0 to 360 degrees in 4 segments, segment 1 runs from 90 to 180.
        const float a0 = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / segments) * Mathf::Deg2Rad;
        const float a1 = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i + 1) / segments) * Mathf::Deg2Rad;
        auto at = [&](float a, float r) { return c + Vector3(std::cos(a) * r, std::sin(a) * r, 0.f); };
        Quad(at(a0, innerRadius), at(a1, innerRadius), at(a1, outerRadius), at(a0, outerRadius), color, {0.f, 0.f, -1.f});
    }
}

// Sets the vertices before the triangles, whose indices are checked against them. The current
// transform is kept, so the next mesh starts with it unless SetTransform is called.
std::shared_ptr<Mesh> MeshWriter::Build(std::string name) {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->SetVertices(std::move(positions_));
    mesh->SetNormals(std::move(normals_));
    mesh->SetColors(std::move(colors_));
    mesh->SetUVs(std::move(uvs_));
    mesh->SetTriangles(std::move(indices_));
    // A moved-from vector has unspecified contents, so each is reset explicitly to start empty.
    positions_ = {};
    normals_ = {};
    colors_ = {};
    uvs_ = {};
    indices_ = {};
    return mesh;
}

} // namespace engine
