/*
 * Keeps recipes by name and hands out one cached clip for each. GetDeferred wraps a recipe in a
 * deferred clip and stores it, and Get goes through the same path and then calls Prepare on the
 * result. The names are also kept in a vector because the map sorts them, while DeferAll follows
 * the order of registration.
 */
#include "engine/audio/ClipBank.h"

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"

namespace engine {

ClipBank& ClipBank::Shared() {
    static ClipBank bank;
    return bank;
}

bool ClipBank::Register(std::string name, Recipe make) {
    if (Knows(name)) {
        Debug::LogWarning(Debug::Format("A sound named '", name, "' is already known; the first recipe stays."));
        return false;
    }
    // The name is copied here before the next line moves it into the map.
    names_.push_back(name);
    recipes_.emplace(std::move(name), std::move(make));
    return true;
}

bool ClipBank::Knows(std::string_view name) const { return recipes_.find(name) != recipes_.end(); }

std::shared_ptr<const AudioClip> ClipBank::Get(std::string_view name) {
    auto clip = GetDeferred(name);
    if (clip) clip->Prepare();
    return clip;
}

std::shared_ptr<const AudioClip> ClipBank::GetDeferred(std::string_view name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    auto recipe = recipes_.find(name);
    // A failed lookup is not cached, so the name works once it is registered.
    if (recipe == recipes_.end()) {
        Debug::LogWarning(Debug::Format("No sound named '", name, "'; the source stays silent."));
        return nullptr;
    }
    std::shared_ptr<const AudioClip> clip = AudioClip::Deferred(recipe->first, recipe->second, 1, Synth::kSampleRate);
    // Cached before it is handed out, so later requests get this same clip until Clear.
    cache_.emplace(recipe->first, clip);
    return clip;
}

std::vector<std::shared_ptr<const AudioClip>> ClipBank::DeferAll() {
    std::vector<std::shared_ptr<const AudioClip>> clips;
    for (const std::string& name : names_) clips.push_back(GetDeferred(name));
    return clips;
}

} // namespace engine
