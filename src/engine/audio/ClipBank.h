#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Synth.h"

namespace engine {

class AudioClip;

// Clips by name, each made from the recipe registered under that name on its
// first request and kept. The bank has no sound of its own: the game registers
// its recipes at start. Get is the one place a recipe runs, so when sounds are
// synthesised is decided by who asks for them and when. Clips are immutable and
// the same for every caller, so one shared bank serves the whole process.
class ClipBank {
public:
    // Mono samples at Synth::kSampleRate. It may run long after registration,
    // so it captures values only, and it gives the same samples every time.
    using Recipe = std::function<Synth::Buffer()>;

    static ClipBank& Shared();

    // Adds `make` under `name`. A name already registered keeps its first
    // recipe (a clip made from it may be playing): false and a warning.
    bool Register(std::string name, Recipe make);
    bool Knows(std::string_view name) const;
    // Every registered name, in the order of registration.
    const std::vector<std::string>& Names() const { return names_; }

    // The clip named `name`, synthesised now if it has not been; null and a
    // warning for a name the bank does not know.
    std::shared_ptr<const AudioClip> Get(std::string_view name);
    // The same clip, synthesised only when something first reads its samples or
    // its length (a source playing it, the sound device, PrepareAll).
    std::shared_ptr<const AudioClip> GetDeferred(std::string_view name);
    // Every registered clip, in the order of registration, for a worker thread
    // to synthesise ahead of use (AudioClip::Prepare); the bank itself is not
    // touched by that thread.
    std::vector<std::shared_ptr<const AudioClip>> DeferAll();

    size_t cachedCount() const { return cache_.size(); }
    // Forgets the clips made so far; the recipes stay.
    void Clear() { cache_.clear(); }

private:
    std::map<std::string, Recipe, std::less<>> recipes_;
    std::vector<std::string> names_;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> cache_;
};

} // namespace engine
