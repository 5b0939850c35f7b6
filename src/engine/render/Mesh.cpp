/*
 * Replaces a mesh's arrays whole, bumping the version at each change. New positions also refresh
 * the bounds. Indices are checked against the vertices held at that moment, so vertices must go in
 * before triangles, and RecalculateNormals needs both in place.
 */
#include "engine/render/Mesh.h"

#include "engine/Log.h"
#include "engine/render/RenderIds.h"

namespace engine {

Mesh::Mesh() : id_(NextRenderResourceId()) {}

void Mesh::SetVertices(std::vector<Vector3> v) {
    vertices_ = std::move(v);
    RecalculateBounds();
    Touch();
}

void Mesh::SetNormals(std::vector<Vector3> n) {
    normals_ = std::move(n);
    Touch();
}

void Mesh::SetColors(std::vector<Color> c) {
    colors_ = std::move(c);
    Touch();
}

void Mesh::SetUVs(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    Touch();
}

void Mesh::SetTriangles(std::vector<uint32_t> indices) {
    // Rounds down to whole triangles: 8 indices give 8 - 8 % 3 = 6, leaving 2 trailing ones for
    // the warning.
    size_t whole = indices.size() - indices.size() % 3;
    std::vector<uint32_t> kept;
    kept.reserve(whole);
    size_t dropped = 0;
    for (size_t i = 0; i < whole; i += 3) {
        uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= vertices_.size() || b >= vertices_.size() || c >= vertices_.size()) {
            ++dropped;
            continue;
        }
        kept.insert(kept.end(), {a, b, c});
    }
    if (dropped || whole != indices.size())
        Debug::LogWarning(Debug::Format("Mesh '", name, "': dropped ", dropped, " triangles with indices out of range and ",
                                        indices.size() - whole, " trailing indices"));
    triangles_ = std::move(kept);
    Touch();
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    colors_.clear();
    uv_.clear();
    triangles_.clear();
    bounds_ = {};
    Touch();
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> n(vertices_.size(), Vector3(0.f));
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        uint32_t a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // The cross product's length is twice the triangle's area, so summing it unnormalised lets
        // larger faces weigh more.
        Vector3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        n[a] += face;
        n[b] += face;
        n[c] += face;
    }
    for (auto& v : n) {
        float len = glm::length(v);
        // A vertex in no triangle, or whose faces cancel out, has no direction to normalise and
        // gets straight up.
        v = len > 1e-12f ? v / len : Vector3(0, 1, 0);
    }
    SetNormals(std::move(n));
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    Vector3 lo = vertices_.front(), hi = vertices_.front();
    for (const auto& v : vertices_) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_.center = (lo + hi) * 0.5f;
    bounds_.extents = (hi - lo) * 0.5f;
}

// Sized by the vertices held now, so it belongs after SetVertices.
void Mesh::SetColor(const Color& c) { SetColors(std::vector<Color>(vertices_.size(), c)); }

} // namespace engine
