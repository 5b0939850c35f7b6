/*
 * Builds the UI's sprite atlas from code: small functions decide, for a point of a square, which
 * colour lies there, and a table pairs each of them with a sprite name and a size in cells.
 * Constructing an atlas only runs the layout, which gives each table entry a place, its texture
 * coordinates and its pixel cell. The bitmap is rasterised later, on the first request for pixels,
 * by walking the same table again and averaging several samples per pixel. Layout and drawing
 * share nothing but the position in that table, so it has to come out in the same order both
 * times. Lookups by name or inline number read only the layout and never cause drawing.
 */
#include "engine/ui/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <mutex>
#include <set>

#include "engine/Log.h"

namespace engine::ui {

namespace {

constexpr int kCell = 64;   // every sprite gets a 64 x 64 cell
constexpr int kSamples = 3; // 3 x 3 supersampling for smooth edges

// A shape: colour and coverage at a point of the square [-1, 1]^2, y up.
using Shape = std::function<Color(Vector2)>;

// White either way it is asked: alpha is 1 or 0 with nothing between, so the soft edges come
// solely from the averaging in Draw.
Color Solid(bool inside) { return inside ? Color(1, 1, 1, 1) : Color(0, 0, 0, 0); }

// Projects p onto the line through a and b and clamps t to the segment, so points past an end
// measure to that end: p (2, 1) against (0, 0)-(1, 0) gives t = 1 and a distance of about 1.41.
// Comparing the result with a width therefore draws a bar with round ends that reach that width
// beyond a and b. The two ends must differ, as t divides by the squared length.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float t = Mathf::Clamp01(glm::dot(p - a, ab) / glm::dot(ab, ab));
    return glm::length(p - (a + ab * t));
}

// The half size includes the rounding: q is measured from an inner box shrunk by the radius, and
// whatever lies within the radius of that box is inside. With half 0.98 and radius 0.35 the corner
// point (0.98, 0.98) gives q = (0.35, 0.35), length about 0.49, so it is cut off.
bool RoundedBox(Vector2 p, Vector2 half, float radius) {
    Vector2 q = glm::abs(p) - (half - Vector2(radius));
    return glm::length(glm::max(q, Vector2(0.f))) + std::min(std::max(q.x, q.y), 0.f) <= radius;
}

// Even-odd test: a ray from p towards larger x flips the answer at each edge it crosses. Vertices
// may run either way round and the outline may be concave; it needn't repeat its first point.
bool InPolygon(Vector2 p, const Vector2* v, int n) {
    bool inside = false;
    // j trails i and starts at the last vertex, which brings in the closing edge. An edge counts
    // only if its ends are on different sides of p.y; that skips horizontal edges, so the division
    // by the height difference never divides by zero, and a vertex shared by two edges isn't
    // counted twice on the way through.
    for (int i = 0, j = n - 1; i < n; j = i++)
        if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    return inside;
}

// The head narrows to a tip at x = 0.95, and the stem runs slightly into it so that no seam shows.
// Other directions come from swapping or negating the coordinates before the call rather than from
// shapes of their own.
bool ArrowRight(Vector2 p) {
    bool head = p.x >= 0.f && p.x <= 0.95f && std::fabs(p.y) <= (0.95f - p.x) * 0.95f;
    bool stem = p.x >= -0.9f && p.x < 0.05f && std::fabs(p.y) <= 0.28f;
    return head || stem;
}

// Ten vertices 36 degrees apart alternate between the outer and the inner radius. Starting at 90
// degrees puts the first point straight up; the next vertex, at 126 degrees, is a notch.
bool Star(Vector2 p) {
    Vector2 v[10];
    for (int i = 0; i < 10; ++i) {
        float a = (90.f + 36.f * float(i)) * Mathf::Deg2Rad;
        float r = i % 2 == 0 ? 0.98f : 0.42f;
        v[i] = Vector2(std::cos(a), std::sin(a)) * r;
    }
    return InPolygon(p, v, 10);
}

bool Gear(Vector2 p) {
    float r = glm::length(p);
    if (r < 0.32f) return false;
    // atan2 can be negative and fmod keeps that sign, so a full turn is added first: -10 degrees
    // becomes 350, which is 35 into its 45-degree step and so falls in a gap. The 45-degree step
    // makes eight teeth, each 22 degrees wide.
    float a = std::atan2(p.y, p.x) * Mathf::Rad2Deg + 360.f;
    bool tooth = std::fmod(a, 45.f) < 22.f;
    return r <= (tooth ? 0.97f : 0.75f);
}

bool Lock(Vector2 p) {
    bool body = RoundedBox(p - Vector2(0.f, -0.3f), {0.75f, 0.6f}, 0.12f);
    float r = glm::length(p - Vector2(0.f, 0.3f));
    // The half ring begins at y = 0.3, the top edge of the body, and the legs continue its width:
    // 0.42 plus or minus 0.1 is the same 0.32 to 0.52.
    bool shackle = p.y >= 0.3f && r >= 0.32f && r <= 0.52f;
    bool legs = p.y >= 0.f && p.y < 0.3f && std::fabs(std::fabs(p.x) - 0.42f) <= 0.1f;
    bool hole = glm::length(p - Vector2(0.f, -0.25f)) < 0.15f;
    // The hole is taken out of the body alone, before the other parts are added.
    return (body && !hole) || shackle || legs;
}

// A chequered flag on its pole: white squares and faint ones, waving a little.
Color Flag(Vector2 p) {
    if (std::fabs(p.x + 0.78f) <= 0.08f && p.y >= -0.95f && p.y <= 0.92f) return Color::White();
    // Bending y before the bounds test makes the cloth's edges and its squares follow the same
    // curve; the pole is tested above with the unbent point.
    const float wave = 0.06f * std::sin((p.x + 0.7f) * 3.2f);
    const float y = p.y - wave;
    if (p.x < -0.66f || p.x > 0.92f || y < -0.05f || y > 0.88f) return {0, 0, 0, 0};
    // The cloth is 1.58 by 0.93, which gives four columns and three rows. The bounds test above
    // keeps both quotients from going negative, so the cast rounds down as the pattern needs.
    const int column = static_cast<int>((p.x + 0.66f) / 0.395f), row = static_cast<int>((y + 0.05f) / 0.31f);
    return (column + row) % 2 == 0 ? Color::White() : Color(1, 1, 1, 0.35f);
}

// A cup on a stem and a plinth, with a handle each side.
bool Trophy(Vector2 p) {
    // Depth is 0 at the rim and 1 at the bottom of the bowl, and the half width follows an
    // ellipse: at y = 0.375 depth is 0.5 and the half width about 0.52. Both are worked out before
    // the height is checked, so the max keeps the square root from a negative number lower down.
    const float depth = (0.85f - p.y) / 0.95f;
    const float rim = 0.6f * std::sqrt(std::max(0.f, 1.f - depth * depth));
    const bool bowl = p.y >= -0.1f && p.y <= 0.85f && std::fabs(p.x) <= rim;
    // Taking |p.x| mirrors one ring to both sides; the 0.5 limit below drops the part of it that
    // would lie inside the bowl.
    const float handle = glm::length(Vector2(std::fabs(p.x) - 0.55f, p.y - 0.5f));
    const bool handles = std::fabs(p.x) > 0.5f && handle >= 0.16f && handle <= 0.28f;
    const bool stem = std::fabs(p.x) <= 0.1f && p.y >= -0.6f && p.y <= 0.f;
    const bool plinth =
        (std::fabs(p.x) <= 0.5f && p.y >= -0.92f && p.y <= -0.66f) || (std::fabs(p.x) <= 0.3f && p.y > -0.66f && p.y <= -0.56f);
    return bowl || handles || stem || plinth;
}

// Tested from the outside in, so each return can assume the earlier regions are ruled out:
// nothing, then the border 0.12 wide, then the middle disc, then the field around it.
Color Cash(Vector2 p) {
    if (!RoundedBox(p, {0.98f, 0.62f}, 0.12f)) return {0, 0, 0, 0};
    if (!RoundedBox(p, {0.86f, 0.5f}, 0.08f)) return Color::FromBytes(40, 140, 60);
    if (glm::length(p) < 0.3f) return Color::FromBytes(200, 240, 190);
    return Color::FromBytes(80, 190, 95);
}

// A level still to take, on a stat row: an arrow up in the upgrade green.
Color UpgradeArrow(Vector2 p) { return ArrowRight({p.y, p.x}) ? Color::FromBytes(195, 248, 46) : Color{0, 0, 0, 0}; }

Color Diamond(Vector2 p) {
    Vector2 outline[6] = {{-0.95f, 0.35f}, {-0.5f, 0.8f}, {0.5f, 0.8f}, {0.95f, 0.35f}, {0.f, -0.95f}, {-0.95f, 0.35f}};
    // Passes five points, since InPolygon closes the outline back to the first by itself.
    if (!InPolygon(p, outline, 5)) return {0, 0, 0, 0};
    if (p.y > 0.35f) return Color::FromBytes(170, 240, 255);
    // The lighter middle facet widens downwards: its half width is 0.345 at y = 0.35 and 0.45 at y
    // = 0. Below about y = -0.24 it is wider than the outline, so the darker sides end there in a
    // point.
    return std::fabs(p.x) < 0.45f - p.y * 0.3f ? Color::FromBytes(90, 210, 255) : Color::FromBytes(40, 160, 235);
}

// A present with a bow: the shop's free packs.
bool Gift(Vector2 p) {
    bool box = RoundedBox(p - Vector2(0.f, -0.38f), {0.72f, 0.5f}, 0.08f);
    bool lid = RoundedBox(p - Vector2(0.f, 0.25f), {0.86f, 0.17f}, 0.06f);
    bool ribbon = std::fabs(p.x) < 0.11f;
    float left = glm::length(p - Vector2(-0.3f, 0.62f)), right = glm::length(p - Vector2(0.3f, 0.62f));
    bool bow = (left <= 0.27f && left >= 0.13f) || (right <= 0.27f && right >= 0.13f);
    // The ribbon is a gap cut through box and lid, so whatever lies behind the sprite shows there.
    // The bow is added after the cut and stays whole in the middle.
    return ((box || lid) && !ribbon) || bow;
}

// A paintbrush held at a slant: paint jobs.
bool Brush(Vector2 p) {
    // Along the brush (u, from the handle's end to the tip) and across it (w).
    const Vector2 axis = glm::normalize(Vector2(-1.f, -1.f));
    const Vector2 q = p - Vector2(0.82f, 0.82f);
    // The axis has unit length, so the dot product is the distance along the brush and the cross
    // product the distance from its centre line. The handle starts at (0.82, 0.82), and u = 2.3
    // ends near (-0.81, -0.81).
    const float u = glm::dot(q, axis), w = std::fabs(q.x * axis.y - q.y * axis.x);
    bool handle = u >= 0.f && u <= 0.95f && w <= 0.11f + 0.05f * u;
    bool ferrule = u > 0.95f && u <= 1.2f && w <= 0.26f;
    // The half width shrinks from 0.34 at the start to about 0.07 at the tip. Starting at 1.25
    // leaves a thin gap after the ferrule, which ends at 1.2.
    bool bristles = u > 1.25f && u <= 2.3f && w <= 0.34f * std::sqrt(std::max(0.f, (2.35f - u) / 1.1f));
    return handle || ferrule || bristles;
}

// A page of a calendar: the daily rewards.
bool Calendar(Vector2 p) {
    bool outer = RoundedBox(p - Vector2(0.f, -0.08f), {0.86f, 0.8f}, 0.12f);
    bool inner = RoundedBox(p - Vector2(0.f, -0.2f), {0.72f, 0.56f}, 0.04f);
    bool rings = (std::fabs(std::fabs(p.x) - 0.42f) < 0.09f) && p.y > 0.55f && p.y < 0.98f;
    Vector2 cell = p - Vector2(0.f, -0.2f);
    // The page is 1.44 by 1.12, so steps of 0.48 and 0.37 give three columns and three rows of
    // marks. Offsetting by the half size makes the fmod arguments non-negative within the page,
    // and the result is used only there.
    bool day = std::fabs(std::fmod(cell.x + 0.72f, 0.48f) - 0.24f) < 0.13f &&
               std::fabs(std::fmod(cell.y + 0.56f, 0.37f) - 0.185f) < 0.1f;
    return (outer && !inner) || (inner && day) || rings;
}

// The advert network's small "i" in a circle, on every advert.
bool AdChoices(Vector2 p) {
    float r = glm::length(p);
    bool ring = r <= 0.98f && r >= 0.8f;
    bool dot = glm::length(p - Vector2(0.f, 0.42f)) <= 0.15f;
    bool stem = std::fabs(p.x) <= 0.12f && p.y >= -0.55f && p.y <= 0.18f;
    return ring || dot || stem;
}

// A sports bike from the side, facing right, on [-2, 2] x [-1, 1]: the body in white
// to be tinted with the bike's colour, the seat, engine and exhaust in greys that the
// tint darkens, a see-through screen ...
Color BikeBody(Vector2 p) {
    static const Vector2 body[16] = {{-1.85f, 0.42f}, {-1.35f, 0.33f},  {-0.5f, 0.27f}, {-0.35f, 0.36f},
                                     {0.05f, 0.5f},   {0.5f, 0.46f},    {0.72f, 0.74f}, {0.92f, 0.7f},
                                     {1.25f, 0.36f},  {1.12f, 0.02f},   {0.7f, -0.1f},  {0.55f, -0.45f},
                                     {-0.3f, -0.48f}, {-0.45f, -0.05f}, {-1.25f, 0.1f}, {-1.7f, 0.2f}};
    static const Vector2 seat[4] = {{-1.3f, 0.36f}, {-0.52f, 0.3f}, {-0.5f, 0.2f}, {-1.25f, 0.24f}};
    static const Vector2 screen[4] = {{0.52f, 0.48f}, {0.72f, 0.76f}, {0.86f, 0.72f}, {0.7f, 0.47f}};
    static const Vector2 engine[5] = {{-0.25f, -0.05f}, {0.45f, -0.08f}, {0.5f, -0.42f}, {-0.25f, -0.44f}, {-0.35f, -0.2f}};
    const Color white = Color::White(), dark = Color::FromBytes(52, 52, 58), mid = Color::FromBytes(120, 120, 128),
                light = Color::FromBytes(215, 215, 222);
    // The first hit wins, so the order of these tests is front to back. The screen, seat, exhaust
    // and engine come before the body because they overlap it; the swingarm, fork and handlebar
    // come after it and show only where they stick out.
    if (InPolygon(p, screen, 4)) return {0.8f, 0.9f, 1.f, 0.55f};
    if (InPolygon(p, seat, 4)) return dark;
    if (SegmentDistance(p, {-0.35f, -0.3f}, {-1.1f, 0.02f}) <= 0.08f) return light; // exhaust
    if (InPolygon(p, engine, 5)) return mid;
    if (InPolygon(p, body, 16)) return white;
    if (SegmentDistance(p, {-1.3f, -0.42f}, {-0.3f, -0.28f}) <= 0.08f) return mid; // swingarm
    if (SegmentDistance(p, {0.95f, 0.42f}, {1.3f, -0.42f}) <= 0.07f) return light; // fork
    if (SegmentDistance(p, {0.7f, 0.62f}, {0.95f, 0.78f}) <= 0.045f) return dark;  // handlebar
    return {0, 0, 0, 0};
}

// ... and its wheels in their own colours, drawn over the body untinted.
Color BikeWheels(Vector2 p) {
    // The wheel centres are 2.6 apart and the radius is 0.56, so a point can be in one wheel at
    // most and the first wheel that contains it settles the colour.
    for (float cx : {-1.3f, 1.3f}) {
        Vector2 d = p - Vector2(cx, -0.42f);
        float r = glm::length(d);
        if (r > 0.56f) continue;
        if (r > 0.41f) return Color::FromBytes(28, 30, 34);                // tyre
        if (r > 0.34f || r < 0.1f) return Color::FromBytes(200, 205, 212); // rim and hub
        // Five spokes, 72 degrees apart. They run to 0.36, past the inner edge of the rim at 0.34,
        // so they join it without a gap.
        for (int k = 0; k < 5; ++k) {
            float a = (18.f + 72.f * float(k)) * Mathf::Deg2Rad;
            if (SegmentDistance(d, {0.f, 0.f}, Vector2(std::cos(a), std::sin(a)) * 0.36f) <= 0.035f)
                return Color::FromBytes(200, 205, 212);
        }
        // Between the spokes the picture is transparent, so what was drawn underneath shows
        // through the wheel.
        return {0, 0, 0, 0};
    }
    return {0, 0, 0, 0};
}

// A motorbike seen from its left: two wheels, the frame between them, rider-less.
bool Motorbike(Vector2 p) {
    auto wheel = [&](Vector2 c) {
        float r = glm::length(p - c);
        return r <= 0.34f && r >= 0.2f;
    };
    auto hub = [&](Vector2 c) { return glm::length(p - c) <= 0.07f; };
    const Vector2 rear{-0.6f, -0.42f}, front{0.62f, -0.42f};
    Vector2 body[6] = {{-0.5f, -0.05f}, {-0.15f, -0.32f}, {0.3f, -0.3f}, {0.42f, 0.1f}, {0.05f, 0.2f}, {-0.55f, 0.12f}};
    // This strut and the fork below start at the wheel centres, so moving rear or front moves
    // those ends as well, while the other ends and the body outline stay where they are.
    const bool frame = InPolygon(p, body, 6) || SegmentDistance(p, rear, {-0.15f, -0.25f}) <= 0.07f;
    const bool fork = SegmentDistance(p, front, {0.4f, 0.22f}) <= 0.06f;
    const bool bar = SegmentDistance(p, {0.4f, 0.22f}, {0.28f, 0.42f}) <= 0.06f;
    const bool seat = SegmentDistance(p, {-0.62f, 0.16f}, {-0.12f, 0.2f}) <= 0.07f;
    const bool screen = SegmentDistance(p, {0.42f, 0.12f}, {0.58f, 0.3f}) <= 0.05f;
    return wheel(rear) || wheel(front) || hub(rear) || hub(front) || frame || fork || bar || seat || screen;
}

// A road running into the distance, its dashed centre line cut out of it.
bool Highway(Vector2 p) {
    if (p.y < -0.95f || p.y > 0.9f) return false;
    const float t = (p.y + 0.95f) / 1.85f; // 0 at the bottom, 1 at the horizon
    const float half = 0.95f - 0.8f * t;
    // Five dashes, each cut over 55% of its step, narrow with the road. Halfway up, t * 5 is 2.5
    // and its fraction 0.5 is in a dash; the cut is then 0.055 to each side in a road of 0.55.
    const bool dash = std::fabs(p.x) < 0.07f * (1.f - t) + 0.02f && std::fmod(t * 5.f, 1.f) < 0.55f;
    return std::fabs(p.x) <= half && !dash;
}

bool Desert(Vector2 p) {
    const bool sun = glm::length(p - Vector2(0.45f, 0.5f)) <= 0.3f;
    // The dune's crest moves between y = -0.63 and -0.27 and is highest at x = -0.3, close to the
    // stem. The stem starts at -0.5, below the crest there, so it looks rooted in the sand.
    const bool dune = p.y <= -0.45f + 0.18f * std::cos((p.x + 0.3f) * 2.6f) && p.y >= -0.95f;
    const bool stem = std::fabs(p.x + 0.35f) <= 0.1f && p.y >= -0.5f && p.y <= 0.55f;
    const bool leftArm = (std::fabs(p.x + 0.62f) <= 0.08f && p.y >= -0.05f && p.y <= 0.3f) ||
                         (p.x >= -0.7f && p.x <= -0.35f && std::fabs(p.y + 0.05f) <= 0.08f);
    const bool rightArm = (std::fabs(p.x + 0.1f) <= 0.08f && p.y >= 0.05f && p.y <= 0.4f) ||
                          (p.x >= -0.35f && p.x <= -0.02f && std::fabs(p.y - 0.08f) <= 0.08f);
    return sun || dune || stem || leftArm || rightArm;
}

// A skyline of towers with lit windows cut out of them.
bool City(Vector2 p) {
    struct Tower {
        float x0, x1, top;
    };
    static constexpr Tower towers[] = {{-0.95f, -0.5f, 0.2f}, {-0.45f, 0.f, 0.85f}, {0.05f, 0.45f, 0.45f}, {0.5f, 0.95f, 0.65f}};
    if (p.y < -0.95f) return false;
    for (const Tower& t : towers) {
        if (p.x < t.x0 || p.x > t.x1 || p.y > t.top) continue;
        // Windows repeat every 0.15 across and 0.2 down, measured from the tower's own left edge
        // and top. The added 10 also sets the column phase, since 10 leaves 0.1 after steps of
        // 0.15; changing it would shift the windows sideways.
        const float wx = std::fmod(p.x - t.x0 + 10.f, 0.15f), wy = std::fmod(t.top - p.y + 10.f, 0.2f);
        const bool window =
            wx > 0.06f && wx < 0.12f && wy > 0.07f && wy < 0.15f && p.y > -0.75f && p.x > t.x0 + 0.04f && p.x < t.x1 - 0.04f;
        // The towers don't overlap, so the first one that contains the point decides and a window
        // can return at once.
        return !window;
    }
    return false;
}

bool Snowflake(Vector2 p) {
    if (glm::length(p) > 0.97f) return false;
    // Three bars through the centre, 60 degrees apart, make six arms. For each bar, s picks one
    // end and side one of the two twigs that leave the arm there, twelve twigs in all.
    for (int k = 0; k < 3; ++k) {
        const float a = (90.f + 60.f * float(k)) * Mathf::Deg2Rad;
        const Vector2 d(std::cos(a), std::sin(a));
        if (SegmentDistance(p, -d * 0.9f, d * 0.9f) <= 0.08f) return true;
        for (float s : {-1.f, 1.f}) {
            const Vector2 at = d * (0.55f * s);
            for (float side : {-1.f, 1.f}) {
                // Both ends need their twigs to point outwards. For the upright bar with s and
                // side at 1, b is 130 degrees and the twig runs from (0, 0.55) to about (-0.19,
                // 0.78). With s at -1, b is 50 degrees and the negative length turns the twig to
                // about (-0.19, -0.78), the mirror image below.
                const float b = a + (s > 0.f ? 1.f : -1.f) * side * 40.f * Mathf::Deg2Rad;
                const Vector2 branch = Vector2(std::cos(b), std::sin(b)) * (0.3f * s);
                if (SegmentDistance(p, at, at + branch) <= 0.07f) return true;
            }
        }
    }
    return false;
}

// Two lanes; one-way: both arrows point ahead, two-way: the right one comes back.
bool Lanes(Vector2 p, bool twoWay) {
    auto arrow = [&](float cx, bool up) {
        // Dividing x by 0.45 narrows the arrow to fit a lane, about 0.41 to each side of its
        // centre. The swap in the call below turns it upright, and negating y turns it to point
        // down.
        const Vector2 q{(p.x - cx) / 0.45f, up ? p.y : -p.y};
        return ArrowRight({q.y, q.x});
    };
    // Adding 10 keeps the fmod argument positive in the lower half, where p.y is negative and the
    // dashes would otherwise run together.
    const bool divider = std::fabs(p.x) <= 0.04f && std::fmod(p.y + 10.f, 0.4f) < 0.22f;
    return arrow(-0.48f, true) || arrow(0.48f, !twoWay) || divider;
}

// Scenery of the career maps, in their own colours.
Color Tree(Vector2 p) {
    // The trunk is tested before the crown, which reaches down to y = -0.52, so the trunk's top
    // shows in front of the leaves.
    if (std::fabs(p.x) <= 0.1f && p.y >= -0.95f && p.y <= -0.3f) return Color::FromBytes(110, 75, 45);
    const float r = glm::length(p - Vector2(0.f, 0.2f));
    if (r > 0.72f) return {0, 0, 0, 0};
    return glm::length(p - Vector2(-0.2f, 0.4f)) < 0.38f ? Color::FromBytes(96, 170, 80) : Color::FromBytes(56, 130, 60);
}

Color Pine(Vector2 p) {
    if (std::fabs(p.x) <= 0.09f && p.y >= -0.95f && p.y <= -0.55f) return Color::FromBytes(100, 70, 45);
    for (int tier = 0; tier < 3; ++tier) {
        // Each tier is 0.75 high but starts only 0.45 above the one before, so they overlap by
        // 0.3. The half widths at the base are 0.8, 0.62 and 0.44.
        const float base = -0.6f + 0.45f * float(tier), top = base + 0.75f, half = 0.8f - 0.18f * float(tier);
        if (p.y >= base && p.y <= top && std::fabs(p.x) <= half * (top - p.y) / (top - base))
            return p.x < 0.f ? Color::FromBytes(40, 105, 70) : Color::FromBytes(28, 85, 58);
    }
    return {0, 0, 0, 0};
}

Color Cactus(Vector2 p) {
    const bool stem = RoundedBox(p - Vector2(0.f, -0.05f), {0.17f, 0.88f}, 0.16f);
    const bool left = RoundedBox(p - Vector2(-0.42f, 0.15f), {0.13f, 0.32f}, 0.12f) ||
                      RoundedBox(p - Vector2(-0.25f, -0.12f), {0.26f, 0.1f}, 0.08f);
    const bool right =
        RoundedBox(p - Vector2(0.4f, 0.3f), {0.13f, 0.3f}, 0.12f) || RoundedBox(p - Vector2(0.24f, 0.05f), {0.24f, 0.1f}, 0.08f);
    if (!stem && !left && !right) return {0, 0, 0, 0};
    // Only the stem's left strip gets the lighter green; the arms keep the darker one on both
    // sides.
    return p.x < -0.05f && stem ? Color::FromBytes(110, 175, 85) : Color::FromBytes(70, 145, 70);
}

Color Mountain(Vector2 p) {
    // The slopes meet at y = 0.85. Above that the allowed half width is negative and no point
    // passes, so the peak needs no limit of its own.
    if (p.y < -0.9f || std::fabs(p.x) > (0.85f - p.y) * 0.55f) return {0, 0, 0, 0};
    if (p.y > 0.35f + 0.08f * std::sin(p.x * 14.f)) return Color::FromBytes(245, 248, 252);
    return p.x < 0.f ? Color::FromBytes(130, 138, 150) : Color::FromBytes(100, 108, 122);
}

Color House(Vector2 p) {
    if (p.y <= 0.2f && p.y >= -0.8f && std::fabs(p.x) <= 0.62f) {
        const bool door = std::fabs(p.x + 0.2f) <= 0.13f && p.y <= -0.35f;
        const bool window = std::fabs(p.x - 0.28f) <= 0.14f && std::fabs(p.y + 0.25f) <= 0.14f;
        if (door) return Color::FromBytes(120, 80, 50);
        if (window) return Color::FromBytes(150, 200, 235);
        return Color::FromBytes(236, 224, 196);
    }
    // The roof's half width falls from 0.8 at the eaves to 0 at y = 0.85, overhanging the walls,
    // which are 0.62 to each side.
    if (p.y > 0.2f && p.y <= 0.85f && std::fabs(p.x) <= 0.8f * (0.85f - p.y) / 0.65f) return Color::FromBytes(200, 70, 55);
    return {0, 0, 0, 0};
}

// The back of a right glove: cuff below, four fingers above, the thumb to the left.
bool Glove(Vector2 p) {
    if (RoundedBox(p - Vector2(0.05f, -0.08f), {0.42f, 0.36f}, 0.14f)) return true;
    // The cuff ends at y = -0.5 and the palm begins at -0.44, which leaves a thin seam between
    // them.
    if (RoundedBox(p - Vector2(0.05f, -0.7f), {0.44f, 0.2f}, 0.06f)) return true;
    const float tops[4] = {0.72f, 0.9f, 0.84f, 0.62f};
    for (int i = 0; i < 4; ++i) {
        // The finger centres come out at -0.22, -0.005, 0.21 and 0.425 once 0.05 is added below.
        // At 0.095 to each side, a gap of 0.025 stays between neighbours. The fingers start at y =
        // 0.1, inside the palm, and their round tips add 0.095 to the heights above.
        const float x = -0.27f + 0.215f * float(i);
        if (SegmentDistance(p, {x + 0.05f, 0.1f}, {x + 0.05f, tops[i]}) <= 0.095f) return true;
    }
    return SegmentDistance(p, {-0.3f, -0.15f}, {-0.74f, 0.22f}) <= 0.12f;
}
// This overlay and the two below are cut to the glove's own shape in the same coordinates, so one
// drawn over the glove at the same place and size lines up and never sticks out.
bool GloveKnuckles(Vector2 p) { return Glove(p) && p.y >= 0.1f && p.y <= 0.34f; }
bool GloveSplit(Vector2 p) { return Glove(p) && p.y >= 0.2f; }
bool GloveStripe(Vector2 p) { return Glove(p) && std::fabs(p.x - 0.06f) <= 0.11f && p.y <= 0.3f; }

// Body patterns laid over a rounded swatch, as the skins paint the bike.
bool Swatch(Vector2 p) { return RoundedBox(p, {0.94f, 0.94f}, 0.22f); }
bool SkinStripes(Vector2 p) {
    // d stays constant along a slanted line, so limits on d give two parallel bands, centred on
    // -0.22 and 0.2.
    const float d = p.x + p.y * 0.55f;
    return Swatch(p) && (std::fabs(d + 0.22f) <= 0.13f || std::fabs(d - 0.2f) <= 0.13f);
}
bool SkinChecker(Vector2 p) {
    // Six squares each way, counted from the lower left: the point (0.1, -0.5) is in column 3 and
    // row 1, and the even sum fills it.
    const int cx = int(std::floor((p.x + 1.f) * 3.f)), cy = int(std::floor((p.y + 1.f) * 3.f));
    return Swatch(p) && (cx + cy) % 2 == 0;
}
bool SkinFlames(Vector2 p) {
    if (!Swatch(p)) return false;
    const float x = p.x + 1.f;
    const float tongue = std::fabs(std::fmod(x, 0.5f) - 0.25f) / 0.25f; // 0 at a tip, 1 between
    // Fills everything below a zigzag with a tip every 0.5 across, four in all; between tips the
    // edge drops by 0.9. The sine term makes the tips uneven: the first, at x = 0.25, reaches only
    // about 0.26.
    return p.y <= 0.5f - 0.9f * tongue - 0.25f * std::sin(x * 5.f);
}
bool SkinCarbon(Vector2 p) {
    // u and v run along the two diagonals, so the squares stand on their corners. The differences
    // and sums go down to -2, and adding 4 keeps fmod from seeing a negative value.
    const float u = std::fmod(p.x - p.y + 4.f, 0.5f), v = std::fmod(p.x + p.y + 4.f, 0.5f);
    return Swatch(p) && ((u < 0.25f) != (v < 0.25f));
}

// The four stats of a bike and the garage's tools.
bool Gauge(Vector2 p) {
    const Vector2 c{0.f, -0.3f};
    const float r = glm::length(p - c);
    const bool dial = p.y >= c.y && r <= 0.92f && r >= 0.7f;
    // The needle is about 0.74 long, just enough to touch the dial, whose inner edge is at 0.7.
    return dial || SegmentDistance(p, c, {0.46f, 0.28f}) <= 0.09f || r <= 0.16f;
}
bool Bolt(Vector2 p) {
    const Vector2 v[6] = {{0.2f, 0.95f}, {-0.55f, -0.05f}, {-0.02f, -0.05f}, {-0.22f, -0.95f}, {0.55f, 0.12f}, {0.04f, 0.12f}};
    return InPolygon(p, v, 6);
}
bool SteeringWheel(Vector2 p) {
    const float r = glm::length(p);
    if (r <= 0.95f && r >= 0.74f) return true;
    if (r <= 0.2f) return true;
    // The spokes end at about 0.78 from the centre, within the rim's 0.74 to 0.95, so they join
    // it.
    return SegmentDistance(p, {0.f, 0.f}, {-0.78f, 0.05f}) <= 0.09f || SegmentDistance(p, {0.f, 0.f}, {0.78f, 0.05f}) <= 0.09f ||
           SegmentDistance(p, {0.f, 0.f}, {0.f, -0.78f}) <= 0.09f;
}
bool BrakeDisc(Vector2 p) {
    const float r = glm::length(p - Vector2(-0.1f, -0.05f));
    bool disc = r <= 0.8f && r >= 0.28f;
    // Punches six holes, 60 degrees apart, into the disc only; the caliper is added afterwards and
    // covers any hole beneath it.
    for (int i = 0; i < 6; ++i) {
        const float a = float(i) * Mathf::PI / 3.f;
        if (glm::length(p - Vector2(-0.1f + std::cos(a) * 0.55f, -0.05f + std::sin(a) * 0.55f)) < 0.09f) disc = false;
    }
    const bool caliper = RoundedBox(p - Vector2(0.52f, 0.42f), {0.3f, 0.22f}, 0.1f);
    return disc || caliper;
}
bool Wrench(Vector2 p) {
    const Vector2 head{-0.5f, 0.5f};
    // Taking a smaller disc out of the head on the side away from the handle leaves an open jaw
    // facing the upper left.
    const bool ring = glm::length(p - head) <= 0.42f && !(glm::length(p - Vector2(-0.72f, 0.72f)) <= 0.3f);
    return ring || SegmentDistance(p, {-0.35f, 0.35f}, {0.72f, -0.72f}) <= 0.15f;
}

// One row of the sprite table. The cell counts set the share of the bitmap the picture gets and,
// through their ratio, the range of x its shape is asked about: a 4 by 2 entry is sampled from -2
// to 2.
struct Entry {
    const char* name;
    Shape shape;
    // Most sprites take one cell; a picture drawn large spans several, and its shape
    // is authored on [-w/h, w/h] x [-1, 1] so it keeps its proportions.
    int cellsWide = 1;
    int cellsHigh = 1;
};

// Builds the table afresh on each call; Lay and Draw both walk it and match entries by position.
// The position also becomes Sprite::index, so inserting a row in the middle renumbers the sprites
// after it. Shapes that return bool are wrapped in Solid, while those with their own colours are
// used directly.
std::vector<Entry> Shapes() {
    return {
        {"white", [](Vector2) { return Color::White(); }},
        {"circle", [](Vector2 p) { return Solid(glm::length(p) <= 0.98f); }},
        {"ring",
         [](Vector2 p) {
             float r = glm::length(p);
             return Solid(r <= 0.98f && r >= 0.72f);
         }},
        {"rounded",
         [](Vector2 p) {
             return Solid(RoundedBox(p, {0.98f, 0.98f}, 0.35f));
         }},
        {"triangle", [](Vector2 p) { return Solid(p.y >= -0.95f && std::fabs(p.x) <= (0.95f - p.y) * 0.5f); }},
        {"arrow_right", [](Vector2 p) { return Solid(ArrowRight(p)); }},
        {"arrow_left",
         [](Vector2 p) {
             return Solid(ArrowRight({-p.x, p.y}));
         }},
        {"arrow_up",
         [](Vector2 p) {
             return Solid(ArrowRight({p.y, p.x}));
         }},
        {"arrow_down",
         [](Vector2 p) {
             // The point below the centre, (0, -0.9), is looked up at (0.9, 0), in the tip of the
             // right arrow, so the tip ends up at the bottom.
             return Solid(ArrowRight({-p.y, p.x}));
         }},
        {"star", [](Vector2 p) { return Solid(Star(p)); }},
        {"check",
         [](Vector2 p) {
             return Solid(SegmentDistance(p, {-0.75f, 0.05f}, {-0.2f, -0.5f}) <= 0.17f ||
                          SegmentDistance(p, {-0.2f, -0.5f}, {0.8f, 0.6f}) <= 0.17f);
         }},
        {"cross",
         [](Vector2 p) {
             return Solid(SegmentDistance(p, {-0.75f, -0.75f}, {0.75f, 0.75f}) <= 0.17f ||
                          SegmentDistance(p, {-0.75f, 0.75f}, {0.75f, -0.75f}) <= 0.17f);
         }},
        {"pause", [](Vector2 p) { return Solid(std::fabs(p.y) <= 0.8f && std::fabs(std::fabs(p.x) - 0.4f) <= 0.2f); }},
        {"play", [](Vector2 p) { return Solid(p.x >= -0.7f && std::fabs(p.y) <= (0.9f - p.x) * 0.55f); }},
        // The pictures of the house adverts.
        {"gift", [](Vector2 p) { return Solid(Gift(p)); }, 2, 2},
        {"brush", [](Vector2 p) { return Solid(Brush(p)); }, 2, 2},
        {"calendar", [](Vector2 p) { return Solid(Calendar(p)); }, 2, 2},
        {"adchoices", [](Vector2 p) { return Solid(AdChoices(p)); }},
        {"bike", BikeBody, 4, 2},
        {"bike_wheels", BikeWheels, 4, 2},
        {"gear", [](Vector2 p) { return Solid(Gear(p)); }},
        {"lock", [](Vector2 p) { return Solid(Lock(p)); }},
        {"cash", Cash},
        {"diamond", Diamond},
        {"upgrade", UpgradeArrow},
        {"flag", Flag},
        {"trophy", [](Vector2 p) { return Solid(Trophy(p)); }},
        // The edge of a "rounded" pad, so a pad reads on any ground.
        {"rounded_outline",
         [](Vector2 p) {
             // Removes a smaller rounded box, which leaves a rim 0.1 wide along the sides.
             return Solid(RoundedBox(p, {0.98f, 0.98f}, 0.35f) && !RoundedBox(p, {0.88f, 0.88f}, 0.27f));
         }},
        {"motorbike", [](Vector2 p) { return Solid(Motorbike(p)); }},
        // A dashed ring: its turning shows, where a plain ring would look still.
        {"halo",
         [](Vector2 p) {
             const float r = glm::length(p);
             const float a = std::atan2(p.y, p.x) * Mathf::Rad2Deg + 360.f;
             // Eight dashes of 28 degrees with gaps of 17.
             return Solid(r <= 0.98f && r >= 0.8f && std::fmod(a, 45.f) < 28.f);
         }},
        {"highway", [](Vector2 p) { return Solid(Highway(p)); }},
        {"desert", [](Vector2 p) { return Solid(Desert(p)); }},
        {"city", [](Vector2 p) { return Solid(City(p)); }},
        {"winter", [](Vector2 p) { return Solid(Snowflake(p)); }},
        {"oneway", [](Vector2 p) { return Solid(Lanes(p, false)); }},
        {"twoway", [](Vector2 p) { return Solid(Lanes(p, true)); }},
        {"tree", Tree},
        {"pine", Pine},
        {"cactus", Cactus},
        {"mountain", Mountain},
        {"house", House},
        {"glove", [](Vector2 p) { return Solid(Glove(p)); }},
        {"glove_knuckles", [](Vector2 p) { return Solid(GloveKnuckles(p)); }},
        {"glove_split", [](Vector2 p) { return Solid(GloveSplit(p)); }},
        {"glove_stripe", [](Vector2 p) { return Solid(GloveStripe(p)); }},
        {"swatch", [](Vector2 p) { return Solid(Swatch(p)); }},
        {"skin_stripes", [](Vector2 p) { return Solid(SkinStripes(p)); }},
        {"skin_checker", [](Vector2 p) { return Solid(SkinChecker(p)); }},
        {"skin_flames", [](Vector2 p) { return Solid(SkinFlames(p)); }},
        {"skin_carbon", [](Vector2 p) { return Solid(SkinCarbon(p)); }},
        {"gauge", [](Vector2 p) { return Solid(Gauge(p)); }},
        {"bolt", [](Vector2 p) { return Solid(Bolt(p)); }},
        {"steering", [](Vector2 p) { return Solid(SteeringWheel(p)); }},
        {"brake", [](Vector2 p) { return Solid(BrakeDisc(p)); }},
        {"wrench", [](Vector2 p) { return Solid(Wrench(p)); }},
    };
}

} // namespace

