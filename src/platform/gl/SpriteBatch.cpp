/*
 * Gathers quads in memory as plain triangles and sends them to GL in one draw. Quad only appends;
 * Flush uploads, draws and clears. The whole queue takes the program and texture bound at Flush,
 * so flush before changing either.
 */
#include "platform/gl/SpriteBatch.h"

#include <cstddef>

namespace platform::gl {

SpriteBatch::SpriteBatch() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    // Attributes 0, 1 and 2 match the sprite vertex shader's locations. Each call also records
    // vbo_ as its source, so the buffer must be bound first.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    vertices_.reserve(6 * 1024);
}

SpriteBatch::~SpriteBatch() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void SpriteBatch::Quad(const engine::Vector3 (&c)[4], const engine::Vector2 (&uv)[4], const engine::Color& color) {
    // Two triangles share the diagonal from corner 0 to corner 2, giving six vertices and no index
    // buffer.
    for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back({c[i], uv[i], color});
}

int SpriteBatch::Flush() {
    if (vertices_.empty()) return 0;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Orphan the old storage so the driver need not wait for the previous draw.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glBindVertexArray(0);
    int quads = static_cast<int>(vertices_.size() / 6);
    // Clearing keeps the capacity, so later batches seldom allocate.
    vertices_.clear();
    return quads;
}

} // namespace platform::gl
