/*
 * Keeps the application's run state in one process-wide State that the getters read and the
 * setters, the notifications and Reset change. The system language is the override if one is set,
 * otherwise it is worked out from the locale variables through the language table. Pause and quit
 * notifications are passed to the current engine when there is one, and quitting also saves the
 * preferences. Quit itself only raises a flag for the shell to read.
 */
#include "engine/Application.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"

namespace engine::Application {

namespace {

// The initialisers are the start-up values. Reset assigns a fresh State, so a field added here is
// reset with the others.
struct State {
    std::optional<SystemLanguage> languageOverride;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    int targetFrameRate = -1;
    bool quitRequested = false;
    bool paused = false;
    bool batchMode = false;
};

State& TheState() {
    static State state;
    return state;
}

struct LanguageEntry {
    SystemLanguage language;
    std::string_view name;
    std::string_view codes; // ISO 639-1 codes (and old aliases), space separated
};

// Searched by code in LanguageFromLocale and by enum value in LanguageName. Unknown has no row, so
// both fall through to their own fallback. A row may gather several codes: "hr" and "sr" both give
// SerboCroatian.
constexpr std::array kLanguages = {
    LanguageEntry{SystemLanguage::Afrikaans, "Afrikaans", "af"},
    LanguageEntry{SystemLanguage::Arabic, "Arabic", "ar"},
    LanguageEntry{SystemLanguage::Basque, "Basque", "eu"},
    LanguageEntry{SystemLanguage::Belarusian, "Belarusian", "be"},
    LanguageEntry{SystemLanguage::Bulgarian, "Bulgarian", "bg"},
    LanguageEntry{SystemLanguage::Catalan, "Catalan", "ca"},
    LanguageEntry{SystemLanguage::Chinese, "Chinese", "zh"},
    LanguageEntry{SystemLanguage::Czech, "Czech", "cs"},
    LanguageEntry{SystemLanguage::Danish, "Danish", "da"},
    LanguageEntry{SystemLanguage::Dutch, "Dutch", "nl"},
    LanguageEntry{SystemLanguage::English, "English", "en"},
    LanguageEntry{SystemLanguage::Estonian, "Estonian", "et"},
    LanguageEntry{SystemLanguage::Faroese, "Faroese", "fo"},
    LanguageEntry{SystemLanguage::Finnish, "Finnish", "fi"},
    LanguageEntry{SystemLanguage::French, "French", "fr"},
    LanguageEntry{SystemLanguage::German, "German", "de"},
    LanguageEntry{SystemLanguage::Greek, "Greek", "el"},
    LanguageEntry{SystemLanguage::Hebrew, "Hebrew", "he iw"},
    LanguageEntry{SystemLanguage::Hindi, "Hindi", "hi"},
    LanguageEntry{SystemLanguage::Hungarian, "Hungarian", "hu"},
    LanguageEntry{SystemLanguage::Icelandic, "Icelandic", "is"},
    LanguageEntry{SystemLanguage::Indonesian, "Indonesian", "id in"},
    LanguageEntry{SystemLanguage::Italian, "Italian", "it"},
    LanguageEntry{SystemLanguage::Japanese, "Japanese", "ja"},
    LanguageEntry{SystemLanguage::Korean, "Korean", "ko"},
    LanguageEntry{SystemLanguage::Latvian, "Latvian", "lv"},
    LanguageEntry{SystemLanguage::Lithuanian, "Lithuanian", "lt"},
    LanguageEntry{SystemLanguage::Norwegian, "Norwegian", "no nb nn"},
    LanguageEntry{SystemLanguage::Polish, "Polish", "pl"},
    LanguageEntry{SystemLanguage::Portuguese, "Portuguese", "pt"},
    LanguageEntry{SystemLanguage::Romanian, "Romanian", "ro"},
    LanguageEntry{SystemLanguage::Russian, "Russian", "ru"},
    LanguageEntry{SystemLanguage::SerboCroatian, "SerboCroatian", "sh sr hr bs"},
    LanguageEntry{SystemLanguage::Slovak, "Slovak", "sk"},
    LanguageEntry{SystemLanguage::Slovenian, "Slovenian", "sl"},
    LanguageEntry{SystemLanguage::Spanish, "Spanish", "es"},
    LanguageEntry{SystemLanguage::Swedish, "Swedish", "sv"},
    LanguageEntry{SystemLanguage::Thai, "Thai", "th"},
    LanguageEntry{SystemLanguage::Turkish, "Turkish", "tr"},
    LanguageEntry{SystemLanguage::Ukrainian, "Ukrainian", "uk"},
    LanguageEntry{SystemLanguage::Vietnamese, "Vietnamese", "vi"},
};

// Compares whole codes, not substrings. For "iw" in "he iw", the first pass rejects "he" and
// leaves "iw", which matches on the second. With no space left, substr takes the rest and the list
// becomes empty, which ends the loop.
bool HasCode(std::string_view codes, std::string_view code) {
    while (!codes.empty()) {
        size_t space = codes.find(' ');
        if (codes.substr(0, space) == code) return true;
        codes = space == std::string_view::npos ? std::string_view{} : codes.substr(space + 1);
    }
    return false;
}

// POSIX order: LC_ALL overrides LC_MESSAGES, which overrides LANG.
std::string_view LocaleFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable that is set but empty counts as unset and the next one is tried. The returned
        // view points into the environment's own storage, so it must be used before the
        // environment changes.
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return {};
}

} // namespace

