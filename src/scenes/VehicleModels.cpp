#include "scenes/VehicleModels.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Mesh.h"
#include "engine/render/MeshWriter.h"

namespace game {

namespace {

using engine::Color;
using engine::MeshWriter;
using engine::Vector2;
using engine::Vector3;

const Color kGlass{0.1f, 0.13f, 0.18f, 1.f};
const Color kTrim{0.07f, 0.07f, 0.08f, 1.f};
const Color kBumper{0.14f, 0.14f, 0.15f, 1.f};
const Color kChrome{0.62f, 0.63f, 0.66f, 1.f};
const Color kGrille{0.05f, 0.05f, 0.06f, 1.f};
const Color kHeadLens{0.78f, 0.8f, 0.78f, 1.f};
const Color kTailLens{0.42f, 0.04f, 0.04f, 1.f};
const Color kTyre{0.06f, 0.06f, 0.065f, 1.f};
const Color kHub{0.55f, 0.56f, 0.58f, 1.f};
const Color kCargo{0.9f, 0.89f, 0.85f, 1.f};
const Color kSign{0.95f, 0.6f, 0.1f, 1.f};

constexpr float kLampDepth = 0.08f; // lamp boxes: half inside the body, half out

Color Shade(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// The cuts of a front or rear face: margin, lamp, the middle, lamp, margin,
// across; under the lamps, the lamps, over them, up.
struct LampRow {
    float margin = 0.06f, lamp = 0.2f; // fractions of the width
    float bottom = 0.35f, top = 0.75f; // fractions of the face's height
    std::vector<float> Across() const { return {margin, margin + lamp, 1.f - margin - lamp, 1.f - margin}; }
    std::vector<float> Up() const { return {bottom, top}; }
};

// A vertical face across the vehicle at `z`, from y0 to y1, its lamps in the
// row's cells. `lens` paints a lamp cell, `middle` the cell between them.
void LampFace(MeshWriter& w, float hw, float y0, float y1, float z, float facing, const LampRow& row, const Color& body,
              const Color& lens, const Color& middle) {
    w.Panel({-hw, y0, z}, {hw, y0, z}, {hw, y1, z}, {-hw, y1, z}, row.Across(), row.Up(), {0.f, 0.f, facing}, [&](int i, int j) {
        if (j != 1) return body;
        if (i == 1 || i == 3) return lens;
        return i == 2 ? middle : body;
    });
}

// Where the row's two lamps are on such a face (the left one first).
std::pair<VehicleLamp, VehicleLamp> LampsOf(const LampRow& row, float hw, float y0, float y1, float z, LampKind kind,
                                            const char* left, const char* right) {
    const float u = row.margin + row.lamp * 0.5f;
    const float x = -hw + 2.f * hw * u;
    const float y = y0 + (y1 - y0) * (row.bottom + row.top) * 0.5f;
    const Vector3 size{2.f * hw * row.lamp, (y1 - y0) * (row.top - row.bottom), kLampDepth};
    return {{left, {x, y, z}, size, kind}, {right, {-x, y, z}, size, kind}};
}

// The lower body: an outline in the zy plane whose edge `front` is the vertical
// nose face (at the largest z) and edge `rear` the vertical tail, both carrying lamps.
struct Hull {
    std::vector<Vector2> outline;
    size_t front = 0, rear = 0;
};

void WriteHull(MeshWriter& w, const Hull& h, float hw, const Color& paint, const LampRow& frontRow, const LampRow& rearRow) {
    Vector2 middle(0.f);
    for (const Vector2& p : h.outline) middle += p;
    middle /= static_cast<float>(h.outline.size());
    std::vector<Vector3> left, right;
    for (const Vector2& p : h.outline) {
        left.push_back({-hw, p.y, p.x});
        right.push_back({hw, p.y, p.x});
    }
    w.Face(left, paint, {-1.f, 0.f, 0.f});
    w.Face(right, paint, {1.f, 0.f, 0.f});
    for (size_t i = 0; i < h.outline.size(); ++i) {
        const Vector2 a = h.outline[i], b = h.outline[(i + 1) % h.outline.size()];
        const Vector2 mid = (a + b) * 0.5f - middle;
        if (i == h.front) {
            LampFace(w, hw, std::min(a.y, b.y), std::max(a.y, b.y), a.x, 1.f, frontRow, paint, kHeadLens, kGrille);
        } else if (i == h.rear) {
            LampFace(w, hw, std::min(a.y, b.y), std::max(a.y, b.y), a.x, -1.f, rearRow, paint, kTailLens, paint);
        } else {
            w.Quad({-hw, a.y, a.x}, {hw, a.y, a.x}, {hw, b.y, b.x}, {-hw, b.y, b.x}, paint, {0.f, mid.y, mid.x});
        }
    }
}

// The upper body: windscreen, side windows and rear window round a roof,
// narrowing from the belt line to the roof.
struct Cabin {
    float beltY = 1.f, roofY = 2.f;
    float baseFront = 1.f, roofFront = 0.5f, roofRear = -1.f, baseRear = -1.5f;
    int windows = 2;         // side windows between the pillars
    float firstWindow = 0.f; // fraction of the side before the windows start (a van's cargo wall)
    float lastWindow = 1.f;  // and where they end
    Color sign = kGlass;     // the top band of the windscreen (a bus's destination sign)
};

void WriteCabin(MeshWriter& w, const Cabin& c, float hwBottom, float hwTop, const Color& paint) {
    const float y0 = c.beltY, y1 = c.roofY;
    // Pillars between the windows, and the frame above and below them.
    std::vector<float> cuts;
    const float pillar = 0.05f;
    const float span = c.lastWindow - c.firstWindow;
    cuts.push_back(c.firstWindow + pillar);
    for (int k = 1; k < c.windows; ++k) {
        const float at = c.firstWindow + span * static_cast<float>(k) / static_cast<float>(c.windows);
        cuts.push_back(at - pillar * 0.4f);
        cuts.push_back(at + pillar * 0.4f);
    }
    cuts.push_back(c.lastWindow - pillar);
    auto sideColour = [&](int i, int j) { return j == 1 && i % 2 == 1 ? kGlass : paint; };
    for (float s : {-1.f, 1.f}) {
        w.Panel({s * hwBottom, y0, c.baseFront}, {s * hwBottom, y0, c.baseRear}, {s * hwTop, y1, c.roofRear},
                {s * hwTop, y1, c.roofFront}, cuts, {0.1f, 0.86f}, {s, 0.f, 0.f}, sideColour);
    }
    // Windscreen and rear window, framed.
    const Vector3 frontOut{0.f, c.baseFront - c.roofFront, y1 - y0};
    w.Panel({-hwBottom, y0, c.baseFront}, {hwBottom, y0, c.baseFront}, {hwTop, y1, c.roofFront}, {-hwTop, y1, c.roofFront},
            {0.05f, 0.95f}, {0.06f, 0.8f, 0.93f}, frontOut, [&](int i, int j) {
                if (i != 1 || j == 0 || j == 3) return paint;
                return j == 2 ? c.sign : kGlass;
            });
    const Vector3 rearOut{0.f, c.roofRear - c.baseRear, -(y1 - y0)};
    w.Panel({-hwBottom, y0, c.baseRear}, {hwBottom, y0, c.baseRear}, {hwTop, y1, c.roofRear}, {-hwTop, y1, c.roofRear},
            {0.08f, 0.92f}, {0.1f, 0.88f}, rearOut, [&](int i, int j) { return i == 1 && j == 1 ? kGlass : paint; });
    w.Quad({-hwTop, y1, c.roofFront}, {hwTop, y1, c.roofFront}, {hwTop, y1, c.roofRear}, {-hwTop, y1, c.roofRear}, paint,
           {0.f, 1.f, 0.f});
}

// Bumpers stand out of the nose and tail.
void Bumpers(MeshWriter& w, float hw, float L, float y, float height, const Color& c) {
    w.Box({0.f, y, L + 0.05f}, {hw * 2.f + 0.06f, height, 0.16f}, c);
    w.Box({0.f, y, -L - 0.05f}, {hw * 2.f + 0.06f, height, 0.16f}, c);
}

void AddLampPair(VehicleModel& m, const std::pair<VehicleLamp, VehicleLamp>& pair) {
    m.lamps.push_back(pair.first);
    m.lamps.push_back(pair.second);
}

// Turn signals at the rear corners, seen from behind and beside.
void RearSignals(VehicleModel& m, float hw, float L, float y) {
    const Vector3 size{0.1f, 0.14f, 0.2f};
    m.lamps.push_back({"signal_left", {-hw, y, -L + 0.08f}, size, LampKind::Signal});
    m.lamps.push_back({"signal_right", {hw, y, -L + 0.08f}, size, LampKind::Signal});
}

// Hatchback, sedan, coupe, taxi, SUV and pickup: a lower body with a bonnet
// and a boot (or a hatch), and a cabin on it.
void Car(MeshWriter& w, VehicleModel& m, const VehicleShape& s, float hw) {
    const float L = s.frontLength, H = s.height, r = s.wheelRadius;
    const bool suv = s.kind == "suv", hatch = s.kind == "hatchback" || suv, pickup = s.kind == "pickup";
    const float c = r * (suv || pickup ? 0.7f : 0.5f);
    const float belt = c + (H - c) * (suv ? 0.5f : 0.44f);
    const float nose = belt - (suv ? 0.1f : 0.18f), tail = belt - (hatch ? 0.02f : 0.06f);
    Hull hull;
    hull.outline = {{-L, c + 0.12f},
                    {-L + 0.25f, c},
                    {L - 0.25f, c},
                    {L, c + 0.12f},
                    {L, nose},
                    {L * (suv ? 0.52f : 0.42f), belt},
                    {-L + (hatch ? 0.04f : 0.3f), belt},
                    {-L, tail}};
    hull.front = 3;
    hull.rear = 7;
    LampRow front, rear;
    front.bottom = 0.45f, front.top = 0.85f;
    rear.bottom = 0.5f, rear.top = 0.85f, rear.lamp = 0.18f;
    WriteHull(w, hull, hw, s.color, front, rear);

    Cabin cab;
    cab.beltY = belt, cab.roofY = H;
    if (pickup) {
        cab.baseFront = L * 0.45f, cab.roofFront = L * 0.22f, cab.roofRear = -L * 0.12f, cab.baseRear = -L * 0.16f;
        cab.windows = 1;
    } else if (suv) {
        cab.baseFront = L * 0.5f, cab.roofFront = L * 0.22f, cab.roofRear = -L * 0.94f, cab.baseRear = -L + 0.04f;
        cab.windows = 3;
    } else if (hatch) {
        cab.baseFront = L * 0.38f, cab.roofFront = L * 0.02f, cab.roofRear = -L * 0.82f, cab.baseRear = -L + 0.04f;
    } else {
        const bool coupe = s.kind == "coupe";
        cab.baseFront = L * 0.4f, cab.roofFront = L * (coupe ? -0.02f : 0.06f);
        cab.roofRear = -L * (coupe ? 0.4f : 0.46f), cab.baseRear = -L * 0.72f;
        cab.windows = coupe ? 1 : 2;
    }
    WriteCabin(w, cab, hw - 0.04f, hw - (suv ? 0.1f : 0.2f), s.color);
    if (pickup) {
        // The load bed's walls and tailgate.
        for (float side : {-1.f, 1.f})
            w.Box({side * (hw - 0.05f), belt + 0.16f, (-L + cab.baseRear) * 0.5f}, {0.1f, 0.32f, L + cab.baseRear}, s.color);
        w.Box({0.f, belt + 0.16f, -L + 0.05f}, {hw * 2.f, 0.32f, 0.1f}, s.color);
        w.Box({0.f, belt + 0.02f, (-L + cab.baseRear) * 0.5f}, {hw * 2.f - 0.2f, 0.04f, L + cab.baseRear - 0.1f}, kTrim);
    }
    if (s.kind == "taxi") {
        w.Box({0.f, H + 0.09f, (cab.roofFront + cab.roofRear) * 0.5f}, {0.7f, 0.18f, 0.3f}, {0.98f, 0.95f, 0.8f, 1.f});
        w.Box({0.f, belt - 0.12f, 0.f}, {hw * 2.f + 0.02f, 0.1f, L * 1.4f}, kTrim); // the chequer band, in short
    }
    Bumpers(w, hw, L, c + 0.1f, 0.22f, kBumper);
    // Mirrors by the windscreen.
    for (float side : {-1.f, 1.f}) w.Box({side * (hw + 0.08f), belt + 0.12f, cab.baseFront - 0.1f}, {0.14f, 0.12f, 0.08f}, kTrim);

    AddLampPair(m, LampsOf(front, hw, c + 0.12f, nose, L, LampKind::Head, "shortlight_left", "shortlight_right"));
    // Each rear lamp: the brake light on its outer part, the tail light inside.
    LampRow outer = rear, inner = rear;
    outer.lamp = rear.lamp * 0.55f;
    inner.margin = rear.margin + outer.lamp;
    inner.lamp = rear.lamp - outer.lamp;
    AddLampPair(m, LampsOf(outer, hw, c + 0.12f, tail, -L, LampKind::Brake, "stop_left", "stop_right"));
    AddLampPair(m, LampsOf(inner, hw, c + 0.12f, tail, -L, LampKind::Tail, "backlight_left", "backlight_right"));
    if (!pickup) m.lamps.push_back({"stop_middle", {0.f, H - 0.08f, cab.roofRear - 0.04f}, {0.5f, 0.06f, 0.1f}, LampKind::Brake});
    RearSignals(m, hw, L, c + 0.12f + (tail - c - 0.12f) * 0.3f);
    m.axleZ = {L * 0.62f, -L * 0.62f};
}

// Vans and buses: one tall body, the windscreen up front.
void Van(MeshWriter& w, VehicleModel& m, const VehicleShape& s, float hw) {
    const float L = s.frontLength, H = s.height, r = s.wheelRadius;
    const bool bus = s.kind == "bus" || s.kind == "coach", coach = s.kind == "coach";
    const float c = r * (bus ? 0.45f : 0.55f);
    const float belt = c + (H - c) * (bus ? 0.34f : 0.4f);
    const float bonnet = bus ? 0.f : 0.6f;
    Hull hull;
    hull.outline = {{-L, c + 0.1f},     {-L + 0.2f, c}, {L - 0.2f, c}, {L, c + 0.1f}, {L, belt - (bus ? 0.f : 0.1f)},
                    {L - bonnet, belt}, {-L, belt}};
    hull.front = 3;
    hull.rear = 6;
    LampRow front, rear;
    front.bottom = 0.45f, front.top = 0.8f, front.lamp = 0.18f;
    rear.bottom = 0.4f, rear.top = 0.75f, rear.lamp = 0.12f;
    WriteHull(w, hull, hw, s.color, front, rear);

    Cabin cab;
    cab.beltY = belt, cab.roofY = H;
    cab.baseFront = L - bonnet;
    cab.roofFront = L - bonnet - (bus ? (coach ? 0.5f : 0.08f) : 0.7f);
    cab.roofRear = -L + 0.05f, cab.baseRear = -L;
    if (bus) {
        cab.windows = std::max(3, static_cast<int>(std::lround(2.f * L / 2.4f)));
        cab.firstWindow = 0.04f;
        cab.sign = Shade(kSign, 0.9f);
    } else if (s.kind == "deliveryvan") {
        cab.windows = 1;
        cab.lastWindow = 0.2f;
    } else {
        cab.windows = 3;
    }
    WriteCabin(w, cab, hw, hw - (bus ? 0.03f : 0.1f), s.color);
    if (bus) {
        // A contrasting skirt and the roof's air-conditioning box.
        w.Box({0.f, H + 0.12f, -L * 0.3f}, {hw * 1.3f, 0.24f, L * 0.5f}, Shade(s.color, 0.7f));
        for (float side : {-1.f, 1.f})
            w.Box({side * (hw + 0.005f), c + 0.22f, 0.f}, {0.04f, 0.2f, 2.f * L - 0.6f}, Shade(s.color, 0.55f));
    }
    Bumpers(w, hw, L, c + 0.12f, 0.24f, kBumper);
    for (float side : {-1.f, 1.f}) w.Box({side * (hw + 0.1f), belt + 0.3f, cab.baseFront - 0.15f}, {0.12f, 0.3f, 0.08f}, kTrim);

    const float frontTop = belt - (bus ? 0.f : 0.1f);
    AddLampPair(m, LampsOf(front, hw, c + 0.1f, frontTop, L, LampKind::Head, "shortlight_left", "shortlight_right"));
    AddLampPair(m, LampsOf(rear, hw, c + 0.1f, belt, -L, LampKind::Brake, "stop_left", "stop_right"));
    LampRow upper = rear;
    upper.bottom = 0.78f, upper.top = 0.95f;
    AddLampPair(m, LampsOf(upper, hw, c + 0.1f, belt, -L, LampKind::Tail, "backlight_left", "backlight_right"));
    RearSignals(m, hw, L, c + 0.1f + (belt - c - 0.1f) * 0.3f);
    if (bus) m.axleZ = {L - 1.6f, -L + 2.1f};
    else m.axleZ = {L - 0.75f, -L * 0.62f};
    if (coach) m.axleZ.push_back(-L + 3.2f);
}

// A box with a panelled tail: the back of a cargo box or a tanker's frame.
void TailBox(MeshWriter& w, const Vector3& centre, const Vector3& size, const Color& c, const LampRow& row, VehicleModel& m,
             bool lampsHere) {
    const Vector3 h = size * 0.5f;
    const float x0 = -h.x, x1 = h.x, y0 = centre.y - h.y, y1 = centre.y + h.y, z0 = centre.z - h.z, z1 = centre.z + h.z;
    w.Face({{x0, y0, z0}, {x0, y1, z0}, {x0, y1, z1}, {x0, y0, z1}}, c, {-1.f, 0.f, 0.f});
    w.Face({{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}}, c, {1.f, 0.f, 0.f});
    w.Face({{x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}}, c, {0.f, 1.f, 0.f});
    w.Face({{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}}, c, {0.f, -1.f, 0.f});
    w.Face({{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}}, c, {0.f, 0.f, 1.f});
    LampFace(w, h.x, y0, y1, z0, -1.f, row, c, lampsHere ? kTailLens : c, Shade(c, 0.85f));
    if (!lampsHere) return;
    AddLampPair(m, LampsOf(row, h.x, y0, y1, z0, LampKind::Brake, "stop_left", "stop_right"));
    LampRow tails = row;
    tails.bottom = row.top + 0.03f, tails.top = std::min(0.98f, row.top + 0.03f + (row.top - row.bottom) * 0.6f);
    AddLampPair(m, LampsOf(tails, h.x, y0, y1, z0, LampKind::Tail, "backlight_left", "backlight_right"));
}

// Box trucks and tankers: a cab up front, a chassis, and the load behind.
void Truck(MeshWriter& w, VehicleModel& m, const VehicleShape& s, float hw) {
    const float L = s.frontLength, H = s.height, r = s.wheelRadius;
    const bool tanker = s.kind == "tanker";
    const float c = r * 0.55f;
    const float cabLength = std::min(2.7f, L * 0.45f), cabRear = L - cabLength;
    const float cabRoof = H * (tanker ? 0.82f : 0.8f), belt = c + (cabRoof - c) * 0.5f;
    Hull hull;
    hull.outline = {{cabRear, c + 0.1f}, {cabRear + 0.1f, c}, {L - 0.15f, c}, {L, c + 0.1f}, {L, belt}, {cabRear, belt}};
    hull.front = 3;
    hull.rear = 5;
    LampRow front, rear;
    front.bottom = 0.3f, front.top = 0.55f, front.lamp = 0.16f;
    WriteHull(w, hull, hw, s.color, front, rear);
    Cabin cab;
    cab.beltY = belt, cab.roofY = cabRoof;
    cab.baseFront = L, cab.roofFront = L - 0.25f, cab.roofRear = cabRear + 0.05f, cab.baseRear = cabRear;
    cab.windows = 1, cab.lastWindow = 0.55f;
    WriteCabin(w, cab, hw, hw - 0.06f, s.color);
    w.Box({0.f, cabRoof + 0.2f, L - cabLength * 0.55f}, {hw * 1.6f, 0.4f, cabLength * 0.7f}, Shade(s.color, 0.8f));
    w.Box({0.f, c + 0.15f, L + 0.06f}, {hw * 2.f + 0.04f, 0.28f, 0.14f}, kChrome);
    for (float side : {-1.f, 1.f}) w.Box({side * (hw + 0.12f), belt + 0.35f, L - 0.35f}, {0.1f, 0.45f, 0.08f}, kTrim);
    // The chassis under the load, and the load.
    const float loadFront = cabRear - 0.25f, loadLength = loadFront + L;
    w.Box({0.f, c + 0.25f, (loadFront - L) * 0.5f}, {hw * 1.4f, 0.3f, loadLength}, kTrim);
    LampRow tail;
    tail.bottom = 0.02f, tail.top = 0.1f, tail.lamp = 0.14f;
    if (tanker) {
        const float radius = std::min(hw - 0.05f, (H - c - 0.45f) * 0.5f);
        const float y = c + 0.4f + radius;
        const float tankLength = loadLength - 0.5f;
        w.CylinderZ({0.f, y, loadFront - 0.15f - tankLength * 0.5f}, radius, tankLength, 14, s.color);
        for (int k = 1; k < 4; ++k)
            w.CylinderZ({0.f, y, loadFront - 0.15f - tankLength * static_cast<float>(k) / 4.f}, radius * 1.03f, 0.14f, 14,
                        Shade(s.color, 0.7f));
        w.Box({0.f, y + radius + 0.06f, loadFront - 0.15f - tankLength * 0.5f}, {0.5f, 0.12f, tankLength * 0.7f}, kChrome);
        // The rear frame carries the lamps under the tank's end.
        LampRow frame;
        frame.bottom = 0.25f, frame.top = 0.75f, frame.lamp = 0.14f;
        TailBox(w, {0.f, c + 0.35f, -L + 0.1f}, {hw * 2.f, 0.5f, 0.2f}, kTrim, frame, m, true);
        RearSignals(m, hw, L, c + 0.35f);
    } else {
        // The box, its doors panelled at the back, the company's stripe along it.
        const float y0 = c + 0.42f;
        TailBox(w, {0.f, (y0 + H) * 0.5f, (loadFront - L) * 0.5f}, {hw * 2.f, H - y0, loadLength}, kCargo, tail, m, true);
        for (float side : {-1.f, 1.f})
            w.Box({side * (hw + 0.005f), y0 + (H - y0) * 0.3f, (loadFront - L) * 0.5f}, {0.03f, 0.35f, loadLength * 0.9f},
                  s.color);
        RearSignals(m, hw, L, y0 + (H - y0) * 0.06f);
    }
    AddLampPair(m, LampsOf(front, hw, c + 0.1f, belt, L, LampKind::Head, "shortlight_left", "shortlight_right"));
    m.axleZ = {L - 1.0f, -L + 1.4f, -L + 2.6f};
}

// A wheel as the road sees it: the tread and the outer sidewall with its hub;
// the inner side is hidden in the body and is not drawn.
void Wheel(MeshWriter& w, float x, float side, float r, float width) {
    constexpr int kSides = 10;
    const float inner = x - side * width * 0.5f, outer = x + side * width * 0.5f;
    auto at = [&](int i, float px, float radius) {
        const float a = 2.f * engine::Mathf::PI * static_cast<float>(i % kSides) / kSides;
        return Vector3(px, std::cos(a) * radius, std::sin(a) * radius);
    };
    std::vector<Vector3> wall, hub;
    for (int i = 0; i < kSides; ++i) {
        const Vector3 mid = at(i, 0.f, 1.f) + at(i + 1, 0.f, 1.f);
        w.Quad(at(i, inner, r), at(i + 1, inner, r), at(i + 1, outer, r), at(i, outer, r), kTyre, {0.f, mid.y, mid.z});
        wall.push_back(at(i, outer, r));
        hub.push_back(at(i, outer + side * 0.012f, r * 0.55f));
    }
    w.Face(wall, kTyre, {side, 0.f, 0.f});
    w.Face(hub, kHub, {side, 0.f, 0.f});
}

std::shared_ptr<engine::Mesh> AxleMesh(float hw, float r, float tyreWidth) {
    MeshWriter w;
    for (float side : {-1.f, 1.f}) Wheel(w, side * (hw + 0.06f - tyreWidth * 0.5f), side, r, tyreWidth);
    return w.Build("Axle");
}

} // namespace

VehicleModel BuildVehicleModel(const VehicleShape& s) {
    VehicleModel m;
    const float hw = std::max(0.4f, s.halfWidth - 0.08f);
    m.bodyHalfWidth = hw;
    MeshWriter w;
    if (s.kind == "van" || s.kind == "deliveryvan" || s.kind == "bus" || s.kind == "coach") Van(w, m, s, hw);
    else if (s.kind == "truck" || s.kind == "tanker") Truck(w, m, s, hw);
    else Car(w, m, s, hw);
    m.body = w.Build(s.name + " body");
    m.axle = AxleMesh(hw, s.wheelRadius, s.wheelRadius > 0.6f ? 0.38f : 0.3f);
    return m;
}

} // namespace game
