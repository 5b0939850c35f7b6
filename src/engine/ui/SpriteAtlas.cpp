#include "engine/ui/SpriteAtlas.h"

#include <cmath>
#include <functional>
#include <mutex>
#include <set>

#include "engine/Log.h"

namespace engine::ui {

namespace {

constexpr int kCell = 64;          // every sprite gets a 64 x 64 cell
constexpr int kSamples = 3;        // 3 x 3 supersampling for smooth edges

// A shape: colour and coverage at a point of the square [-1, 1]^2, y up.
using Shape = std::function<Color(Vector2)>;

Color Solid(bool inside) { return inside ? Color(1, 1, 1, 1) : Color(0, 0, 0, 0); }

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float t = Mathf::Clamp01(glm::dot(p - a, ab) / glm::dot(ab, ab));
    return glm::length(p - (a + ab * t));
}

bool RoundedBox(Vector2 p, Vector2 half, float radius) {
    Vector2 q = glm::abs(p) - (half - Vector2(radius));
    return glm::length(glm::max(q, Vector2(0.f))) + std::min(std::max(q.x, q.y), 0.f) <= radius;
}

bool InPolygon(Vector2 p, const Vector2* v, int n) {
    bool inside = false;
    for (int i = 0, j = n - 1; i < n; j = i++)
        if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    return inside;
}

bool ArrowRight(Vector2 p) {
    bool head = p.x >= 0.f && p.x <= 0.95f && std::fabs(p.y) <= (0.95f - p.x) * 0.95f;
    bool stem = p.x >= -0.9f && p.x < 0.05f && std::fabs(p.y) <= 0.28f;
    return head || stem;
}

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
    float a = std::atan2(p.y, p.x) * Mathf::Rad2Deg + 360.f;
    bool tooth = std::fmod(a, 45.f) < 22.f;
    return r <= (tooth ? 0.97f : 0.75f);
}

bool Lock(Vector2 p) {
    bool body = RoundedBox(p - Vector2(0.f, -0.3f), {0.75f, 0.6f}, 0.12f);
    float r = glm::length(p - Vector2(0.f, 0.3f));
    bool shackle = p.y >= 0.3f && r >= 0.32f && r <= 0.52f;
    bool legs = p.y >= 0.f && p.y < 0.3f && std::fabs(std::fabs(p.x) - 0.42f) <= 0.1f;
    bool hole = glm::length(p - Vector2(0.f, -0.25f)) < 0.15f;
    return (body && !hole) || shackle || legs;
}

Color Cash(Vector2 p) {
    if (!RoundedBox(p, {0.98f, 0.62f}, 0.12f)) return {0, 0, 0, 0};
    if (!RoundedBox(p, {0.86f, 0.5f}, 0.08f)) return Color::FromBytes(40, 140, 60);
    if (glm::length(p) < 0.3f) return Color::FromBytes(200, 240, 190);
    return Color::FromBytes(80, 190, 95);
}

Color Diamond(Vector2 p) {
    Vector2 outline[6] = {{-0.95f, 0.35f}, {-0.5f, 0.8f}, {0.5f, 0.8f}, {0.95f, 0.35f}, {0.f, -0.95f}, {-0.95f, 0.35f}};
    if (!InPolygon(p, outline, 5)) return {0, 0, 0, 0};
    if (p.y > 0.35f) return Color::FromBytes(170, 240, 255);
    return std::fabs(p.x) < 0.45f - p.y * 0.3f ? Color::FromBytes(90, 210, 255) : Color::FromBytes(40, 160, 235);
}

struct Entry {
    const char* name;
    Shape shape;
};

std::vector<Entry> Shapes() {
    return {
        {"white", [](Vector2) { return Color::White(); }},
        {"circle", [](Vector2 p) { return Solid(glm::length(p) <= 0.98f); }},
        {"ring", [](Vector2 p) { float r = glm::length(p); return Solid(r <= 0.98f && r >= 0.72f); }},
        {"rounded", [](Vector2 p) { return Solid(RoundedBox(p, {0.98f, 0.98f}, 0.35f)); }},
        {"triangle", [](Vector2 p) { return Solid(p.y >= -0.95f && std::fabs(p.x) <= (0.95f - p.y) * 0.5f); }},
        {"arrow_right", [](Vector2 p) { return Solid(ArrowRight(p)); }},
        {"arrow_left", [](Vector2 p) { return Solid(ArrowRight({-p.x, p.y})); }},
        {"arrow_up", [](Vector2 p) { return Solid(ArrowRight({p.y, p.x})); }},
        {"arrow_down", [](Vector2 p) { return Solid(ArrowRight({-p.y, p.x})); }},
        {"star", [](Vector2 p) { return Solid(Star(p)); }},
        {"check", [](Vector2 p) {
             return Solid(SegmentDistance(p, {-0.75f, 0.05f}, {-0.2f, -0.5f}) <= 0.17f ||
                          SegmentDistance(p, {-0.2f, -0.5f}, {0.8f, 0.6f}) <= 0.17f);
         }},
        {"cross", [](Vector2 p) {
             return Solid(SegmentDistance(p, {-0.75f, -0.75f}, {0.75f, 0.75f}) <= 0.17f ||
                          SegmentDistance(p, {-0.75f, 0.75f}, {0.75f, -0.75f}) <= 0.17f);
         }},
        {"pause", [](Vector2 p) { return Solid(std::fabs(p.y) <= 0.8f && std::fabs(std::fabs(p.x) - 0.4f) <= 0.2f); }},
        {"play", [](Vector2 p) { return Solid(p.x >= -0.7f && std::fabs(p.y) <= (0.9f - p.x) * 0.55f); }},
        {"gear", [](Vector2 p) { return Solid(Gear(p)); }},
        {"lock", [](Vector2 p) { return Solid(Lock(p)); }},
        {"cash", Cash},
        {"diamond", Diamond},
    };
}

} // namespace

