#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/physics/Bounds.h"

namespace engine {

// Triangle geometry. Front faces wind clockwise seen from outside (left-handed
// world), i.e. cross(b - a, c - a) points along the outward normal.
// Every change bumps `version`, so a backend re-uploads only what changed.
class Mesh {
public:
    Mesh();
    explicit Mesh(std::string meshName) : Mesh() { name = std::move(meshName); }

    std::string name;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<uint32_t>& triangles() const { return triangles_; }

    void SetVertices(std::vector<Vector3> v);
    void SetNormals(std::vector<Vector3> n);
    void SetColors(std::vector<Color> c);
    void SetUVs(std::vector<Vector2> uv);
    // Indices into the vertices, three per triangle; out-of-range triangles are dropped with a warning.
    void SetTriangles(std::vector<uint32_t> indices);
    void Clear();

    // One normal per vertex from the faces that use it (area weighted).
    void RecalculateNormals();
    void RecalculateBounds();
    // Paints every vertex one colour.
    void SetColor(const Color& c);

    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    int triangleCount() const { return static_cast<int>(triangles_.size() / 3); }
    // Local-space box around the vertices.
    const Bounds& bounds() const { return bounds_; }

    uint64_t id() const { return id_; }
    uint64_t version() const { return version_; }

private:
    void Touch() { ++version_; }

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Color> colors_;
    std::vector<Vector2> uv_;
    std::vector<uint32_t> triangles_;
    Bounds bounds_;
    uint64_t id_;
    uint64_t version_ = 1;
};

} // namespace engine
