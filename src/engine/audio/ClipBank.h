#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip;

// The game's sounds by name, synthesised on first request and kept. Names are
// those of the sources that play them ("CarCrash1", "BusHorn2", "EngineLoop",
// "MenuMusic"...); Names() lists them all. Clips are immutable and the same for
// every caller, so one shared bank serves the whole process.
class ClipBank {
public:
    static ClipBank& Shared();

    // The clip named `name`; null and a warning for a name the bank does not know.
    std::shared_ptr<const AudioClip> Get(std::string_view name);
    static bool Knows(std::string_view name);
    static const std::vector<std::string>& Names();

    size_t cachedCount() const { return cache_.size(); }
    void Clear() { cache_.clear(); }

private:
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> cache_;
};

} // namespace engine