std::string_view version() { return CLOSECALL_VERSION; }
std::string_view platform() { return "Linux"; }
bool isMobilePlatform() { return false; }

SystemLanguage LanguageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    size_t end = locale.find_first_of("_.@-");
    // "pt_BR.UTF-8" is cut at the underscore to "pt". With no separator, end is npos and the whole
    // text is kept.
    std::string code(locale.substr(0, end));
    // tolower is undefined for negative values other than EOF, and a plain char may be negative,
    // hence the cast to unsigned char.
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (code.size() < 2 || code.size() > 3) return SystemLanguage::Unknown; // "C", "POSIX", ""
    for (const auto& entry : kLanguages) {
        if (HasCode(entry.codes, code)) return entry.language;
    }
    return SystemLanguage::Unknown;
}

SystemLanguage systemLanguage() {
    // Tests whether an override is present, not its value, so an override of Unknown is returned
    // as it is and the environment is not read.
    if (auto language = TheState().languageOverride) return *language;
    return LanguageFromLocale(LocaleFromEnvironment());
}

void SetSystemLanguage(std::optional<SystemLanguage> language) { TheState().languageOverride = language; }

std::string_view LanguageName(SystemLanguage language) {
    for (const auto& entry : kLanguages) {
        if (entry.language == language) return entry.name;
    }
    return "Unknown";
}

NetworkReachability internetReachability() { return TheState().reachability; }
void SetInternetReachability(NetworkReachability reachability) { TheState().reachability = reachability; }

int targetFrameRate() { return TheState().targetFrameRate; }
// Zero and negative rates are all stored as -1, so readers have a single "no target" value to
// check.
void SetTargetFrameRate(int framesPerSecond) { TheState().targetFrameRate = framesPerSecond <= 0 ? -1 : framesPerSecond; }

bool isBatchMode() { return TheState().batchMode; }
void SetBatchMode(bool batch) { TheState().batchMode = batch; }

// The flag stays raised until Reset; nothing else lowers it.
void Quit() { TheState().quitRequested = true; }
bool quitRequested() { return TheState().quitRequested; }

void NotifyPause(bool paused) {
    // The new state is stored before the engine is told, so a component that asks isPaused() while
    // handling the notification gets the new value. The state is recorded even when there is no
    // engine to notify.
    if (std::exchange(TheState().paused, paused) == paused) return;
    if (Engine* engine = Engine::TryCurrent()) engine->SendApplicationPause(paused);
}

bool isPaused() { return TheState().paused; }

void NotifyQuit() {
    // Comes before the save so that preferences written by the quit handlers reach the store. The
    // save runs even without an engine.
    if (Engine* engine = Engine::TryCurrent()) engine->SendApplicationQuit();
    PlayerPrefs::Save();
}

void NotifyWindowClosed() {
    // Sends nothing if the application is already paused, so components do not get a second pause
    // before the quit.
    NotifyPause(true);
    NotifyQuit();
}

void Reset() { TheState() = State{}; }

} // namespace engine::Application