// The local static is constructed by the first call, and exactly once even if several threads call
// together. That costs only the layout; the pixels wait for pixels().
const SpriteAtlas& SpriteAtlas::Default() {
    static const SpriteAtlas atlas;
    return atlas;
}

SpriteAtlas::SpriteAtlas() { Lay(); }

// Where each sprite goes: cheap, and all a layout needs. One-cell sprites fill the
// rows from the top; pictures of several cells follow on shelves below them, and the
// bitmap is made as high as that takes.
void SpriteAtlas::Lay() {
    const int perRow = width_ / kCell;
    const std::vector<Entry> shapes = Shapes();
    struct Cell {
        int x, y;
    };
    std::vector<Cell> at(shapes.size());
    int small = 0;
    for (size_t i = 0; i < shapes.size(); ++i)
        if (shapes[i].cellsWide == 1 && shapes[i].cellsHigh == 1) {
            // Fills rows from left to right: with eight cells to a row, the sprite counted as 10
            // goes to column 2 of row 1.
            at[i] = {small % perRow, small / perRow};
            ++small;
        }
    // Rounds up to the first row without one-cell sprites: 50 of them at eight to a row give row
    // 7.
    int shelf = (small + perRow - 1) / perRow, column = 0, shelfHeight = 0;
    for (size_t i = 0; i < shapes.size(); ++i) {
        const Entry& e = shapes[i];
        if (e.cellsWide == 1 && e.cellsHigh == 1) continue;
        // A picture that doesn't fit in what is left of the shelf opens a new one below the
        // tallest picture so far. The three 2 by 2 pictures take columns 0 to 5 of row 7; "bike"
        // needs four more, so it goes to row 9 with "bike_wheels" beside it.
        if (column + e.cellsWide > perRow) {
            shelf += shelfHeight;
            column = shelfHeight = 0;
        }
        at[i] = {column, shelf};
        column += e.cellsWide;
        shelfHeight = std::max(shelfHeight, e.cellsHigh);
    }
    // Includes the last shelf, which is still open. Eleven rows need 704 pixels, so the height
    // doubles once, from 512 to 1024.
    const int rows = shelf + shelfHeight;
    while (height_ < rows * kCell) height_ *= 2;

    sprites_.reserve(shapes.size());
    cells_.reserve(shapes.size());
    for (size_t i = 0; i < shapes.size(); ++i) {
        const Entry& e = shapes[i];
        const float px = float(at[i].x * kCell), py = float(at[i].y * kCell);
        const float w = float(e.cellsWide * kCell), h = float(e.cellsHigh * kCell);
        // Half a pixel in from the cell edge so bilinear sampling stays inside the cell.
        Sprite sprite;
        sprite.name = e.name;
        // Divides by the final height, so the sizing above has to be finished before any sprite is
        // made. A one-cell sprite spans 63 pixels here, not 64, having lost half a pixel on each
        // side.
        sprite.uv = Rect((px + 0.5f) / float(width_), (py + 0.5f) / float(height_), (w - 1.f) / float(width_),
                         (h - 1.f) / float(height_));
        sprite.pixelSize = {w, h};
        sprite.index = int(i);
        sprites_.push_back(std::move(sprite));
        cells_.push_back({at[i].x * kCell, at[i].y * kCell, e.cellsWide * kCell, e.cellsHigh * kCell});
    }
    // The order of these names is the numbering InlineSprite uses. It has to run after the loop
    // above, since Find searches the filled list, and a name that isn't found would move the later
    // numbers down by one.
    for (const char* name : {"cash", "diamond", "star", "lock"})
        if (const Sprite* s = Find(name)) inlineSprites_.push_back(s->index);
}

