#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Mesh.h"

namespace platform::gl {

// GPU copies of meshes, uploaded once per mesh version and dropped when the
// mesh itself is gone.
class MeshCache {
public:
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ebo = 0;
        GLsizei indexCount = 0;
        uint64_t version = 0;
        std::weak_ptr<engine::Mesh> owner;
    };

    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    const GpuMesh& Get(const std::shared_ptr<engine::Mesh>& mesh);
    // Frees the copies of meshes that no longer exist.
    void Collect();
    size_t size() const { return meshes_.size(); }
    int uploads() const { return uploads_; }

private:
    void Upload(const engine::Mesh& mesh, GpuMesh& gpu);
    static void Free(GpuMesh& gpu);

    std::unordered_map<uint64_t, GpuMesh> meshes_;
    int uploads_ = 0;
};

} // namespace platform::gl
