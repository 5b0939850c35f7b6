/*
 * Maps resource paths to painters and keeps each painted picture beside its painter. Load paints
 * on first use and returns the same shared picture afterwards, until Register replaces the entry.
 */
#include "engine/render/Textures.h"

#include <unordered_map>

#include "engine/Log.h"

namespace engine::Textures {

namespace {
struct Entry {
    Painter painter;
    std::shared_ptr<Texture2D> painted;
};
// Pictures live as long as stored assets would: the whole process.
std::unordered_map<std::string, Entry>& Registry() {
    static std::unordered_map<std::string, Entry> registry;
    return registry;
}
} // namespace

void Register(const std::string& path, Painter painter) { Registry()[path] = Entry{std::move(painter), nullptr}; }

bool Has(const std::string& path) { return Registry().count(path) != 0; }

std::shared_ptr<Texture2D> Load(const std::string& path) {
    auto it = Registry().find(path);
    if (it == Registry().end() || !it->second.painter) {
        Debug::LogWarning("No picture is made for '" + path + "'.");
        return nullptr;
    }
    if (!it->second.painted) {
        // A painter that returns null leaves the slot empty, so the next Load runs it again.
        it->second.painted = it->second.painter();
        if (it->second.painted) it->second.painted->name = path;
    }
    return it->second.painted;
}

} // namespace engine::Textures
