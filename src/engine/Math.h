/*
 * Names the GLM types the engine uses and adds a float colour and small helpers for numbers,
 * vectors and rotations. Angles go in and come out in degrees and are turned into radians just
 * around the trigonometry. The interpolations clamp t to [0, 1], except LerpUnclamped. The angle
 * helpers build on each other: LerpAngle uses DeltaAngle, which uses Repeat. Nothing here keeps
 * state; SmoothDamp leaves its velocity with the caller.
 */
#pragma once
// Math vocabulary of the engine: GLM vectors and quaternions plus the scalar
// helpers game code expects. Left-handed: +x right, +y up, +z forward.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

// Opaque white by default. Components are not clamped, and == compares them exactly.
struct Color {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static Color Lerp(const Color& a, const Color& b, float t);
    // Maps 0..255 to 0..1, so 51 becomes 0.2; values outside that range pass through scaled.
    static Color FromBytes(int r, int g, int b, int a = 255) { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
};

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.f;
inline constexpr float Rad2Deg = 180.f / PI;
// The smallest normal float, not the rounding step near 1, so it is far too small to serve as a
// general tolerance.
inline constexpr float Epsilon = 1.17549435e-38f;

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Also works downwards: a = 10, b = 0, v = 4 gives 0.6. An empty range gives 0 instead of dividing
// by zero.
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.f; }
// Never passes the target: from 9 towards 10 by 3 gives 10, from 2 gives 5. This needs maxDelta >=
// 0, as a negative one moves away.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
// Zero counts as positive, so the result is never 0.
inline float Sign(float v) { return v >= 0.f ? 1.f : -1.f; }
// The tolerance grows with the values: about 0.001 around 1000. Next to 0 it shrinks to almost
// nothing, so 0 and 1e-7 are not approximately equal.
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.f);
}
// Repeats t in [0, length).
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.f, length); }
// Rises from 0 to length and falls back, with a period of twice the length: with length 2, t = 3
// gives 1.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.f);
    return length - std::fabs(t - length);
}
// Shortest signed difference between two angles in degrees.
inline float DeltaAngle(float current, float target) {
    // From 350 to 10, -340 repeats to 20; from 10 to 350, 340 becomes -20. A half turn comes out
    // as +180.
    float d = Repeat(target - current, 360.f);
    return d > 180.f ? d - 360.f : d;
}
// The result is not wrapped: halfway from 350 to 10 is 360, not 0.
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
// velocity is both read and written, so the caller keeps one variable per smoothed value and
// passes it again at the next step.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed = INFINITY);
// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
// Rounds down before the cast, which alone would cut towards zero: -1.5 gives -2, not -1.
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
} // namespace Mathf

namespace Vec3 {
inline Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
inline Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
    Vector3 d = target - current;
    float len = glm::length(d);
    // The zero test matters when maxDelta is negative, where the first test lets a zero length
    // through to the division.
    if (len <= maxDelta || len == 0.f) return target;
    return current + d / len * maxDelta;
}
inline float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }
inline constexpr Vector3 forward{0, 0, 1}, back{0, 0, -1}, up{0, 1, 0}, down{0, -1, 0}, right{1, 0, 0}, left{-1, 0, 0},
    zero{0, 0, 0}, one{1, 1, 1};
} // namespace Vec3

// Rotations in the engine's convention: Euler angles in degrees applied z, then x, then y.
namespace Quat {
// The constructor is given w first, then x, y, z.
inline Quaternion Identity() { return Quaternion(1, 0, 0, 0); }
Quaternion Euler(float x, float y, float z);
inline Quaternion Euler(const Vector3& e) { return Euler(e.x, e.y, e.z); }
// Euler angles in [0, 360) that Euler() maps back to the same rotation.
Vector3 ToEuler(const Quaternion& q);
// The axis may have any length but zero, since it is normalised first.
Quaternion AngleAxis(float degrees, const Vector3& axis);
Quaternion Normalize(const Quaternion& q);
// Component-wise interpolation along the shorter arc, normalised; t clamped to [0, 1].
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
// forward need not be a unit vector; one shorter than 1e-6 gives the identity. up is a hint,
// straightened to be perpendicular to forward.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));
float Angle(const Quaternion& a, const Quaternion& b);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
inline Quaternion Inverse(const Quaternion& q) { return glm::inverse(q); }
} // namespace Quat

} // namespace engine
