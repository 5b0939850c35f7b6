/*
 * Generates simple shapes by collecting vertices and indices in a local FaceList, which then moves
 * them into a new Mesh. The shape functions only have to give corner positions and an outward
 * normal, since winding is settled triangle by triangle as the indices are added. Append works
 * differently: it copies the target's arrays out, adds the transformed part to them and sets them
 * all back.
 */
#include "engine/render/MeshBuilder.h"

#include <vector>

namespace engine::MeshBuilder {

namespace {

// Collects flat-shaded faces; each face is wound so that it is a front face
// seen from the side its normal points to, whatever order the corners came in.
struct FaceList {
    // The three vertex arrays grow together in Vertex, so one index addresses the same vertex in
    // each.
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uvs;
    std::vector<uint32_t> indices;

    uint32_t Vertex(const Vector3& p, const Vector3& n, const Vector2& uv) {
        positions.push_back(p);
        normals.push_back(n);
        uvs.push_back(uv);
        return static_cast<uint32_t>(positions.size() - 1);
    }

    // Takes indices that Vertex has already returned, as it reads their positions. If the corners'
    // cross product points against `outward`, swapping two of them reverses the winding.
    void Triangle(uint32_t a, uint32_t b, uint32_t c, const Vector3& outward) {
        Vector3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        if (glm::dot(face, outward) < 0.f) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    }

    // Corners in order around the quad (either direction).
    void Quad(const Vector3 (&p)[4], const Vector3& n, const Vector2 (&uv)[4]) {
        uint32_t i0 = Vertex(p[0], n, uv[0]), i1 = Vertex(p[1], n, uv[1]);
        uint32_t i2 = Vertex(p[2], n, uv[2]), i3 = Vertex(p[3], n, uv[3]);
        // Splits the quad along the diagonal from corner 0 to corner 2, which is why the corners
        // must go round the edge and not zigzag across it.
        Triangle(i0, i1, i2, n);
        Triangle(i0, i2, i3, n);
    }

