#pragma once
#include <array>

#include "engine/Math.h"

namespace engine::ui {

// A 2D affine map (canvas-local space to screen pixels): p' = origin + axisX * p.x + axisY * p.y.
struct Affine2 {
    Vector2 axisX{1.f, 0.f};
    Vector2 axisY{0.f, 1.f};
    Vector2 origin{0.f, 0.f};

    Vector2 Apply(Vector2 p) const { return origin + axisX * p.x + axisY * p.y; }
    Vector2 ApplyVector(Vector2 v) const { return axisX * v.x + axisY * v.y; }
    Affine2 operator*(const Affine2& local) const {
        return {ApplyVector(local.axisX), ApplyVector(local.axisY), Apply(local.origin)};
    }
    float determinant() const { return axisX.x * axisY.y - axisX.y * axisY.x; }
    // Inverse map; a degenerate map (zero scale) sends everything to the origin.
    Vector2 InverseApply(Vector2 p) const {
        float det = determinant();
        if (det == 0.f) return {0.f, 0.f};
        Vector2 d = p - origin;
        return {(d.x * axisY.y - d.y * axisY.x) / det, (axisX.x * d.y - axisX.y * d.x) / det};
    }
    bool isAxisAligned() const { return axisX.y == 0.f && axisY.x == 0.f; }
};

} // namespace engine::ui
