#pragma once
#include <memory>

#include "engine/Math.h"
#include "engine/render/Mesh.h"

namespace engine::MeshBuilder {

// Low-poly shapes with flat shading: every face has its own vertices and the
// face's normal, so lighting shows crisp facets. All are centred on the origin
// unless said otherwise and painted `color` as vertex colour.

// 24 vertices, 12 triangles.
std::shared_ptr<Mesh> Box(const Vector3& size, const Color& color = Color::White());
// Axis along y. Sides: 4 vertices per segment; caps: a centre and a ring each.
std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments, const Color& color = Color::White());
// In the xy plane, facing -z (towards a camera that looks along +z).
std::shared_ptr<Mesh> Quad(float width, float height, const Color& color = Color::White());
// In the xz plane, facing up; a grid of (xSegments+1) x (zSegments+1) vertices.
// Texture coordinates run 0..1 over the whole plane.
std::shared_ptr<Mesh> Plane(float width, float depth, int xSegments = 1, int zSegments = 1, const Color& color = Color::White());
// A rounded rectangle in the xy plane facing -z, fanned from its centre.
std::shared_ptr<Mesh> RoundedPanel(float width, float height, float radius, int cornerSegments,
                                   const Color& color = Color::White());
// A ramp: full height at -z falling to zero at +z; 18 vertices, 8 triangles.
std::shared_ptr<Mesh> Wedge(const Vector3& size, const Color& color = Color::White());

// Adds `part`, moved by `transform`, to `into` (cars are built from boxes).
void Append(Mesh& into, const Mesh& part, const Matrix4& transform = Matrix4(1.f));

} // namespace engine::MeshBuilder