// The pictures themselves, drawn when something first draws them (never, headless).
const std::vector<uint8_t>& SpriteAtlas::pixels() const {
    // Threads that arrive during the first drawing wait for it to finish, and later calls go
    // straight to the result. The flag and the buffer are mutable so that a const atlas can still
    // draw on demand.
    std::call_once(drawn_, [this] { Draw(); });
    return pixels_;
}

void SpriteAtlas::Draw() const {
    // Starts fully transparent, which is how cells without a sprite remain.
    pixels_.assign(size_t(width_) * size_t(height_) * 4, 0);
    const std::vector<Entry> shapes = Shapes();
    for (size_t i = 0; i < shapes.size(); ++i) {
        // Relies on Lay having stored the cells in table order.
        const PixelCell& cell = cells_[i];
        // The shape's square is [-1, 1] high and as wide as the picture's proportions.
        const float aspect = float(cell.w) / float(cell.h);
        for (int y = 0; y < cell.h; ++y)
            for (int x = 0; x < cell.w; ++x) {
                float r = 0, g = 0, b = 0, a = 0;
                for (int sy = 0; sy < kSamples; ++sy)
                    for (int sx = 0; sx < kSamples; ++sx) {
                        // Cell pixel centre to the square, y up (rows run downwards).
                        float u = ((float(x) + (float(sx) + 0.5f) / kSamples) / float(cell.w) * 2.f - 1.f) * aspect;
                        // Puts y = 1 at the cell's top edge: the first sample of row 0 in a
                        // 64-pixel cell is at about 0.995.
                        float v = 1.f - (float(y) + (float(sy) + 0.5f) / kSamples) / float(cell.h) * 2.f;
                        Color c = shapes[i].shape({u, v});
                        // Colours are weighted by their alpha, so transparent samples, which are
                        // black, don't darken the edges. With four white samples out of nine the
                        // pixel stays pure white and only its alpha drops, to 113.
                        r += c.r * c.a;
                        g += c.g * c.a;
                        b += c.b * c.a;
                        a += c.a;
                    }
                uint8_t* px = &pixels_[(size_t(cell.y + y) * size_t(width_) + size_t(cell.x + x)) * 4];
                // A pixel with no coverage keeps black with zero alpha instead of dividing by
                // zero.
                float inv = a > 0.f ? 1.f / a : 0.f;
                px[0] = uint8_t(std::lround(r * inv * 255.f));
                px[1] = uint8_t(std::lround(g * inv * 255.f));
                px[2] = uint8_t(std::lround(b * inv * 255.f));
                // Alpha is divided by the number of samples, not by the covered ones as the colour
                // is, so it carries the coverage.
                px[3] = uint8_t(std::lround(a / (kSamples * kSamples) * 255.f));
            }
    }
}

// Compares names one by one in table order. The result points into the atlas's own list, which
// isn't changed after construction, so it is valid as long as the atlas is.
const Sprite* SpriteAtlas::Find(std::string_view name) const {
    for (const Sprite& s : sprites_)
        if (s.name == name) return &s;
    // One warning per unknown name; the set is touched only on this error path.
    static std::mutex lock;
    static std::set<std::string, std::less<>> warned;
    std::lock_guard guard(lock);
    // insert reports true only when the name is new, which limits the warning to once per name.
    // The set is static, so this holds across all atlases, and the lock lets several threads miss
    // at the same time.
    if (warned.insert(std::string(name)).second) Debug::LogWarning("SpriteAtlas: no sprite named '" + std::string(name) + "'.");
    return nullptr;
}

// Returns nullptr for numbers outside the list, such as -1 or 4. The negative check comes before
// the cast, which would turn -1 into a huge size.
const Sprite* SpriteAtlas::InlineSprite(int index) const {
    if (index < 0 || size_t(index) >= inlineSprites_.size()) return nullptr;
    return &sprites_[size_t(inlineSprites_[size_t(index)])];
}

} // namespace engine::ui
