#include "scenes/BikeCockpitBuilder.h"

#include <cmath>
#include <memory>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshWriter.h"
#include "motor/MotorMover.h"
#include "presentation/BikeCockpit.h"
#include "presentation/RiderHands.h"

namespace game {

namespace {

using engine::Color;
using engine::Matrix4;
using engine::MeshWriter;
using engine::Vector2;
using engine::Vector3;

constexpr float kGripRadius = 0.018f;
constexpr float kRpmMax = 13000.f, kRedline = 11000.f;
// Sunlit parts near the eye catch the full sun and sky: metals are kept dark.
const Color kChrome{0.46f, 0.47f, 0.5f, 1.f};
const Color kRubber{0.05f, 0.05f, 0.055f, 1.f};
const Color kMirrorGlass{0.3f, 0.36f, 0.44f, 1.f};
const Color kNeedle{1.f, 0.36f, 0.08f, 1.f};

enum class Body { BarCover, Headlight, Fairing };

// Where a style puts things, in the bike's model space (x right, y up, z forward).
struct Layout {
    Body body = Body::Headlight;
    // Narrow, forward grips keep the hands in sight between the dials and the
    // on-screen pads (a real bar would put them under the rider's thumbs).
    float gripIn = 0.16f, gripOut = 0.28f, gripY = 1.085f, gripZ = 0.6f;
    bool clipOns = false;
    Vector3 tach{-0.066f, 1.15f, 0.655f}, speedo{0.066f, 1.15f, 0.655f};
    float tachR = 0.056f, speedoR = 0.056f;
    bool dialsSteer = true;
    Vector3 mirror{0.37f, 1.29f, 0.64f}, mirrorMount{0.18f, 1.1f, 0.62f};
    Vector2 mirrorSize{0.085f, 0.075f};
    bool roundMirror = true, mirrorsSteer = true;
    float screenTop = 1.31f, fairingHalfWidth = 0.3f;
    bool tank = true;
};

Layout LayoutFor(const std::string& style) {
    Layout l;
    if (style == "scooter") {
        l.body = Body::BarCover;
        l.gripIn = 0.18f, l.gripOut = 0.3f, l.gripY = 1.075f, l.gripZ = 0.6f;
        l.speedo = {-0.01f, 1.175f, 0.66f}, l.speedoR = 0.058f;
        l.tach = {0.1f, 1.158f, 0.645f}, l.tachR = 0.034f;
        l.mirror = {0.35f, 1.28f, 0.64f}, l.mirrorMount = {0.15f, 1.11f, 0.64f};
        l.mirrorSize = {0.085f, 0.075f};
        l.tank = false;
    } else if (style == "sport") {
        l.body = Body::Fairing;
        l.gripIn = 0.15f, l.gripOut = 0.265f, l.gripY = 1.045f, l.gripZ = 0.63f, l.clipOns = true;
        l.tach = {-0.045f, 1.172f, 0.715f}, l.tachR = 0.068f;
        l.speedo = {0.088f, 1.158f, 0.705f}, l.speedoR = 0.048f;
        l.dialsSteer = false;
        l.mirror = {0.37f, 1.24f, 0.76f}, l.mirrorMount = {0.27f, 1.2f, 0.79f};
        l.mirrorSize = {0.12f, 0.07f}, l.roundMirror = false, l.mirrorsSteer = false;
        l.screenTop = 1.31f, l.fairingHalfWidth = 0.29f;
    } else if (style == "tourer") {
        l.body = Body::Fairing;
        l.gripIn = 0.17f, l.gripOut = 0.29f, l.gripY = 1.09f, l.gripZ = 0.6f;
        l.tach = {-0.07f, 1.176f, 0.705f}, l.tachR = 0.058f;
        l.speedo = {0.07f, 1.176f, 0.705f}, l.speedoR = 0.058f;
        l.dialsSteer = false;
        l.mirror = {0.45f, 1.22f, 0.82f}, l.mirrorMount = {0.35f, 1.18f, 0.85f};
        l.mirrorSize = {0.14f, 0.08f}, l.roundMirror = false, l.mirrorsSteer = false;
        l.screenTop = 1.43f, l.fairingHalfWidth = 0.37f;
    }
    return l;
}

Color Shade(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// A frame at `centre` whose -z face looks back at the rider's eye, +x to the
// rider's right and +y up: dials and mirror glasses are built in it.
Matrix4 FacingEye(const Vector3& centre) {
    const Vector3 f = glm::normalize(centre - BikeCockpitBuilder::kEye);
    const Vector3 r = glm::normalize(glm::cross(Vector3(0.f, 1.f, 0.f), f));
    const Vector3 u = glm::cross(f, r);
    Matrix4 m(1.f);
    m[0] = engine::Vector4(r, 0.f);
    m[1] = engine::Vector4(u, 0.f);
    m[2] = engine::Vector4(f, 0.f);
    m[3] = engine::Vector4(centre, 1.f);
    return m;
}

Matrix4 Translate(const Vector3& p) { return glm::translate(Matrix4(1.f), p); }

// A square beam from a to b (a sleeve, a mirror stalk, a bar section).
void Beam(MeshWriter& w, const Matrix4& space, const Vector3& a, const Vector3& b, float width, float height, const Color& c) {
    const Vector3 d = b - a;
    const float len = glm::length(d);
    if (len < 1e-5f) return;
    const Vector3 f = d / len;
    const Vector3 side = std::fabs(f.y) > 0.95f ? Vector3(1.f, 0.f, 0.f) : Vector3(0.f, 1.f, 0.f);
    const Vector3 r = glm::normalize(glm::cross(side, f));
    const Vector3 u = glm::cross(f, r);
    Matrix4 m(1.f);
    m[0] = engine::Vector4(r, 0.f);
    m[1] = engine::Vector4(u, 0.f);
    m[2] = engine::Vector4(f, 0.f);
    m[3] = engine::Vector4((a + b) * 0.5f, 1.f);
    w.SetTransform(space * m);
    w.Box(Vector3(0.f), {width, height, len}, c);
    w.SetTransform(space);
}

engine::GameObject& MeshObject(const char* name, engine::Transform& parent, const Matrix4& placement,
                               std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material) {
    engine::GameObject& go = engine::CreateGameObject(name, &parent);
    go.transform().SetLocalPosition(Vector3(placement[3]));
    go.transform().SetLocalRotation(glm::quat_cast(glm::mat3(placement)));
    if (mesh && !mesh->vertices().empty()) {
        go.AddComponent<engine::MeshFilter>(std::move(mesh));
        go.AddComponent<engine::MeshRenderer>(std::move(material));
    }
    return go;
}

std::shared_ptr<engine::Material> Lit() { return std::make_shared<engine::Material>("Standard"); }
std::shared_ptr<engine::Material> Glow() { return std::make_shared<engine::Material>("Unlit"); }

// Everything of the cockpit, in two merged meshes: what is bolted to the frame
// and what turns with the bar (written in the steering pivot's space).
struct Writers {
    MeshWriter frame, bar;
    Matrix4 barSpace{1.f}; // model space -> steering space
    MeshWriter& For(bool steers) { return steers ? bar : frame; }
    Matrix4 SpaceFor(bool steers) const { return steers ? barSpace : Matrix4(1.f); }
};

// --- the instruments ---

void DialHousing(MeshWriter& w, const Matrix4& space, const Vector3& centre, float r, const Color& trim) {
    w.SetTransform(space * FacingEye(centre));
    w.Ring({0.f, 0.f, -0.002f}, r * 0.98f, r * 1.1f, 24, kChrome);
    w.CylinderZ({0.f, 0.f, 0.022f}, r * 1.12f, 0.042f, 16, trim);
    // The needle's hub sits above the needle.
    w.Disc({0.f, 0.f, -0.009f}, r * 0.1f, 10, Shade(trim, 1.6f));
    w.SetTransform(space);
}

void DialFace(MeshWriter& w, const Matrix4& space, const Vector3& centre, float r, float u0) {
    w.SetTransform(space * FacingEye(centre));
    const int before = w.vertexCount();
    w.Disc(Vector3(0.f), r, 28, Color::White());
    // Each face shows its half of the picture of both faces.
    w.RemapUVs(before,
               [u0, r](const Vector3& local) { return Vector2(u0 + (0.25f + local.x / (4.f * r)), 0.5f + local.y / (2.f * r)); });
    w.SetTransform(space);
}

std::shared_ptr<engine::Mesh> NeedleMesh(float r) {
    MeshWriter w;
    const float len = r * 0.86f, base = r * 0.05f, tail = r * 0.18f;
    w.Face({{-base, -tail, 0.f}, {base, -tail, 0.f}, {base * 0.35f, len, 0.f}, {-base * 0.35f, len, 0.f}}, kNeedle,
           {0.f, 0.f, -1.f});
    return w.Build("DialNeedle");
}

// The needle turns about its own z in the dial's frame, as the motorbike sets it.
engine::Transform& Needle(engine::Transform& parent, const Matrix4& space, const Vector3& centre, float r, const char* name,
                          std::shared_ptr<engine::Material> material) {
    engine::GameObject& frame = MeshObject(name, parent, space * FacingEye(centre), nullptr, nullptr);
    engine::GameObject& needle = engine::CreateGameObject("Needle", &frame.transform());
    needle.transform().SetLocalPosition({0.f, 0.f, -0.005f});
    needle.AddComponent<engine::MeshFilter>(NeedleMesh(r));
    needle.AddComponent<engine::MeshRenderer>(std::move(material));
    return needle.transform();
}

// --- bodywork ---

void BarCover(MeshWriter& w, const Layout& l, const Color& paint, const Color& trim) {
    // A painted shell over the middle of the bar, its top sloping up to the dials,
    // a dark lip along its lower edge.
    w.Prism({{0.53f, 1.02f}, {0.7f, 1.0f}, {0.76f, 1.06f}, {0.71f, 1.1f}, {0.58f, 1.085f}}, 0.15f, paint, 0.3f);
    w.Prism({{0.54f, 1.005f}, {0.7f, 0.985f}, {0.7f, 1.015f}, {0.54f, 1.03f}}, 0.16f, trim);
    // The bar leaves it at both ends in a short painted sleeve.
    for (float side : {-1.f, 1.f}) w.Box({side * 0.165f, l.gripY - 0.005f, l.gripZ + 0.01f}, {0.04f, 0.04f, 0.06f}, paint);
    // A dark pod round the dials, and the headlamp in the nose.
    w.Box({0.045f, 1.1f, 0.68f}, {0.25f, 0.018f, 0.1f}, trim.r > 0.5f ? Shade(trim, 0.25f) : trim);
    w.Box({0.f, 1.045f, 0.75f}, {0.14f, 0.045f, 0.02f}, {0.9f, 0.92f, 0.95f, 1.f});
}

void HeadlightShell(MeshWriter& w, const Color& paint, const Color& trim) {
    const Matrix4 saved = w.transform();
    w.CylinderZ({0.f, 1.0f, 0.93f}, 0.1f, 0.13f, 12, paint);
    w.SetTransform(saved * Translate({0.f, 1.f, 0.995f}));
    w.Ring(Vector3(0.f), 0.08f, 0.104f, 12, kChrome);
    w.SetTransform(saved);
    // The bracket that carries the dials over the lamp.
    w.Box({0.f, 1.085f, 0.73f}, {0.2f, 0.02f, 0.1f}, trim);
}

void Fairing(MeshWriter& w, MeshWriter& screen, const Layout& l, const Color& paint, const Color& trim, const Color& tint) {
    const float hw = l.fairingHalfWidth;
    // The painted nose in front of the dials, darker on the inside.
    w.Prism({{0.62f, 0.95f}, {1.0f, 0.93f}, {0.94f, 1.12f}, {0.8f, 1.2f}, {0.66f, 1.07f}}, hw * 0.7f, Shade(paint, 0.62f), 0.3f);
    // The pod behind the dials.
    w.Prism({{0.7f, 1.1f}, {0.78f, 1.1f}, {0.8f, 1.19f}, {0.74f, 1.2f}}, 0.17f, trim);
    // Flanks sweeping up to the mirrors, on both sides.
    for (float side : {-1.f, 1.f}) {
        const Matrix4 saved = w.transform();
        w.SetTransform(saved * Translate({side * hw * 0.78f, 0.f, 0.f}));
        w.Prism({{0.6f, 0.86f}, {0.98f, 0.84f}, {0.86f, 1.2f}, {0.72f, 1.19f}, {0.6f, 1.06f}}, hw * 0.26f, paint, 0.12f);
        w.SetTransform(saved);
    }
    // The screen rises from the nose's top edge, leaning back toward the rider.
    const float baseY = 1.205f, baseZ = 0.8f, topZ = baseZ + (l.screenTop - baseY) * 0.55f;
    const float baseW = hw * 0.7f, topW = hw * 0.52f;
    screen.Face({{-baseW, baseY, baseZ}, {baseW, baseY, baseZ}, {topW, l.screenTop, topZ}, {-topW, l.screenTop, topZ}}, tint,
                {0.f, 0.3f, -1.f});
}

void Tank(MeshWriter& w, const Color& paint, const Color& trim) {
    w.Prism({{-0.15f, 0.8f}, {0.58f, 0.82f}, {0.62f, 0.98f}, {0.5f, 1.075f}, {0.22f, 1.085f}, {-0.1f, 1.0f}}, 0.18f, paint,
            0.28f);
    // Filler cap and a stripe of trim down its spine.
    w.Box({0.f, 1.09f, 0.36f}, {0.07f, 0.012f, 0.07f}, kChrome);
    w.Box({0.f, 1.083f, 0.46f}, {0.035f, 0.01f, 0.08f}, trim);
}

// The top yoke and the fork caps under the bar.
void Yoke(MeshWriter& w, const Layout& l, const Color& metal) {
    w.Box({0.f, 0.99f, 0.64f}, {0.2f, 0.018f, 0.08f}, Shade(metal, 0.45f));
    for (float side : {-1.f, 1.f}) {
        w.Box({side * 0.085f, 1.003f, 0.652f}, {0.036f, 0.012f, 0.036f}, kChrome);
        if (l.clipOns) w.Box({side * 0.085f, 0.985f, 0.652f}, {0.046f, 0.034f, 0.046f}, Shade(metal, 0.5f));
    }
}

// --- bar, grips, levers, mirrors ---

void Bar(MeshWriter& w, const Matrix4& space, const Layout& l, const Color& metal) {
    for (float side : {-1.f, 1.f}) {
        const Vector3 grip{side * l.gripIn, l.gripY, l.gripZ};
        if (l.clipOns) {
            Beam(w, space, {side * 0.1f, 1.0f, 0.62f}, grip, 0.026f, 0.026f, metal);
        } else {
            // A tubular bar: a flat middle over the clamp, risers, then out to the grips.
            Beam(w, space, {0.f, 1.035f, 0.6f}, {side * 0.11f, 1.035f, 0.6f}, 0.024f, 0.024f, metal);
            Beam(w, space, {side * 0.11f, 1.035f, 0.6f}, {side * (l.gripIn - 0.04f), l.gripY, l.gripZ + 0.02f}, 0.022f, 0.022f,
                 metal);
            Beam(w, space, {side * (l.gripIn - 0.04f), l.gripY, l.gripZ + 0.02f}, grip, 0.022f, 0.022f, metal);
        }
        // The rubber grip and its bar end.
        w.SetTransform(space);
        w.CylinderX({side * (l.gripIn + l.gripOut) * 0.5f, l.gripY, l.gripZ}, kGripRadius, l.gripOut - l.gripIn, 8, kRubber);
        w.CylinderX({side * (l.gripOut + 0.008f), l.gripY, l.gripZ}, kGripRadius * 1.15f, 0.016f, 8, kChrome);
        // Lever perch and switch block by the grip.
        w.Box({side * (l.gripIn - 0.012f), l.gripY, l.gripZ + 0.004f}, {0.03f, 0.045f, 0.05f}, Shade(metal, 0.45f));
    }
}

std::shared_ptr<engine::Mesh> LeverMesh(float length, float side, const Color& metal) {
    MeshWriter w;
    if (side < 0.f) w.SetTransform(glm::scale(Matrix4(1.f), Vector3(-1.f, 1.f, 1.f)));
    w.Box({length * 0.5f, 0.f, 0.008f}, {length, 0.01f, 0.013f}, metal);
    w.Box({0.f, 0.f, 0.f}, {0.02f, 0.016f, 0.02f}, Shade(metal, 0.6f));
    return w.Build("Lever");
}

void Mirror(MeshWriter& w, const Matrix4& space, const Layout& l, float side, const Color& paint, const Color& trim) {
    const Vector3 head{side * l.mirror.x, l.mirror.y, l.mirror.z};
    const Vector3 mount{side * l.mirrorMount.x, l.mirrorMount.y, l.mirrorMount.z};
    Beam(w, space, mount, head + Vector3(0.f, -l.mirrorSize.y * 0.3f, 0.01f), 0.012f, 0.012f, Shade(trim, 0.5f));
    const Matrix4 frame = space * FacingEye(head);
    w.SetTransform(frame);
    const float hx = l.mirrorSize.x * 0.5f, hy = l.mirrorSize.y * 0.5f;
    if (l.roundMirror) {
        w.Disc({0.f, 0.f, -0.004f}, hx * 0.86f, 12, kMirrorGlass);
        w.CylinderZ({0.f, 0.f, 0.012f}, hx, 0.03f, 12, paint);
    } else {
        w.Face({{-hx * 0.9f, -hy * 0.82f, -0.004f},
                {hx * 0.9f, -hy * 0.82f, -0.004f},
                {hx * 0.9f, hy * 0.82f, -0.004f},
                {-hx * 0.9f, hy * 0.82f, -0.004f}},
               kMirrorGlass, {0.f, 0.f, -1.f});
        w.Prism({{0.f, -hy}, {0.04f, -hy * 0.8f}, {0.04f, hy * 0.8f}, {0.f, hy}}, hx, paint);
    }
    w.SetTransform(space);
}

// --- hands ---

// The glove's picture is laid over the hand from above, cuff to fingertips
// running up the picture, so its pattern reads as one glove across the boxes.
void GloveSeenFromAbove(MeshWriter& w, float cuffZ, float tipZ) {
    w.RemapUVs(0, [cuffZ, tipZ](const Vector3& p) { return Vector2(0.5f + p.x / 0.1f, (p.z - cuffZ) / (tipZ - cuffZ)); });
}

// One gloved hand in its grip's frame (x along the grip, outward; origin on the
// grip's axis); the left hand is the right one mirrored.
std::shared_ptr<engine::Mesh> HandMesh(float side) {
    MeshWriter w;
    if (side < 0.f) w.SetTransform(glm::scale(Matrix4(1.f), Vector3(-1.f, 1.f, 1.f)));
    const Color glove = Color::White(); // the glove's picture gives the colour
    const Color seam{0.8f, 0.8f, 0.8f, 1.f};
    const float top = kGripRadius;
    w.Box({0.f, top + 0.012f, -0.012f}, {0.084f, 0.026f, 0.082f}, glove);  // back of the hand
    w.Box({0.f, top + 0.008f, 0.032f}, {0.09f, 0.028f, 0.03f}, seam);      // knuckles
    w.Box({-0.05f, 0.002f, 0.002f}, {0.022f, 0.026f, 0.062f}, glove);      // thumb round the grip
    w.Box({0.004f, top + 0.004f, -0.078f}, {0.082f, 0.05f, 0.062f}, seam); // gauntlet
    GloveSeenFromAbove(w, -0.11f, 0.08f);
    return w.Build("Hand");
}

// Four curled fingers, pivoting at the knuckles.
std::shared_ptr<engine::Mesh> FingersMesh(float side) {
    MeshWriter w;
    if (side < 0.f) w.SetTransform(glm::scale(Matrix4(1.f), Vector3(-1.f, 1.f, 1.f)));
    const Color glove = Color::White();
    for (int i = 0; i < 4; ++i) {
        const float x = -0.031f + 0.0205f * static_cast<float>(i);
        const float shorter = i == 3 ? 0.85f : 1.f;
        w.Box({x, -0.011f, 0.004f}, {0.018f, 0.026f * shorter, 0.022f}, glove);
        w.Box({x, -0.034f * shorter, -0.008f}, {0.017f, 0.022f * shorter, 0.02f}, glove);
    }
    // The fingers continue the glove's picture past the knuckles.
    GloveSeenFromAbove(w, -0.2f, 0.02f);
    return w.Build("Fingers");
}

struct Hand {
    engine::GameObject* root = nullptr;
    engine::Transform* fingers = nullptr;
};

Hand BuildHand(engine::Transform& steering, const Matrix4& barSpace, const Layout& l, float side,
               const std::shared_ptr<engine::Material>& glove) {
    const Vector3 grip{side * (l.gripIn + l.gripOut) * 0.5f, l.gripY, l.gripZ};
    Hand h;
    h.root = &MeshObject(side > 0.f ? "RightHand" : "LeftHand", steering, barSpace * Translate(grip), HandMesh(side), glove);
    engine::GameObject& fingers =
        MeshObject("Fingers", h.root->transform(), Translate({0.f, kGripRadius + 0.004f, 0.04f}), FingersMesh(side), glove);
    h.fingers = &fingers.transform();
    return h;
}

// The sleeves run from the gauntlets back toward the rider's elbows.
void Sleeves(MeshWriter& w, const Matrix4& space, const Layout& l, const Color& jacket) {
    for (float side : {-1.f, 1.f}) {
        const Vector3 cuff{side * (l.gripIn + l.gripOut) * 0.5f, l.gripY + 0.02f, l.gripZ - 0.1f};
        const Vector3 elbow{side * (l.gripOut + 0.02f), l.gripY - 0.1f, l.gripZ - 0.42f};
        Beam(w, space, cuff, elbow, 0.085f, 0.075f, jacket);
    }
}

} // namespace

void BikeCockpitBuilder::Build(engine::GameObject& model, engine::Transform& steering, const CockpitData& data,
                               const Color& paint, float speedMax, MotorMover& motor) {
    const Layout l = LayoutFor(data.style);
    Writers w;
    w.barSpace = Translate(-steering.localPosition());
    w.bar.SetTransform(w.barSpace);

    if (l.body == Body::BarCover) BarCover(w.bar, l, paint, data.trim);
    if (l.body == Body::Headlight) HeadlightShell(w.bar, paint, data.trim);
    MeshWriter screen;
    if (l.body == Body::Fairing) Fairing(w.frame, screen, l, paint, data.trim, data.screenTint);
    if (l.tank) Tank(w.frame, paint, data.trim);
    Yoke(w.bar, l, data.metal);
    w.bar.SetTransform(w.barSpace);
    Bar(w.bar, w.barSpace, l, data.metal);
    Sleeves(w.bar, w.barSpace, l, data.jacket);

    // Instruments.
    MeshWriter& dials = w.For(l.dialsSteer);
    const Matrix4 dialSpace = w.SpaceFor(l.dialsSteer);
    DialHousing(dials, dialSpace, l.tach, l.tachR, data.trim);
    DialHousing(dials, dialSpace, l.speedo, l.speedoR, data.trim);
    MeshWriter faces;
    DialFace(faces, dialSpace, l.tach, l.tachR, 0.f);
    DialFace(faces, dialSpace, l.speedo, l.speedoR, 0.5f);
    for (float side : {-1.f, 1.f}) Mirror(w.For(l.mirrorsSteer), w.SpaceFor(l.mirrorsSteer), l, side, paint, data.trim);

    engine::Transform& dialParent = l.dialsSteer ? steering : model.transform();
    auto faceMaterial = Glow();
    faceMaterial->SetMainTexture(CockpitTextures::DialFaces(data.dials, speedMax, kRpmMax, kRedline));
    MeshObject("Cockpit", model.transform(), Matrix4(1.f), w.frame.Build("Cockpit"), Lit());
    MeshObject("BarCockpit", steering, Matrix4(1.f), w.bar.Build("BarCockpit"), Lit());
    MeshObject("DialFaces", dialParent, Matrix4(1.f), faces.Build("DialFaces"), faceMaterial);
    if (!screen.empty())
        MeshObject("Screen", model.transform(), Matrix4(1.f), screen.Build("Screen"),
                   std::make_shared<engine::Material>("Transparent"));

    auto needleMaterial = Glow();
    MotorIndicators& ind = motor.indicators;
    ind.hasAnalogSpeedIndicator = true;
    ind.analogSpeedIndicator = &Needle(dialParent, dialSpace, l.speedo, l.speedoR, "SpeedDial", needleMaterial);
    ind.analogSpeedIndicatorAngleAtZero = CockpitTextures::NeedleAngle(0.f, speedMax);
    ind.analogSpeedIndicatorAngleAtMax = CockpitTextures::NeedleAngle(speedMax, speedMax);
    ind.maxAnalogSpeedIndicatorValue = speedMax;
    ind.hasAnalogRpmIndicator = true;
    ind.analogRpmIndicator = &Needle(dialParent, dialSpace, l.tach, l.tachR, "RpmDial", needleMaterial);
    ind.analogRpmIndicatorAngleAtZero = CockpitTextures::NeedleAngle(0.f, kRpmMax);
    ind.analogRpmIndicatorAngleAtMax = CockpitTextures::NeedleAngle(kRpmMax, kRpmMax);
    ind.maxAnalogRpmIndicatorValue = kRpmMax;
    ind.hasDigitalGearIndicator = true;
    ind.digitalIndicatorColorDay = {0.06f, 0.07f, 0.06f, 1.f};
    ind.digitalIndicatorColorNight = {0.3f, 0.9f, 1.f, 1.f};

    // The gear readout sits in the rev counter, under its hub.
    MeshWriter lcd;
    const float lw = l.tachR * 0.42f, lh = l.tachR * 0.3f;
    lcd.Face({{-lw, -lh, 0.f}, {lw, -lh, 0.f}, {lw, lh, 0.f}, {-lw, lh, 0.f}}, Color::White(), {0.f, 0.f, -1.f});
    lcd.RemapUVs(0, [lw, lh](const Vector3& p) { return Vector2(0.5f + p.x / (2.f * lw), 0.5f + p.y / (2.f * lh)); });
    engine::GameObject& gear =
        MeshObject("GearDisplay", dialParent, dialSpace * FacingEye(l.tach) * Translate({0.f, -l.tachR * 0.52f, -0.002f}),
                   lcd.Build("GearDisplay"), Glow());
    auto& cockpit = model.AddComponent<BikeCockpit>();
    cockpit.motor = &motor;
    cockpit.gearDisplay = gear.GetComponent<engine::MeshRenderer>();
    const int readings = std::max(2, static_cast<int>(motor.GearRatio.size()) - 1);
    cockpit.dayDigits = CockpitTextures::GearDigits(readings, ind.digitalIndicatorColorDay, {0.6f, 0.68f, 0.58f, 1.f});
    cockpit.nightDigits = CockpitTextures::GearDigits(readings, ind.digitalIndicatorColorNight, {0.02f, 0.04f, 0.07f, 1.f});

    // Hands, levers and the link that moves them.
    auto glove = Lit();
    const Hand left = BuildHand(steering, w.barSpace, l, -1.f, glove);
    const Hand right = BuildHand(steering, w.barSpace, l, 1.f, glove);
    auto leverMaterial = Lit();
    const float leverLength = (l.gripOut - l.gripIn) * 1.05f;
    auto lever = [&](float side) -> engine::Transform& {
        const Vector3 pivot{side * (l.gripIn - 0.01f), l.gripY + 0.004f, l.gripZ + 0.04f};
        return MeshObject(side > 0.f ? "BrakeLever" : "ClutchLever", steering, w.barSpace * Translate(pivot),
                          LeverMesh(leverLength, side, data.metal), leverMaterial)
            .transform();
    };
    auto& hands = model.AddComponent<RiderHands>();
    hands.clutchLever = &lever(-1.f);
    hands.brakeLever = &lever(1.f);
    hands.throttleHand = &right.root->transform();
    hands.clutchFingers = left.fingers;
    hands.brakeFingers = right.fingers;
    motor.links.riderHands = &hands;
    motor.leftHandMesh = left.root;
    motor.rightHandMesh = right.root;
}

} // namespace game
