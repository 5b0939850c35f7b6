/*
 * Reads the looks of gloves and skins from two JSON resources into one map per kind, keyed by
 * picture path. All loads a kind's map on its first request and keeps it; Find searches that map,
 * and OverlaySprite turns a look's pattern into an atlas name. Picture goes to the texture store
 * instead and reads no look.
 */
#include "catalogue/ItemLook.h"

#include <set>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/Textures.h"

namespace game {

namespace {

// [r, g, b] or [r, g, b, a]; anything else keeps the fallback.
engine::Color ReadColor(const nlohmann::json& entry, const char* key, const engine::Color& fallback) {
    auto it = entry.find(key);
    if (it == entry.end() || !it->is_array() || it->size() < 3) return fallback;
    // Entries past the fourth are neither checked nor read; three numbers alone get an alpha of 1.
    for (size_t i = 0; i < it->size() && i < 4; ++i)
        if (!(*it)[i].is_number()) return fallback;
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), it->size() > 3 ? (*it)[3].get<float>() : 1.f};
}

// A bad entry is skipped and the rest still load. A bad file gives an empty map, which All then
// keeps, so the file is not tried again.
std::map<std::string, ItemLook> Load(const char* file, const char* list) {
    std::map<std::string, ItemLook> looks;
    const nlohmann::json* data = engine::Resources::LoadJson(file);
    if (!data || !data->is_object() || !data->contains(list) || !(*data)[list].is_object()) {
        engine::Debug::LogWarning(std::string(file) + " is missing or malformed: its items show plain.");
        return looks;
    }
    for (const auto& [path, entry] : (*data)[list].items()) {
        if (!entry.is_object()) {
            engine::Debug::LogWarning(std::string(file) + ": the look of '" + path + "' is not an object; it shows plain.");
            continue;
        }
        ItemLook look;
        // The fallback is the look's own default, so an entry may leave out any of its fields.
        look.base = ReadColor(entry, "base", look.base);
        look.accent = ReadColor(entry, "accent", look.accent);
        if (auto it = entry.find("pattern"); it != entry.end() && it->is_string()) look.pattern = it->get<std::string>();
        looks.emplace(path, look);
    }
    return looks;
}

} // namespace

const std::map<std::string, ItemLook>& ItemLook::All(ItemType kind) {
    static const std::map<std::string, ItemLook> none;
    if (kind == ItemType::Glove) {
        // Filled once, on the first call for this kind, and not changed afterwards, so the
        // pointers Find returns into it stay valid.
        static const std::map<std::string, ItemLook> gloves = Load("Textures/Gloves", "gloves");
        return gloves;
    }
    if (kind == ItemType::Skin) {
        static const std::map<std::string, ItemLook> skins = Load("Textures/Skins", "skins");
        return skins;
    }
    return none;
}

const ItemLook* ItemLook::Find(ItemType kind, const std::string& path) {
    if (path.empty()) return nullptr;
    const auto& looks = All(kind);
    if (auto it = looks.find(path); it != looks.end()) return &it->second;
    static std::set<std::string> told;
    // The insertion succeeds only for a path not met before; the set is shared by all kinds.
    if (told.insert(path).second) engine::Debug::LogWarning("No look for the picture '" + path + "': the item shows plain.");
    return nullptr;
}

std::shared_ptr<engine::Texture2D> ItemLook::Picture(const std::string& path) {
    return path.empty() ? nullptr : engine::Textures::Load(path);
}

// Pattern names belong to a kind: "stripe" on a glove gives "glove_stripe", but on a skin, which
// knows "stripes", it gives an empty name.
std::string ItemLook::OverlaySprite(ItemType kind) const {
    if (kind == ItemType::Glove)
        return pattern == "knuckles" || pattern == "stripe" || pattern == "split" ? "glove_" + pattern : "";
    if (kind == ItemType::Skin)
        return pattern == "stripes" || pattern == "checker" || pattern == "flames" || pattern == "carbon" ? "skin_" + pattern
                                                                                                          : "";
    return {};
}

} // namespace game
