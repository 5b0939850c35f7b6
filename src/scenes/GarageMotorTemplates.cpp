/*
 * Models the garage's bikes out of simple boxes, wedges, cylinders and bars instead of loading
 * meshes. RegisterAll reads a look for each catalogue bike and registers a template that calls
 * Build with it. Build turns the look into a Frame of key points, lets the builder for the style
 * fill the mesh kits, then attaches each kit with a material of its own. The helpers share one
 * space: x is sideways, y is height above the ground and z points to the front wheel, with the
 * origin midway between the axles. Paint and glove materials go to MenuMotorPainter for later
 * colouring.
 */
#include "scenes/GarageMotorTemplates.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "catalogue/MotorStats.h"
#include "catalogue/ResourcesWrapper.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "garage/MenuMotorPainter.h"
#include "scenes/MeshKit.h"

namespace game {

namespace {

using engine::Color;
using engine::Vector3;
namespace mb = engine::MeshBuilder;

// A JSON object with a "default" look and a "templates" object whose keys are garage prefab paths.
constexpr const char* kLookFile = "Templates/GarageMotors";
constexpr int kQueueBike = 1980;

// These colours are given to the mesh pieces while the materials stay white, so pieces of
// different colours can share one material and one draw.
constexpr Color kTyre{0.06f, 0.06f, 0.065f, 1.f};
constexpr Color kRim{0.62f, 0.63f, 0.66f, 1.f};
constexpr Color kChrome{0.78f, 0.79f, 0.82f, 1.f};
constexpr Color kFrame{0.2f, 0.21f, 0.23f, 1.f};
constexpr Color kEngine{0.3f, 0.31f, 0.33f, 1.f};
constexpr Color kSeat{0.08f, 0.08f, 0.09f, 1.f};
constexpr Color kGlass{0.14f, 0.19f, 0.27f, 1.f};
constexpr Color kHeadLamp{1.f, 0.95f, 0.82f, 1.f};
constexpr Color kTailLamp{1.f, 0.08f, 0.05f, 1.f};
constexpr Color kIndicator{1.f, 0.6f, 0.1f, 1.f};

// Names must match exactly, in lower case: "Sport" is unknown, logs a warning and leaves the
// fallback's style in place.
GarageMotorLook::Style ParseStyle(const std::string& name, GarageMotorLook::Style fallback) {
    if (name == "scooter") return GarageMotorLook::Style::Scooter;
    if (name == "naked") return GarageMotorLook::Style::Naked;
    if (name == "sport") return GarageMotorLook::Style::Sport;
    if (name == "super") return GarageMotorLook::Style::Super;
    engine::Debug::LogWarning("Garage bike look: unknown style '" + name + "'; keeping the default build.");
    return fallback;
}

// Starts from a copy of the fallback and overwrites only keys that are present with a usable
// value. An entry holding just a "style" therefore keeps the fallback's wheel sizes and stripe.
GarageMotorLook ParseLook(const nlohmann::json& j, const GarageMotorLook& fallback) {
    GarageMotorLook look = fallback;
    if (!j.is_object()) return look;
    if (auto it = j.find("style"); it != j.end() && it->is_string()) look.style = ParseStyle(it->get<std::string>(), look.style);
    // Zero, negative and non-numeric values are passed over without a message, since a wheel or
    // wheelbase needs a real size.
    auto positive = [&](const char* key, float& out) {
        if (auto it = j.find(key); it != j.end() && it->is_number() && it->get<float>() > 0.f) out = it->get<float>();
    };
    positive("wheelRadius", look.wheelRadius);
    positive("wheelbase", look.wheelbase);
    positive("rearTyreWidth", look.rearTyreWidth);
    // Needs at least three entries, the first three being numbers; otherwise the fallback's stripe
    // stays whole. Further entries are ignored and alpha is always 1.
    if (auto it = j.find("stripe"); it != j.end() && it->is_array() && it->size() >= 3) {
        const auto& c = *it;
        if (c[0].is_number() && c[1].is_number() && c[2].is_number())
            look.stripe = {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), 1.f};
    }
    return look;
}

// The three groups of a bike, one draw each: the painted body, the bare parts, the lamps.
struct BikeParts {
    // Painted pieces are white or light grey, because their colour comes from the paint material.
    MeshKit body{"GarageBikeBody"};
    MeshKit parts{"GarageBikeParts"};
    MeshKit lamps{"GarageBikeLamps"};
    // Kept apart from the bike's own groups so that the gloves can be coloured through a separate
    // material.
    MeshKit gloves{"GarageBikeGloves"};
};

// A tyre with its rim, hub and spokes, axle along x.
void Wheel(MeshKit& parts, float radius, float width, float z, bool brakeDisc) {
    // An axle one radius above zero rests the tyre on the ground.
    const Vector3 axle{0.f, radius, z};
    const Vector3 sideways{0.f, 0.f, 90.f};
    parts.Add(mb::Cylinder(radius, width, 20, kTyre), axle, sideways);
    // The tyre is a solid cylinder, so the inner pieces show only by being wider. For a tyre 0.2
    // wide, the tyre's side is at 0.1 from the middle, the rim's at 0.104, the spokes' centres at
    // 0.106 and the hub's end at 0.13.
    parts.Add(mb::Cylinder(radius * 0.74f, width * 1.04f, 20, kRim), axle, sideways);
    parts.Add(mb::Cylinder(radius * 0.2f, width * 1.3f, 10, kChrome), axle, sideways);
    for (float side : {-1.f, 1.f}) {
        const float x = side * width * 0.53f;
        for (int i = 0; i < 5; ++i) {
            // Five spokes 72 degrees apart, turned by 0.3 radians so that none points straight
            // ahead.
            const float a = engine::Mathf::PI * 2.f * static_cast<float>(i) / 5.f + 0.3f;
            const Vector3 dir{0.f, std::sin(a), std::cos(a)};
            // Each spoke starts inside the hub (0.18 against 0.2 of the radius) and stops inside
            // the rim (0.72 against 0.74), so no end is left hanging.
            parts.Bar(axle + Vector3(x, 0.f, 0.f) + dir * radius * 0.18f, axle + Vector3(x, 0.f, 0.f) + dir * radius * 0.72f,
                      radius * 0.09f, kFrame);
        }
    }
    if (brakeDisc)
        parts.Add(mb::Cylinder(radius * 0.52f, 0.018f, 18, kChrome), axle + Vector3(width * 0.5f + 0.035f, 0.f, 0.f), sideways);
}

struct Frame {
    // Wheel radius, rear and front axle z, then front and rear tyre widths. Build fills these in,
    // and the helpers place their pieces from them.
    float r, zr, zf, wF, wR;
    Vector3 head;  // top of the steering head
    Vector3 pivot; // swingarm pivot
};

// Both legs start outside the front tyre by legOffset and lean back to the steering head, closing
// in to 0.6 of that offset. The lower 45 percent is the thicker dark part, the rest a thinner
// chrome tube.
void Fork(BikeParts& b, const Frame& f, float legOffset) {
    for (float side : {-1.f, 1.f}) {
        const Vector3 axle{side * (f.wF * 0.5f + legOffset), f.r, f.zf};
        const Vector3 top{side * (f.wF * 0.5f + legOffset * 0.6f), f.head.y, f.head.z};
        const Vector3 knee = axle + (top - axle) * 0.45f;
        b.parts.Bar(axle, knee, 0.07f, kFrame);
        b.parts.Bar(knee, top, 0.05f, kChrome);
    }
    // Reaches 1.2 times legOffset past the tyre on each side, beyond the legs' top centres at 0.6,
    // so it ties both legs together.
    b.parts.Add(mb::Box({f.wF + legOffset * 2.4f, 0.05f, 0.1f}, kFrame), f.head);
}

// The bar sits `rise` above the steering head and slightly behind it; a rise of 0, as on the
// faired bikes, keeps it level with the head.
void Handlebar(BikeParts& b, const Frame& f, float width, float rise, bool mirrors) {
    const Vector3 bar = f.head + Vector3(0.f, rise, -0.06f);
    b.parts.Bar(f.head, bar, 0.04f, kFrame);
    b.parts.Add(mb::Box({width, 0.035f, 0.035f}, kFrame), bar);
    for (float side : {-1.f, 1.f}) {
        // For a bar 0.7 wide the grip is centred at 0.31 and covers 0.245 to 0.375, just past the
        // bar's end at 0.35.
        const Vector3 grip = bar + Vector3(side * (width * 0.5f - 0.04f), 0.f, 0.f);
        b.parts.Add(mb::Box({0.13f, 0.05f, 0.05f}, kSeat), grip);
        // The rider's gloves rest over the grips: the back of the hand on top, the fingers curled in front.
        b.gloves.Add(mb::Box({0.12f, 0.035f, 0.1f}, Color::White()), grip + Vector3(0.f, 0.035f, -0.01f));
        b.gloves.Add(mb::Box({0.11f, 0.07f, 0.035f}, Color::White()), grip + Vector3(0.f, 0.005f, 0.04f));
        // Multiplying by side moves this piece towards the bike's middle on both hands. All glove
        // pieces are white, as the glove material supplies their colour.
        b.gloves.Add(mb::Box({0.09f, 0.05f, 0.06f}, Color::White()), grip + Vector3(side * -0.09f, 0.02f, -0.03f));
        if (mirrors) {
            const Vector3 stalk = bar + Vector3(side * width * 0.36f, 0.f, 0.f);
            b.parts.Bar(stalk, stalk + Vector3(side * 0.05f, 0.2f, 0.02f), 0.018f, kChrome);
            b.parts.Add(mb::Box({0.11f, 0.07f, 0.02f}, kFrame), stalk + Vector3(side * 0.06f, 0.23f, 0.02f));
        }
    }
}

// With `exposed`, a tilted cylinder block is added above the main block. The faired bikes leave it
// out because their panels cover that space.
void Engine(BikeParts& b, const Frame& f, bool exposed) {
    const float y = f.r + 0.02f;
    b.parts.Add(mb::Box({0.3f, 0.3f, 0.42f}, kEngine), {0.f, y, 0.02f});
    if (exposed) {
        b.parts.Add(mb::Box({0.27f, 0.2f, 0.24f}, kEngine), {0.f, y + 0.24f, 0.13f}, {-22.f, 0.f, 0.f});
        // Three fins at 0.18, 0.23 and 0.28 above the block's centre, with the cylinder's tilt. At
        // 0.31 wide against 0.27 they stand out 0.02 on each side.
        for (int i = 0; i < 3; ++i)
            b.parts.Add(mb::Box({0.31f, 0.018f, 0.22f}, kChrome), {0.f, y + 0.18f + 0.05f * i, 0.15f}, {-22.f, 0.f, 0.f});
    }
    b.parts.Add(mb::Box({0.34f, 0.12f, 0.16f}, kFrame), {0.f, y - 0.12f, 0.1f}); // the sump
}

// A pipe runs from the engine's front down under it and back to the silencer, which sits clear of
// the rear tyre. A single exhaust goes on the +x side, a twin on both.
void Exhaust(BikeParts& b, const Frame& f, bool twin, float tipRise) {
    for (float side : twin ? std::vector<float>{-1.f, 1.f} : std::vector<float>{1.f}) {
        const Vector3 header{side * 0.12f, f.r + 0.05f, 0.22f};
        const Vector3 under{side * 0.16f, f.r - 0.13f, -0.08f};
        const Vector3 can{side * (f.wR * 0.5f + 0.1f), f.r + 0.02f + tipRise, f.zr + 0.32f};
        b.parts.Bar(header, under, 0.045f, kChrome);
        b.parts.Bar(under, can, 0.05f, kChrome);
        // A larger tipRise lifts the silencer and turns it further from level: 0.08 gives 85.2
        // degrees and 0.3 gives 72, where 90 lies flat along z.
        b.parts.Add(mb::Cylinder(0.075f, 0.42f, 12, kChrome), can + Vector3(0.f, tipRise * 0.4f, -0.15f),
                    {90.f - tipRise * 60.f, 0.f, 0.f});
    }
}

// The arms spread from 0.11 at the pivot to just outside the rear tyre: a tyre 0.2 wide puts their
// ends at 0.135. They stretch with the wheelbase, since the pivot's z is fixed.
void Swingarm(BikeParts& b, const Frame& f) {
    for (float side : {-1.f, 1.f}) {
        const Vector3 from = f.pivot + Vector3(side * 0.11f, 0.f, 0.f);
        const Vector3 to{side * (f.wR * 0.5f + 0.035f), f.r, f.zr};
        b.parts.Bar(from, to, 0.06f, kFrame);
    }
    b.parts.Add(mb::Cylinder(0.045f, 0.3f, 8, kChrome), f.pivot, {0.f, 0.f, 90.f});
}

// Turned 90 degrees about x, the headlamp disc faces along z. The indicators are offset from the
// lamp sizes, so a bigger lamp pushes them outwards.
void Lamps(BikeParts& b, const Vector3& head, float headRadius, const Vector3& tail, float tailWidth) {
    b.lamps.Add(mb::Cylinder(headRadius, 0.03f, 14, kHeadLamp), head, {90.f, 0.f, 0.f});
    b.lamps.Add(mb::Box({tailWidth, 0.05f, 0.03f}, kTailLamp), tail);
    for (float side : {-1.f, 1.f}) {
        b.lamps.Add(mb::Box({0.05f, 0.035f, 0.05f}, kIndicator), head + Vector3(side * (headRadius + 0.1f), -0.02f, -0.06f));
        b.lamps.Add(mb::Box({0.05f, 0.035f, 0.05f}, kIndicator), tail + Vector3(side * (tailWidth * 0.5f + 0.06f), 0.f, 0.02f));
    }
}

// Uses the shared wheels, fork, bars and lamps but no swingarm, engine or exhaust helper, as its
// body hides most of that. As in the other builders, panel sizes are fixed: radius and wheelbase
// move the panels without stretching them, so an extreme look can open gaps.
void BuildScooter(BikeParts& b, const Frame& f, const GarageMotorLook& look) {
    const float r = f.r;
    Wheel(b.parts, r, f.wF, f.zf, true);
    Wheel(b.parts, r, f.wR, f.zr, false);
    Fork(b, f, 0.02f);
    // Floorboard, leg shield with its nose, and the rounded rear body carrying the seat.
    b.body.Add(mb::Box({0.36f, 0.07f, 0.62f}, Color::White()), {0.f, r * 0.95f, -0.02f});
    b.body.Add(mb::Box({0.46f, 0.72f, 0.07f}, Color::White()), {0.f, r + 0.38f, f.zf - 0.22f}, {-14.f, 0.f, 0.f});
    b.body.Add(mb::Wedge({0.4f, 0.3f, 0.22f}, Color::White()), {0.f, r + 0.22f, f.zf - 0.08f}, {0.f, 0.f, 0.f});
    b.body.Add(mb::Box({0.4f, 0.34f, 0.66f}, Color::White()), {0.f, r + 0.3f, f.zr + 0.3f});
    b.body.Add(mb::Box({0.34f, 0.1f, 0.6f}, Color{0.82f, 0.82f, 0.82f, 1.f}), {0.f, r + 0.5f, f.zr + 0.3f});
    // The tyre's top is at twice the radius, so this fender, 0.04 thick, clears it by 0.03.
    b.body.Add(mb::Box({f.wF + 0.08f, 0.04f, 0.42f}, Color::White()), {0.f, 2.f * r + 0.05f, f.zf});
    b.parts.Add(mb::Box({0.38f, 0.09f, 0.58f}, kSeat), {0.f, r + 0.6f, f.zr + 0.32f});
    // The stripe goes with the parts, not the body, so the paint colour doesn't reach it. Scaled
    // by 1.02 it is 0.428 wide against the body's 0.4, and so shows about 0.014 on each flank.
    b.parts.Add(mb::Box({0.42f, 0.025f, 0.5f}, look.stripe), {0.f, r + 0.33f, f.zr + 0.3f}, {}, {1.02f, 1.f, 1.f});
    Handlebar(b, f, 0.6f, 0.1f, true);
    b.body.Add(mb::Box({0.3f, 0.12f, 0.18f}, Color::White()), f.head + Vector3(0.f, 0.1f, 0.f));
    b.parts.Add(mb::Cylinder(0.06f, 0.3f, 10, kChrome), {0.16f, r - 0.02f, f.zr + 0.15f}, {90.f, 0.f, 0.f});
    Lamps(b, f.head + Vector3(0.f, 0.12f, 0.1f), 0.075f, {0.f, r + 0.42f, f.zr - 0.04f}, 0.2f);
}

// The open build: nothing covers the engine, so it is drawn with its cylinder and fins, and frame
// spars join the steering head, pivot and seat.
void BuildNaked(BikeParts& b, const Frame& f, const GarageMotorLook& look) {
    const float r = f.r;
    Wheel(b.parts, r, f.wF, f.zf, true);
    Wheel(b.parts, r, f.wR, f.zr, false);
    Fork(b, f, 0.035f);
    Swingarm(b, f);
    Engine(b, f, true);
    Exhaust(b, f, false, 0.08f);
    // Frame spars from the steering head back to the pivot and the seat.
    const Vector3 seatStart{0.f, r + 0.5f, -0.22f};
    for (float side : {-1.f, 1.f}) {
        b.parts.Bar(f.head + Vector3(side * 0.05f, -0.05f, 0.f), f.pivot + Vector3(side * 0.1f, 0.05f, 0.f), 0.055f, kFrame);
        b.parts.Bar(seatStart + Vector3(side * 0.09f, 0.f, 0.f), Vector3(side * 0.08f, r + 0.58f, f.zr + 0.1f), 0.04f, kFrame);
    }
    b.parts.Bar(f.head, seatStart, 0.06f, kFrame);
    // Tank, side covers, tail, fender and headlamp shell in the paint.
    b.body.Add(mb::Box({0.38f, 0.24f, 0.5f}, Color::White()), {0.f, r + 0.54f, 0.04f});
    b.body.Add(mb::Box({0.3f, 0.09f, 0.42f}, Color::White()), {0.f, r + 0.69f, 0.02f});
    b.body.Add(mb::Box({0.3f, 0.17f, 0.22f}, Color{0.85f, 0.85f, 0.85f, 1.f}), {0.f, r + 0.38f, -0.3f});
    b.body.Add(mb::Wedge({0.24f, 0.13f, 0.42f}, Color::White()), {0.f, r + 0.62f, f.zr + 0.2f});
    b.body.Add(mb::Box({f.wF + 0.06f, 0.03f, 0.46f}, Color::White()), {0.f, 2.f * r + 0.05f, f.zf + 0.02f}, {-8.f, 0.f, 0.f});
    // The shell's front face is at 0.22 ahead of the head and the lamp reaches 0.24, so the lamp
    // shows in front with a painted ring 0.025 wide around it.
    b.body.Add(mb::Cylinder(0.11f, 0.12f, 14, Color::White()), f.head + Vector3(0.f, -0.05f, 0.16f), {90.f, 0.f, 0.f});
    // The upper tank piece tops out at 0.735 above the axle and the stripe at 0.746. Raising the
    // tank without the stripe would bury it.
    b.parts.Add(mb::Box({0.09f, 0.012f, 0.46f}, look.stripe), {0.f, r + 0.74f, 0.02f});
    b.parts.Add(mb::Box({0.3f, 0.08f, 0.5f}, kSeat), {0.f, r + 0.62f, -0.36f});
    Handlebar(b, f, 0.7f, 0.12f, true);
    Lamps(b, f.head + Vector3(0.f, -0.05f, 0.225f), 0.085f, {0.f, r + 0.6f, f.zr - 0.03f}, 0.14f);
}

// Serves both faired styles. With `super` the bike has a raised twin exhaust, a lower upper body,
// a taller tail and winglets.
void BuildFaired(BikeParts& b, const Frame& f, const GarageMotorLook& look, bool super) {
    const float r = f.r;
    Wheel(b.parts, r, f.wF, f.zf, true);
    Wheel(b.parts, r, f.wR, f.zr, false);
    Fork(b, f, 0.03f);
    Swingarm(b, f);
    Engine(b, f, false);
    Exhaust(b, f, super, super ? 0.3f : 0.14f);
    for (float side : {-1.f, 1.f})
        b.parts.Bar(f.head + Vector3(side * 0.07f, -0.06f, -0.02f), f.pivot + Vector3(side * 0.11f, 0.04f, 0.f), 0.06f, kChrome);
    // Moves the nose, upper panels, tank, seat, screen, headlamp and stripes as one. A detail that
    // rests on any of these must add it too, while the lower panels, tail and fender stay where
    // they are.
    const float low = super ? -0.03f : 0.f;
    const Color shade{0.82f, 0.82f, 0.82f, 1.f};
    // The fairing: a pointed nose under the screen, the upper and lower side panels, a belly pan.
    b.body.Add(mb::Wedge({0.36f, 0.26f, 0.42f}, Color::White()), {0.f, f.head.y - 0.05f + low, f.zf - 0.1f});
    // The flank stripes below copy this panel's z and 8 degree tilt. Its side is at 0.22 and the
    // stripes reach 0.228, so moving, widening or tilting it means changing them as well.
    b.body.Add(mb::Box({0.44f, 0.3f, 0.48f}, Color::White()), {0.f, r + 0.47f + low, f.zf - 0.5f}, {8.f, 0.f, 0.f});
    b.body.Add(mb::Box({0.4f, 0.2f, 0.46f}, shade), {0.f, r + 0.2f, f.zf - 0.6f}, {4.f, 0.f, 0.f});
    b.body.Add(mb::Box({0.3f, 0.1f, 0.56f}, shade), {0.f, r - 0.08f, -0.06f});
    // Tank, a tail that rises to a point and the panel under the seat.
    b.body.Add(mb::Box({0.36f, 0.2f, 0.42f}, Color::White()), {0.f, r + 0.62f + low, -0.06f});
    b.body.Add(mb::Box({0.28f, 0.06f, 0.36f}, Color::White()), {0.f, r + 0.74f + low, -0.08f});
    b.body.Add(mb::Wedge({0.26f, super ? 0.22f : 0.18f, 0.56f}, Color::White()), {0.f, r + 0.7f, f.zr + 0.26f});
    b.body.Add(mb::Box({0.2f, 0.12f, 0.4f}, shade), {0.f, r + 0.52f, f.zr + 0.34f});
    b.body.Add(mb::Box({f.wF + 0.05f, 0.03f, 0.4f}, Color::White()), {0.f, 2.f * r + 0.045f, f.zf + 0.02f}, {-10.f, 0.f, 0.f});
    // Winglets 0.1 wide centred at 0.27, so their inner edges begin about where the side panels
    // end; `side` mirrors the tilt.
    if (super)
        for (float side : {-1.f, 1.f})
            b.body.Add(mb::Box({0.1f, 0.02f, 0.16f}, Color::White()), {side * 0.27f, r + 0.5f, f.zf - 0.36f},
                       {0.f, 0.f, side * -18.f});
    // Racing stripes along both flanks and over the tank, the windscreen and the seat.
    for (float side : {-1.f, 1.f})
        b.parts.Add(mb::Box({0.012f, 0.07f, 0.44f}, look.stripe), {side * 0.222f, r + 0.5f + low, f.zf - 0.5f}, {8.f, 0.f, 0.f});
    b.parts.Add(mb::Box({0.07f, 0.012f, 0.36f}, look.stripe), {0.f, r + 0.775f + low, -0.08f});
    b.parts.Add(mb::Box({0.34f, 0.02f, 0.32f}, kGlass), {0.f, f.head.y + 0.1f + low, f.zf - 0.36f}, {-55.f, 0.f, 0.f});
    b.parts.Add(mb::Box({0.28f, 0.07f, 0.36f}, kSeat), {0.f, r + 0.66f + low, -0.42f});
    Handlebar(b, f, 0.56f, 0.0f, false);
    // The nose wedge ends 0.11 ahead of the front axle and the lamp reaches 0.115, just enough to
    // show.
    Lamps(b, {0.f, f.head.y - 0.1f + low, f.zf + 0.1f}, 0.06f, {0.f, r + 0.73f, f.zr - 0.03f}, 0.12f);
}

} // namespace

