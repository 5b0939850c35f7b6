#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

// Writes one flat-shaded, vertex-coloured mesh from many parts, so a model
// made of dozens of panels draws in a single call. Every face gets its own
// vertices with the face's normal and is wound to face the way `outward`
// points, whatever order its corners come in. Parts are written through the
// current transform (a part's placement in the model). Texture coordinates run
// 0..1 across each face, along its first edge and across it.
class MeshWriter {
public:
    void SetTransform(const Matrix4& m) { transform_ = m; }
    const Matrix4& transform() const { return transform_; }

    // A flat convex polygon, corners in order around it (either direction).
    void Face(const std::vector<Vector3>& corners, const Color& color, const Vector3& outward);
    void Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Color& color,
              const Vector3& outward) {
        Face({a, b, c, d}, color, outward);
    }
    // A flat quad (corners a, b, c, d in order around it) cut into a grid at
    // the fractions `uCuts` (from the a-d edge toward b-c) and `vCuts` (from the
    // a-b edge toward d-c), each cell painted by `cellColor(column, row)`:
    // windows in a side, lamps in a front, with no face lying on another.
    template <class CellColor>
    void Panel(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const std::vector<float>& uCuts,
               const std::vector<float>& vCuts, const Vector3& outward, CellColor cellColor) {
        std::vector<float> us{0.f}, vs{0.f};
        us.insert(us.end(), uCuts.begin(), uCuts.end());
        vs.insert(vs.end(), vCuts.begin(), vCuts.end());
        us.push_back(1.f);
        vs.push_back(1.f);
        auto at = [&](float u, float v) { return (a + (b - a) * u) + ((d + (c - d) * u) - (a + (b - a) * u)) * v; };
        // Neighbouring cells of one colour in a row are one quad.
        for (size_t j = 0; j + 1 < vs.size(); ++j)
            for (size_t i = 0; i + 1 < us.size();) {
                const Color colour = cellColor(static_cast<int>(i), static_cast<int>(j));
                size_t end = i + 1;
                while (end + 1 < us.size() && cellColor(static_cast<int>(end), static_cast<int>(j)) == colour) ++end;
                Quad(at(us[i], vs[j]), at(us[end], vs[j]), at(us[end], vs[j + 1]), at(us[i], vs[j + 1]), colour, outward);
                i = end;
            }
    }

    void Box(const Vector3& centre, const Vector3& size, const Color& color);
    // A solid from a convex outline in the zy plane (in order around it),
    // reaching from x = -halfWidth to +halfWidth. `taper` narrows it with height:
    // at height y the half width is halfWidth - taper * (y - the outline's lowest y).
    void Prism(const std::vector<Vector2>& outlineZY, float halfWidth, const Color& color, float taper = 0.f);
    // A closed cylinder along the x axis, centred on `centre`.
    void CylinderX(const Vector3& centre, float radius, float length, int segments, const Color& color);
    // A closed cylinder along the z axis.
    void CylinderZ(const Vector3& centre, float radius, float length, int segments, const Color& color);
    // A flat disc or ring facing -z (towards a viewer looking along +z), at z = `centre.z`.
    void Disc(const Vector3& centre, float radius, int segments, const Color& color);
    void Ring(const Vector3& centre, float innerRadius, float outerRadius, int segments, const Color& color,
              float fromDegrees = 0.f, float toDegrees = 360.f);

    // Gives the vertices written since `firstVertex` texture coordinates of their
    // own: `uvOf(point)` with the point in the space of the current transform
    // (a dial face mapped onto its picture).
    template <class UvOf>
    void RemapUVs(int firstVertex, UvOf uvOf) {
        const Matrix4 toLocal = glm::inverse(transform_);
        for (size_t i = static_cast<size_t>(std::max(0, firstVertex)); i < positions_.size(); ++i)
            uvs_[i] = uvOf(Vector3(toLocal * Vector4(positions_[i], 1.f)));
    }

    bool empty() const { return positions_.empty(); }
    int vertexCount() const { return static_cast<int>(positions_.size()); }
    // The mesh written so far; the writer starts empty again.
    std::shared_ptr<Mesh> Build(std::string name);

private:
    void Solid(const std::vector<std::vector<Vector3>>& faces, const Color& color);

    Matrix4 transform_{1.f};
    std::vector<Vector3> positions_, normals_;
    std::vector<Color> colors_;
    std::vector<Vector2> uvs_;
    std::vector<uint32_t> indices_;
};

} // namespace engine