    // Moves the arrays out, so a FaceList builds one mesh.
    std::shared_ptr<Mesh> Build(const char* name, const Color& color) {
        auto mesh = std::make_shared<Mesh>(name);
        // Read before the move below empties `positions`; the colour array needs the same length.
        size_t count = positions.size();
        mesh->SetVertices(std::move(positions));
        mesh->SetNormals(std::move(normals));
        mesh->SetUVs(std::move(uvs));
        mesh->SetColors(std::vector<Color>(count, color));
        // Triangles go in after the vertices because SetTriangles drops any index beyond the
        // vertices the mesh already has.
        mesh->SetTriangles(std::move(indices));
        return mesh;
    }
};

constexpr Vector2 kQuadUV[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// The sign follows the order of the points, so the caller must check which way the result faces.
// Points on one line have no normal and give straight up.
Vector3 FaceNormal(const Vector3& a, const Vector3& b, const Vector3& c) {
    Vector3 n = glm::cross(b - a, c - a);
    float len = glm::length(n);
    return len > 1e-12f ? n / len : Vector3(0, 1, 0);
}

} // namespace

std::shared_ptr<Mesh> Box(const Vector3& size, const Color& color) {
    FaceList f;
    Vector3 h = size * 0.5f;
    const Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        // The two axes that span the face, found by wrapping round: for axis 1 (y), u is z and v
        // is x.
        Vector3 u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
        for (float side : {1.f, -1.f}) {
            Vector3 n = axes[axis] * side;
            // Multiplying by h component by component picks the half size along each axis. For
            // size (2, 4, 6), axis 1 and side -1, c is (0, -2, 0), du is (0, 0, 3) and dv is (1,
            // 0, 0).
            Vector3 c = n * h, du = u * h, dv = v * h;
            const Vector3 corners[4] = {c - du - dv, c + du - dv, c + du + dv, c - du + dv};
            f.Quad(corners, n, kQuadUV);
        }
    }
    return f.Build("Box", color);
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments, const Color& color) {
    // Fewer than three sides would enclose no volume.
    segments = std::max(3, segments);
    FaceList f;
    float hy = height * 0.5f;
    auto ring = [&](int i, float y) {
        // The remainder makes ring(segments) the very same point as ring(0), so the last side
        // closes on the first without a rounding gap.
        float a = 2.f * Mathf::PI * static_cast<float>(i % segments) / static_cast<float>(segments);
        return Vector3(std::cos(a) * radius, y, std::sin(a) * radius);
    };
    for (int i = 0; i < segments; ++i) {
        const Vector3 corners[4] = {ring(i, -hy), ring(i + 1, -hy), ring(i + 1, hy), ring(i, hy)};
        // The middle of the bottom edge, seen from the axis, lies in the direction the flat side
        // faces, so all four corners can share that normal.
        Vector3 mid = (corners[0] + corners[1]) * 0.5f;
        Vector3 n = glm::normalize(Vector3(mid.x, 0.f, mid.z));
        // With 4 segments the last side runs from u = 0.75 to 1 while the first starts at 0. This
        // works because sides share no vertices, so the seam can hold both values.
        float u0 = static_cast<float>(i) / segments, u1 = static_cast<float>(i + 1) / segments;
        const Vector2 uv[4] = {{u0, 0}, {u1, 0}, {u1, 1}, {u0, 1}};
        f.Quad(corners, n, uv);
    }
    for (float side : {1.f, -1.f}) {
        Vector3 n{0.f, side, 0.f};
        uint32_t centre = f.Vertex({0.f, hy * side, 0.f}, n, {0.5f, 0.5f});
        uint32_t first = static_cast<uint32_t>(f.positions.size());
        for (int i = 0; i < segments; ++i) {
            Vector3 p = ring(i, hy * side);
            // Maps the cap onto a circle inside the texture: x = -radius gives 0, the axis 0.5 and
            // x = +radius gives 1.
            f.Vertex(p, n, {0.5f + p.x / (2.f * radius), 0.5f + p.z / (2.f * radius)});
        }
        // The remainder joins the last rim vertex back to the first to complete the fan.
        for (int i = 0; i < segments; ++i) f.Triangle(centre, first + i, first + (i + 1) % segments, n);
    }
    return f.Build("Cylinder", color);
}

std::shared_ptr<Mesh> Quad(float width, float height, const Color& color) {
    FaceList f;
    float hx = width * 0.5f, hy = height * 0.5f;
    const Vector3 corners[4] = {{-hx, -hy, 0}, {hx, -hy, 0}, {hx, hy, 0}, {-hx, hy, 0}};
    f.Quad(corners, {0, 0, -1}, kQuadUV);
    return f.Build("Quad", color);
}

std::shared_ptr<Mesh> Plane(float width, float depth, int xSegments, int zSegments, const Color& color) {
    xSegments = std::max(1, xSegments);
    zSegments = std::max(1, zSegments);
    FaceList f;
    const Vector3 up{0, 1, 0};
    for (int z = 0; z <= zSegments; ++z)
        for (int x = 0; x <= xSegments; ++x) {
            float u = static_cast<float>(x) / xSegments, v = static_cast<float>(z) / zSegments;
            // Neighbouring cells share these vertices, which keeps the shading flat because every
            // normal is the same.
            f.Vertex({(u - 0.5f) * width, 0.f, (v - 0.5f) * depth}, up, {u, v});
        }
    // Vertices are stored row by row with xSegments + 1 in each. With xSegments = 2, at(1, 1) is 1
    // * 3 + 1 = 4. This must match the loop order above.
    auto at = [&](int x, int z) { return static_cast<uint32_t>(z * (xSegments + 1) + x); };
    for (int z = 0; z < zSegments; ++z)
        for (int x = 0; x < xSegments; ++x) {
            f.Triangle(at(x, z), at(x + 1, z), at(x + 1, z + 1), up);
            f.Triangle(at(x, z), at(x + 1, z + 1), at(x, z + 1), up);
        }
    return f.Build("Plane", color);
}

std::shared_ptr<Mesh> RoundedPanel(float width, float height, float radius, int cornerSegments, const Color& color) {
    cornerSegments = std::max(1, cornerSegments);
    // Half the shorter side is the largest radius at which the corner arcs don't overlap: a 4 by 2
    // panel asked for radius 3 gets 1.
    radius = Mathf::Clamp(radius, 0.f, std::min(width, height) * 0.5f);
    FaceList f;
    const Vector3 n{0, 0, -1};
    float hx = width * 0.5f, hy = height * 0.5f;
    auto uvOf = [&](const Vector3& p) { return Vector2(p.x / width + 0.5f, p.y / height + 0.5f); };
    uint32_t centre = f.Vertex({0, 0, 0}, n, {0.5f, 0.5f});
    // Listed anticlockwise from the top right, matching the quarter turn that each corner index
    // covers in the angle below.
    const Vector2 cornerCentres[4] = {
        {hx - radius, hy - radius}, {-hx + radius, hy - radius}, {-hx + radius, -hy + radius}, {hx - radius, -hy + radius}};
    uint32_t first = static_cast<uint32_t>(f.positions.size());
    for (int corner = 0; corner < 4; ++corner)
        for (int s = 0; s <= cornerSegments; ++s) {
            // Each corner sweeps 90 degrees from its index: corner 1, halfway through its
            // segments, is at (1 + 0.5) * 90 = 135 degrees. Both ends of each arc are included,
            // and the straight edges are the gaps between one arc's end and the next one's start.
            float a = (corner + static_cast<float>(s) / cornerSegments) * 0.5f * Mathf::PI;
            Vector3 p{cornerCentres[corner].x + std::cos(a) * radius, cornerCentres[corner].y + std::sin(a) * radius, 0};
            f.Vertex(p, n, uvOf(p));
        }
    // Comes to 4 * (cornerSegments + 1), so 16 for three segments per corner.
    uint32_t ringCount = static_cast<uint32_t>(f.positions.size()) - first;
    for (uint32_t i = 0; i < ringCount; ++i) f.Triangle(centre, first + i, first + (i + 1) % ringCount, n);
    return f.Build("RoundedPanel", color);
}

std::shared_ptr<Mesh> Wedge(const Vector3& size, const Color& color) {
    FaceList f;
    Vector3 h = size * 0.5f;
    // Bottom rectangle at y = -h.y; the back edge rises to y = +h.y at z = -h.z.
    Vector3 bl{-h.x, -h.y, -h.z}, br{h.x, -h.y, -h.z}, fl{-h.x, -h.y, h.z}, fr{h.x, -h.y, h.z};
    Vector3 tl{-h.x, h.y, -h.z}, tr{h.x, h.y, -h.z};
    {
        const Vector3 q[4] = {bl, br, fr, fl};
        f.Quad(q, {0, -1, 0}, kQuadUV);
    }
    {
        const Vector3 q[4] = {bl, br, tr, tl};
        f.Quad(q, {0, 0, -1}, kQuadUV);
    }
    {
        const Vector3 q[4] = {tl, tr, fr, fl};
        // For size (2, 2, 2) the cross product is (0, 4, 4), giving a normal halfway between up
        // and +z. The check below turns it upward if a negative size reverses it.
        Vector3 n = FaceNormal(tl, fl, tr);
        if (n.y < 0.f) n = -n;
        f.Quad(q, n, kQuadUV);
    }
    for (float side : {-1.f, 1.f}) {
        Vector3 n{side, 0, 0};
        // Picks the bottom back, bottom front and top back corners of the left or right end.
        Vector3 a = side < 0 ? bl : br, b = side < 0 ? fl : fr, c = side < 0 ? tl : tr;
        uint32_t ia = f.Vertex(a, n, {0, 0}), ib = f.Vertex(b, n, {1, 0}), ic = f.Vertex(c, n, {0, 1});
        f.Triangle(ia, ib, ic, n);
    }
    return f.Build("Wedge", color);
}

void Append(Mesh& into, const Mesh& part, const Matrix4& transform) {
    // The inverse transpose keeps normals perpendicular to their faces when the transform scales
    // the axes unequally.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    // Working on copies leaves `into` untouched until the end, so `part` may even be the same
    // mesh. Each call copies everything gathered so far.
    auto vertices = into.vertices();
    auto normals = into.normals();
    auto colors = into.colors();
    auto uvs = into.uv();
    auto indices = into.triangles();
    size_t base = vertices.size();
    // Brings the optional arrays to exactly one entry per existing vertex; otherwise the part's
    // entries would line up with the wrong vertices.
    normals.resize(base, Vector3(0, 1, 0));
    colors.resize(base, Color::White());
    uvs.resize(base, Vector2(0.f));
    for (int i = 0; i < part.vertexCount(); ++i) {
        size_t k = static_cast<size_t>(i);
        vertices.push_back(Vector3(transform * Vector4(part.vertices()[k], 1.f)));
        Vector3 n = k < part.normals().size() ? normalMatrix * part.normals()[k] : Vector3(0, 1, 0);
        // A zero normal is kept as it is, since normalising it would divide by zero.
        normals.push_back(glm::length(n) > 1e-12f ? glm::normalize(n) : n);
        colors.push_back(k < part.colors().size() ? part.colors()[k] : Color::White());
        uvs.push_back(k < part.uv().size() ? part.uv()[k] : Vector2(0.f));
    }
    // A mirroring transform turns faces inside out; swap two corners to keep them facing out.
    bool mirrored = glm::determinant(glm::mat3(transform)) < 0.f;
    const auto& tri = part.triangles();
    for (size_t i = 0; i + 2 < tri.size(); i += 3) {
        // The part's indices count from its own first vertex. With 24 vertices already in `into`,
        // its index 5 becomes 29.
        uint32_t a = tri[i] + static_cast<uint32_t>(base), b = tri[i + 1] + static_cast<uint32_t>(base),
                 c = tri[i + 2] + static_cast<uint32_t>(base);
        if (mirrored) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    }
    // Vertices first again, so that the shifted indices are in range when SetTriangles checks
    // them.
    into.SetVertices(std::move(vertices));
    into.SetNormals(std::move(normals));
    into.SetColors(std::move(colors));
    into.SetUVs(std::move(uvs));
    into.SetTriangles(std::move(indices));
}

} // namespace engine::MeshBuilder
