/*
 * Bounds, point and overlap tests for boxes with their own axes. All of them read dot products
 * with the axes as plain distances, which holds only while the axes are unit length and
 * orthogonal.
 */
#include "engine/physics/OrientedBox.h"

namespace engine {

Bounds OrientedBox::bounds() const {
    Vector3 extents{0.f};
    // Each axis adds its reach along world x, y and z: a unit cube turned 45 degrees about y gets
    // x extent 0.5 * 0.707 + 0.5 * 0.707 = 0.707.
    for (int i = 0; i < 3; ++i) extents += glm::abs(axes[i]) * halfExtents[i];
    return {center, extents};
}

bool OrientedBox::Contains(const Vector3& point) const {
    Vector3 d = point - center;
    for (int i = 0; i < 3; ++i)
        if (std::fabs(glm::dot(d, axes[i])) > halfExtents[i]) return false;
    return true;
}

bool OrientedBox::Overlaps(const OrientedBox& a, const OrientedBox& b) {
    // Ericson, Real-Time Collision Detection 4.4.1: everything in a's frame.
    // The epsilon keeps near-parallel edge pairs from giving a null cross axis.
    constexpr float kParallel = 1e-6f;
    float r[3][3], absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(a.axes[i], b.axes[j]);
            absR[i][j] = std::fabs(r[i][j]) + kParallel;
        }
    Vector3 d = b.center - a.center;
    float t[3] = {glm::dot(d, a.axes[0]), glm::dot(d, a.axes[1]), glm::dot(d, a.axes[2])};
    const Vector3& ea = a.halfExtents;
    const Vector3& eb = b.halfExtents;

    for (int i = 0; i < 3; ++i) { // a's face normals
        float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::fabs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) { // b's face normals
        float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        // t holds d in a's axes, so column j of r turns it into the distance along b's axis j.
        float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(tj) > ra + eb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) { // edge-edge axes a_i x b_j
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            // The cross axis is not normalised: tl, ra and rb all carry its length as a factor, so
            // the comparison still holds.
            float tl = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::fabs(tl) > ra + rb) return false;
        }
    }
    return true;
}

} // namespace engine
