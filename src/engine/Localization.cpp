/*
 * Looks up interface texts by key in JSON tables, first in the chosen language and then in the
 * fallback one. Get goes through TryGet, which asks HasLanguage before loading, so a language
 * without a table costs at most one existence check per resource root. The current language, the
 * warnings already given and the known tables sit in one static State without a lock, so calls
 * must not overlap between threads.
 */
#include "engine/Localization.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <set>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine::Localization {

namespace {

constexpr std::string_view kFolder = "Localization";

struct State {
    std::string language{kFallbackLanguage};
    std::set<std::string, std::less<>> reported; // languages and keys already warned about
    // Which tables exist under which resource root: lookups must not touch the disk every time.
    std::filesystem::path root;
    std::map<std::string, bool, std::less<>> hasTable;
};

State& TheState() {
    static State state;
    return state;
}

std::string TablePath(std::string_view language) { return std::string(kFolder) + "/" + std::string(language); }

void WarnOnce(const std::string& tag, std::string_view message) {
    // insert reports whether the tag is new. The "language:" and "key:" prefixes keep a language
    // and a key of the same name apart.
    if (TheState().reported.insert(tag).second) Debug::LogWarning(message);
}

} // namespace

const std::string& CurrentLanguage() { return TheState().language; }

void SetLanguage(std::string_view language) {
    TheState().language = std::string(language);
    if (language != kFallbackLanguage && !HasLanguage(language)) {
        WarnOnce("language:" + std::string(language),
                 Debug::Format("Localization: no text table for \"", language, "\"; showing ", kFallbackLanguage, " texts"));
    }
}

bool HasLanguage(std::string_view language) {
    State& state = TheState();
    // The stored answers hold for one resource root; after a switch they would describe the old
    // root's tables.
    if (state.root != Resources::Root()) {
        state.root = Resources::Root();
        state.hasTable.clear();
    }
    auto it = state.hasTable.find(language);
    if (it == state.hasTable.end()) {
        // An empty name, or one with a slash or dot, is never made into a path: "../x" is simply
        // stored as absent.
        bool plainName = !language.empty() && language.find_first_of("/.") == std::string_view::npos;
        it = state.hasTable.emplace(std::string(language), plainName && Resources::Exists(TablePath(language))).first;
    }
    return it->second;
}

std::vector<std::string> Languages() {
    std::vector<std::string> languages;
    // Cuts the 13 characters of "Localization/" off the front, so "Localization/English" gives
    // "English".
    for (const std::string& path : Resources::ListFolder(kFolder)) languages.push_back(path.substr(kFolder.size() + 1));
    return languages;
}

std::optional<std::string> TryGet(std::string_view key, std::string_view language) {
    if (!HasLanguage(language)) return std::nullopt;
    const nlohmann::json* table = Resources::LoadJson(TablePath(language));
    if (!table || !table->is_object()) return std::nullopt;
    auto it = table->find(key);
    // A value that is not a string counts as missing, so Get moves on to the fallback.
    if (it == table->end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::string Get(std::string_view key) {
    if (auto text = TryGet(key, TheState().language)) return *text;
    if (auto text = TryGet(key, kFallbackLanguage)) return *text;
    WarnOnce("key:" + std::string(key), Debug::Format("Localization: no text for key \"", key, "\""));
    return std::string(key);
}

} // namespace engine::Localization
