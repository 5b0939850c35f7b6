/*
 * Stores a picture as RGBA bytes, four per pixel, row after row, and converts to and from Color at
 * the edges. Fill and Checker write through SetPixel, and bilinear reads go through GetPixel, so
 * bounds handling sits in those two. Writes leave the version alone; callers finish a batch with
 * Apply.
 */
#include "engine/render/Texture2D.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/render/RenderIds.h"

namespace engine {

namespace {
// Half is added because the cast truncates: 0.5 gives 127.5, then 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.f + 0.5f); }
} // namespace

// Sizes below 1 become 1, so the buffer holds at least one pixel and GetPixel's clamp range stays
// valid.
Texture2D::Texture2D(int width, int height, Color fill)
    : width_(std::max(1, width)), height_(std::max(1, height)), id_(NextRenderResourceId()) {
    pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
    Fill(fill);
}

Color Texture2D::GetPixel(int x, int y) const {
    x = Mathf::Clamp(x, 0, width_ - 1);
    y = Mathf::Clamp(y, 0, height_ - 1);
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    // Half a pixel is taken off because centres sit at .5: with width 4, u = 0.5 gives x = 1.5, an
    // even blend of pixels 1 and 2. At u = 0, x is -0.5 and floor gives -1, which GetPixel clamps
    // to the edge.
    const float x = Mathf::Clamp01(u) * static_cast<float>(width_) - 0.5f;
    const float y = Mathf::Clamp01(v) * static_cast<float>(height_) - 0.5f;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    const Color bottom = Color::Lerp(GetPixel(x0, y0), GetPixel(x0 + 1, y0), fx);
    const Color top = Color::Lerp(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), fx);
    return Color::Lerp(bottom, top, fy);
}

void Texture2D::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

void Texture2D::Fill(const Color& c) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) SetPixel(x, y, c);
}

bool Texture2D::SetPixels32(std::vector<uint8_t> rgba) {
    if (rgba.size() != pixels_.size()) {
        Debug::LogWarning(Debug::Format("Texture2D '", name, "': ", rgba.size(), " bytes given for a ", width_, "x", height_,
                                        " picture; pixels kept"));
        return false;
    }
    pixels_ = std::move(rgba);
    return true;
}

std::shared_ptr<Texture2D> Texture2D::Solid(const Color& c) { return std::make_shared<Texture2D>(1, 1, c); }

std::shared_ptr<Texture2D> Texture2D::Checker(int size, int cell, const Color& a, const Color& b) {
    auto tex = std::make_shared<Texture2D>(size, size);
    // A zero cell would divide by zero below.
    cell = std::max(1, cell);
    for (int y = 0; y < tex->height(); ++y)
        for (int x = 0; x < tex->width(); ++x) tex->SetPixel(x, y, ((x / cell + y / cell) % 2) ? b : a);
    return tex;
}

} // namespace engine