const SpriteAtlas& SpriteAtlas::Default() {
    static const SpriteAtlas atlas;
    return atlas;
}

SpriteAtlas::SpriteAtlas() { Lay(); }

// Where each sprite goes: cheap, and all a layout needs.
void SpriteAtlas::Lay() {
    const int perRow = width_ / kCell;
    const std::vector<Entry> shapes = Shapes();
    sprites_.reserve(shapes.size());
    for (size_t i = 0; i < shapes.size(); ++i) {
        const int cx = int(i) % perRow * kCell, cy = int(i) / perRow * kCell;
        // Half a pixel in from the cell edge so bilinear sampling stays inside the cell.
        Sprite s;
        s.name = shapes[i].name;
        s.uv = Rect((float(cx) + 0.5f) / float(width_), (float(cy) + 0.5f) / float(height_),
                    (kCell - 1.f) / float(width_), (kCell - 1.f) / float(height_));
        s.pixelSize = {float(kCell), float(kCell)};
        s.index = int(i);
        sprites_.push_back(std::move(s));
    }
    for (const char* name : {"cash", "diamond", "star", "lock"})
        if (const Sprite* s = Find(name)) inlineSprites_.push_back(s->index);
}

// The pictures themselves, drawn when something first draws them (never, headless).
const std::vector<uint8_t>& SpriteAtlas::pixels() const {
    std::call_once(drawn_, [this] { Draw(); });
    return pixels_;
}

void SpriteAtlas::Draw() const {
    pixels_.assign(size_t(width_) * size_t(height_) * 4, 0);
    const int perRow = width_ / kCell;
    const std::vector<Entry> shapes = Shapes();
    for (size_t i = 0; i < shapes.size(); ++i) {
        const int cx = int(i) % perRow * kCell, cy = int(i) / perRow * kCell;
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x) {
                float r = 0, g = 0, b = 0, a = 0;
                for (int sy = 0; sy < kSamples; ++sy)
                    for (int sx = 0; sx < kSamples; ++sx) {
                        // Cell pixel centre to the square, y up (rows run downwards).
                        float u = (float(x) + (float(sx) + 0.5f) / kSamples) / kCell * 2.f - 1.f;
                        float v = 1.f - (float(y) + (float(sy) + 0.5f) / kSamples) / kCell * 2.f;
                        Color c = shapes[i].shape({u, v});
                        r += c.r * c.a; g += c.g * c.a; b += c.b * c.a; a += c.a;
                    }
                uint8_t* px = &pixels_[(size_t(cy + y) * size_t(width_) + size_t(cx + x)) * 4];
                float inv = a > 0.f ? 1.f / a : 0.f;
                px[0] = uint8_t(std::lround(r * inv * 255.f));
                px[1] = uint8_t(std::lround(g * inv * 255.f));
                px[2] = uint8_t(std::lround(b * inv * 255.f));
                px[3] = uint8_t(std::lround(a / (kSamples * kSamples) * 255.f));
            }
    }
}

const Sprite* SpriteAtlas::Find(std::string_view name) const {
    for (const Sprite& s : sprites_)
        if (s.name == name) return &s;
    // One warning per unknown name; the set is touched only on this error path.
    static std::mutex lock;
    static std::set<std::string, std::less<>> warned;
    std::lock_guard guard(lock);
    if (warned.insert(std::string(name)).second)
        Debug::LogWarning("SpriteAtlas: no sprite named '" + std::string(name) + "'.");
    return nullptr;
}

const Sprite* SpriteAtlas::InlineSprite(int index) const {
    if (index < 0 || size_t(index) >= inlineSprites_.size()) return nullptr;
    return &sprites_[size_t(inlineSprites_[size_t(index)])];
}

} // namespace engine::ui
