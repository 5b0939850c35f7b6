/*
 * Keeps a vertex array with its vertex and index buffers for each mesh id. Get uploads when the
 * stored version differs from the mesh's, Collect frees entries whose mesh has expired, and the
 * destructor frees the rest. GL calls are made in all three, so the context must be current.
 */
#include "platform/gl/MeshCache.h"

#include <vector>

namespace platform::gl {

namespace {
constexpr int kFloatsPerVertex = 12; // position 3, normal 3, colour 4, uv 2
}

MeshCache::~MeshCache() {
    for (auto& [id, gpu] : meshes_) Free(gpu);
}

const MeshCache::GpuMesh& MeshCache::Get(const std::shared_ptr<engine::Mesh>& mesh) {
    // A new entry has version 0, so a mesh's own versions must start above that or its first
    // upload would be skipped.
    GpuMesh& gpu = meshes_[mesh->id()];
    if (gpu.version != mesh->version()) {
        Upload(*mesh, gpu);
        gpu.version = mesh->version();
        gpu.owner = mesh;
    }
    return gpu;
}

void MeshCache::Collect() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.owner.expired()) {
            Free(it->second);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

void MeshCache::Upload(const engine::Mesh& mesh, GpuMesh& gpu) {
    ++uploads_;
    size_t count = mesh.vertices().size();
    std::vector<float> data;
    data.reserve(count * kFloatsPerVertex);
    for (size_t i = 0; i < count; ++i) {
        const auto& p = mesh.vertices()[i];
        // Missing attributes get defaults: an upward normal, white, and uv 0.
        auto n = i < mesh.normals().size() ? mesh.normals()[i] : engine::Vector3(0, 1, 0);
        auto c = i < mesh.colors().size() ? mesh.colors()[i] : engine::Color::White();
        auto uv = i < mesh.uv().size() ? mesh.uv()[i] : engine::Vector2(0.f);
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a, uv.x, uv.y});
    }
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ebo);
    }
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
    const auto& tri = mesh.triangles();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(tri.size() * sizeof(uint32_t)), tri.data(), GL_STATIC_DRAW);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    // Counted in floats: the colour starts at float 6, byte 24, of a 48-byte vertex.
    const int offsets[4] = {0, 3, 6, 10}, sizes[4] = {3, 3, 4, 2};
    for (GLuint a = 0; a < 4; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(static_cast<uintptr_t>(offsets[a] * sizeof(float))));
    }
    // The vertex array is unbound so that later buffer bindings cannot alter it.
    glBindVertexArray(0);
    gpu.indexCount = static_cast<GLsizei>(tri.size());
}

void MeshCache::Free(GpuMesh& gpu) {
    if (!gpu.vao) return;
    glDeleteBuffers(1, &gpu.vbo);
    glDeleteBuffers(1, &gpu.ebo);
    glDeleteVertexArrays(1, &gpu.vao);
    // Zeroed names make a second Free harmless.
    gpu = {};
}

} // namespace platform::gl