// Looks are layered: built-in values, then the file's "default", then the entry for this path. A
// missing or malformed file gives the built-in look, a path without an entry the default one with
// a warning.
GarageMotorLook GarageMotorTemplates::LookFor(const std::string& templatePath) {
    GarageMotorLook fallback;
    const nlohmann::json* file = engine::Resources::LoadJson(kLookFile);
    if (!file || !file->is_object()) return fallback;
    // Must come before the templates are searched, since a template's entry inherits from this
    // result.
    if (auto it = file->find("default"); it != file->end()) fallback = ParseLook(*it, fallback);
    if (auto all = file->find("templates"); all != file->end() && all->is_object())
        if (auto it = all->find(templatePath); it != all->end()) return ParseLook(*it, fallback);
    engine::Debug::LogWarning("No garage bike look for '" + templatePath + "'; using the default one.");
    return fallback;
}

// The catalogue has to be available by now, because only bikes listed at this moment get a
// template. Null entries and bikes without a garage prefab path are skipped.
void GarageMotorTemplates::RegisterAll() {
    for (const MotorStats* stats : ResourcesWrapper::GetAllMotorStats()) {
        if (!stats || stats->GarageMotorPrefab.empty()) continue;
        GarageMotorLook look = LookFor(stats->GarageMotorPrefab);
        // The look is captured by value: the local is gone long before a bike is built. It also
        // means the file's values are fixed at registration.
        engine::Templates::Register(stats->GarageMotorPrefab, [look](engine::GameObject& root) { Build(root, look); });
    }
}

