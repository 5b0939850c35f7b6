#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class FilterMode { Point = 0, Bilinear = 1 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1 };

// An RGBA8 picture made in code (the game ships no image files). Row 0 is the
// bottom row, as texture coordinates expect. Apply() marks the pixels changed.
class Texture2D {
public:
    Texture2D(int width, int height, Color fill = Color::White());

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    // Smaller copies for surfaces seen from afar; a picture always seen at about
    // its own size (a dial at arm's length) is cheaper drawn without them.
    bool mipMaps = true;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }

    // Out-of-range coordinates are clamped (reads) or ignored (writes).
    Color GetPixel(int x, int y) const;
    // The picture at normalised (u, v), blended between the four nearest pixel
    // centres (u, v outside 0..1 clamp to the edge).
    Color GetPixelBilinear(float u, float v) const;
    void SetPixel(int x, int y, const Color& c);
    void Fill(const Color& c);
    // Replaces all pixels at once; a buffer of the wrong size is refused with a warning.
    bool SetPixels32(std::vector<uint8_t> rgba);
    void Apply() { ++version_; }

    uint64_t id() const { return id_; }
    uint64_t version() const { return version_; }

    static std::shared_ptr<Texture2D> Solid(const Color& c);
    // Squares of `cell` pixels alternating between two colours.
    static std::shared_ptr<Texture2D> Checker(int size, int cell, const Color& a, const Color& b);

private:
    int width_, height_;
    std::vector<uint8_t> pixels_;
    uint64_t id_;
    uint64_t version_ = 1;
};

} // namespace engine
