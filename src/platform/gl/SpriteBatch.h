#pragma once
#include <epoxy/gl.h>

#include <vector>

#include "engine/Math.h"

namespace platform::gl {

class ShaderProgram;

// Streams textured, coloured quads to the sprite shader: particles, flares, UI.
class SpriteBatch {
public:
    struct Vertex {
        engine::Vector3 position;
        engine::Vector2 uv;
        engine::Color color;
    };

    SpriteBatch();
    ~SpriteBatch();
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    // Corners in order around the quad.
    void Quad(const engine::Vector3 (&corners)[4], const engine::Vector2 (&uvs)[4], const engine::Color& color);
    bool empty() const { return vertices_.empty(); }
    // Draws what was queued with the bound program and texture, then empties the queue.
    // Returns the number of quads drawn.
    int Flush();

private:
    std::vector<Vertex> vertices_;
    GLuint vao_ = 0, vbo_ = 0;
};

} // namespace platform::gl
