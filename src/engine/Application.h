#pragma once
#include <optional>
#include <string_view>

namespace engine {

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hindi,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    Unknown
};

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Facts about the running application and the requests it makes of the app shell.
namespace Application {

std::string_view version();  // the build's version, "0.1.0"
std::string_view platform(); // "Linux"
bool isMobilePlatform();

// From LC_ALL, else LC_MESSAGES, else LANG ("pt_BR.UTF-8" -> Portuguese);
// Unknown for "C", "POSIX" or an unset locale. SetSystemLanguage overrides it (tests).
SystemLanguage systemLanguage();
void SetSystemLanguage(std::optional<SystemLanguage> language);
SystemLanguage LanguageFromLocale(std::string_view locale);
// The language's English name: "English", "Portuguese", "SerboCroatian", "Unknown".
std::string_view LanguageName(SystemLanguage language);

// Set by the app shell (or a test); the desktop starts reachable by local network.
NetworkReachability internetReachability();
void SetInternetReachability(NetworkReachability reachability);

// Frames per second the shell aims for; -1 leaves it to the platform (vsync).
int targetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// A run with no window and no sound (the headless app, the simulator): nothing
// it builds is ever seen or heard, so builders leave out meshes and sounds.
// Set by whoever starts such a run; a window never is one.
bool isBatchMode();
void SetBatchMode(bool batch);

// Asks the app shell to end the process after the current frame.
void Quit();
bool quitRequested();

// Called by the app shell: forward the notifications to every live component of
// the current engine. A pause notification is sent only when the state changes.
void NotifyPause(bool paused);
bool isPaused();
// The quit notification; then the preference store is saved, as a phone's engine does.
void NotifyQuit();
// Closing the desktop window is going to the background and then quitting, so
// whatever the game saves on pause is saved.
void NotifyWindowClosed();

// Back to the start-up state (tests).
void Reset();

} // namespace Application

} // namespace engine