void GarageMotorTemplates::Build(engine::GameObject& root, const GarageMotorLook& look) {
    Frame f;
    f.r = look.wheelRadius;
    f.zr = -look.wheelbase * 0.5f;
    f.zf = look.wheelbase * 0.5f;
    f.wR = look.rearTyreWidth;
    // The front tyre is 0.78 of the rear but at least 0.11: a rear of 0.2 gives 0.156, while 0.12
    // would give 0.094 and is raised to 0.11.
    f.wF = std::max(0.11f, look.rearTyreWidth * 0.78f);
    const bool faired = look.style == GarageMotorLook::Style::Sport || look.style == GarageMotorLook::Style::Super;
    // The head lies behind the front axle, which gives the fork its rake; faired bikes have it
    // 0.02 higher and 0.03 further back.
    f.head = {0.f, f.r + (faired ? 0.66f : 0.64f), f.zf - (faired ? 0.3f : 0.27f)};
    f.pivot = {0.f, f.r + 0.16f, -0.16f};

    BikeParts b;
    switch (look.style) {
    case GarageMotorLook::Style::Scooter: BuildScooter(b, f, look); break;
    case GarageMotorLook::Style::Naked: BuildNaked(b, f, look); break;
    case GarageMotorLook::Style::Sport: BuildFaired(b, f, look, false); break;
    case GarageMotorLook::Style::Super: BuildFaired(b, f, look, true); break;
    }

    engine::GameObject& model = engine::CreateGameObject("Model", &root.transform());
    // New materials are made on every call, so colouring one bike leaves other bikes built from
    // the same template unchanged.
    auto paint = std::make_shared<engine::Material>("Paint", Color::White());
    paint->name = "GarageBikePaint";
    auto parts = std::make_shared<engine::Material>("Standard", Color::White());
    // Unlit, so the lamps keep their full colour whatever light falls on the bike.
    auto lamps = std::make_shared<engine::Material>("Unlit", Color::White());
    auto gloves = std::make_shared<engine::Material>("Standard", Color::White());
    gloves->name = "GarageBikeGloves";
    // The bike is drawn before the showroom around it: what it hides is then never shaded.
    for (const auto& material : {paint, parts, lamps, gloves}) material->renderQueue = kQueueBike;
    b.body.Attach("Body", model.transform(), paint);
    b.parts.Attach("Parts", model.transform(), parts);
    b.lamps.Attach("Lamps", model.transform(), lamps);
    b.gloves.Attach("Gloves", model.transform(), gloves);

    // Only paint and gloves are handed over. Stripes, seat, metal and lamps lie in the other two
    // groups and keep their own colours when the bike is repainted.
    auto& painter = root.AddComponent<MenuMotorPainter>();
    painter.materialsToBeColored.push_back(paint);
    painter.materialsToBeGloved.push_back(gloves);
}

} // namespace game
