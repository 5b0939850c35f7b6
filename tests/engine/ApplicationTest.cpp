/*
 * Checks settings that belong to the whole process rather than to an object: the system language,
 * pause and quit notices, the frame rate and quit requests, the quality level, the screen and the
 * data folder. A value set in one test would still be there in the next, so tests end by resetting
 * it or setting a fixed one. Environment variables get the same care from ScopedEnv, which undoes
 * its changes when the test's scope closes. The pause and quit notices are observed from inside a
 * World, through a component that writes them to a log.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <vector>

#include "IoSupport.h"
#include "engine/Application.h"
#include "engine/DataFolder.h"
#include "engine/PlayerPrefs.h"
#include "engine/QualitySettings.h"
#include "engine/Screen.h"
#include "engine/testing/World.h"

namespace Application = engine::Application;
using engine::SystemLanguage;

namespace {

// Sets environment variables for one scope and puts the old values back.
class ScopedEnv {
public:
    // A null value removes the variable. The old value is copied into a string before setenv or
    // unsetenv runs, because the pointer from getenv need not stay valid after either.
    void Set(const char* name, const char* value) {
        const char* old = getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        // Newest change first, so a name set twice ends at its first saved value. LC_MESSAGES, for
        // example, is saved once as the caller had it and once as unset; undoing in reverse unsets
        // it and then restores the caller's value.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) setenv(it->first.c_str(), it->second->c_str(), 1);
            else unsetenv(it->first.c_str());
        }
    }

private:
    // No value means the variable did not exist, which is kept apart from one that existed but was
    // empty.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// The log pointer is used unchecked, so it has to be set before the first notice is sent, and the
// log has to live as long as notices can arrive.
struct Notified : engine::Component {
    std::vector<std::string>* log = nullptr;
    void OnApplicationPause(bool paused) override { log->push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { log->push_back("quit"); }
};

} // namespace

TEST(Application, LocaleNamesMapToSystemLanguages) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    // The rows vary one thing at a time: with and without a country, an encoding or an @ modifier,
    // and in unusual letter case. "C" and "POSIX" are valid locales that name no language, so they
    // give Unknown just as the unlisted "xx" does.
    const Case cases[] = {
        {"pt_BR.UTF-8", SystemLanguage::Portuguese},
        {"de_DE", SystemLanguage::German},
        {"fr", SystemLanguage::French},
        {"vi_VN.UTF-8", SystemLanguage::Vietnamese},
        {"zh_TW.UTF-8", SystemLanguage::Chinese},
        {"nb_NO.UTF-8", SystemLanguage::Norwegian},
        {"iw_IL", SystemLanguage::Hebrew},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"EN_us", SystemLanguage::English},
        {"C", SystemLanguage::Unknown},
        {"C.UTF-8", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"xx_YY", SystemLanguage::Unknown},
    };
    for (const Case& c : cases) EXPECT_EQ(Application::LanguageFromLocale(c.locale), c.language) << c.locale;
    EXPECT_EQ(Application::LanguageName(SystemLanguage::Portuguese), "Portuguese");
    EXPECT_EQ(Application::LanguageName(SystemLanguage::Unknown), "Unknown");
}

TEST(Application, SystemLanguageFollowsThePosixPrecedence) {
    ScopedEnv env;
    // Both are cleared first, since either one set on the machine running the test would win over
    // LANG and hide it.
    env.Set("LC_ALL", nullptr);
    env.Set("LC_MESSAGES", nullptr);
    env.Set("LANG", "de_DE.UTF-8");
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::German);
    // LANG stays German from here on, so a French answer shows that the stronger variable won, not
    // that the weaker one was gone. LC_ALL is then laid over both in the same way.
    env.Set("LC_MESSAGES", "fr_FR.UTF-8");
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::French);
    env.Set("LC_ALL", "es_ES.UTF-8");
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Spanish);
    Application::SetSystemLanguage(SystemLanguage::Korean);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Korean);
    // Takes the explicit choice away again; otherwise it would go on overriding the environment in
    // later tests.
    Application::SetSystemLanguage(std::nullopt);
}

TEST(Application, WindowCloseSendsPauseThenQuitAndSavesTheStore) {
    testsupport::ScratchDir dir;
    // Declared outside the block so that it outlives the world holding the listener that writes to
    // it.
    std::vector<std::string> log;
    {
        engine::testing::World world;
        Application::Reset();
        ASSERT_TRUE(engine::PlayerPrefs::Open(dir / "prefs.db"));
        world.Spawn("Listener").AddComponent<Notified>().log = &log;
        world.Step();
        Application::NotifyPause(true);
        Application::NotifyPause(true); // no change: not sent again
        Application::NotifyPause(false);
        // Written after the resume and with no save call here, so it reaches the file only through
        // what follows a window close.
        engine::PlayerPrefs::SetInt("saved at quit", 1);
        Application::NotifyWindowClosed();
        // Leaves the file's store before the file is opened again below, so the value read there
        // has been through prefs.db.
        engine::PlayerPrefs::UseMemoryStore();
    }
    // Traced: the first true gives "pause", the repeated true nothing, false gives "resume", and
    // closing the window adds its own "pause" before "quit".
    EXPECT_EQ(log, (std::vector<std::string>{"pause", "resume", "pause", "quit"}));
    ASSERT_TRUE(engine::PlayerPrefs::Open(dir / "prefs.db"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("saved at quit"), 1);
    engine::PlayerPrefs::UseMemoryStore();
    Application::Reset();
}

TEST(Application, FactsAndRequests) {
    Application::Reset();
    EXPECT_EQ(Application::version(), CLOSECALL_VERSION);
    EXPECT_EQ(Application::platform(), "Linux");
    EXPECT_EQ(Application::internetReachability(), engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_EQ(Application::internetReachability(), engine::NetworkReachability::NotReachable);
    EXPECT_EQ(Application::targetFrameRate(), -1);
    Application::SetTargetFrameRate(60);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_FALSE(Application::quitRequested());
    // Only raises a flag; the process goes on, and Reset lowers the flag again.
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());
    Application::Reset();
}

TEST(QualitySettings, LevelsAreClampedToTheList) {
    testsupport::LogCapture log;
    EXPECT_EQ(engine::QualitySettings::names(), (std::vector<std::string>{"Low", "Medium", "High", "Ultra"}));
    engine::QualitySettings::SetQualityLevel(2);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    EXPECT_TRUE(log.messages.empty());
    // With four names the last index is 3, so 9 becomes 3 and, below, -1 becomes 0. Each clamp
    // logs one message, hence two in all, while the valid level 2 logged none.
    engine::QualitySettings::SetQualityLevel(9);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 3);
    engine::QualitySettings::SetQualityLevel(-1);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(log.messages.size(), 2u);
    engine::QualitySettings::SetQualityLevel(1);
}

TEST(Screen, ReportsWhatTheBackendSet) {
    engine::Screen::SetSize(1920, 1080);
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    EXPECT_EQ(engine::Screen::width(), 1920);
    EXPECT_EQ(engine::Screen::height(), 1080);
    EXPECT_EQ(engine::Screen::sleepTimeout(), -1);
    engine::Screen::SetSize(1280, 720);
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::SystemSetting);
}

TEST(DataFolder, OverrideThenEnvironmentThenXdgThenHome) {
    testsupport::ScratchDir dir;
    // Declared after the scratch folder and so destroyed before it: the variables stop pointing
    // into the folder before it goes.
    ScopedEnv env;
    env.Set("CLOSECALL_DATA_DIR", nullptr);
    env.Set("HOME", (dir / "home").c_str());
    // The XDG rules accept absolute paths only, so this value is passed over and the path under
    // HOME is used.
    env.Set("XDG_DATA_HOME", "relative/is/ignored");
    EXPECT_EQ(engine::DataFolder::Path(), dir / "home/.local/share/closecall");
    env.Set("XDG_DATA_HOME", (dir / "xdg").c_str());
    EXPECT_EQ(engine::DataFolder::Path(), dir / "xdg/closecall");
    env.Set("CLOSECALL_DATA_DIR", (dir / "env").c_str());
    EXPECT_EQ(engine::DataFolder::Path(), dir / "env");
    engine::DataFolder::SetOverride(dir / "flag");
    EXPECT_EQ(engine::DataFolder::File("prefs.db"), dir / "flag/prefs.db");
    // An empty path lifts the override, and the environment variable, still set, counts again.
    engine::DataFolder::SetOverride({});
    EXPECT_EQ(engine::DataFolder::Path(), dir / "env");
    // The folders were made by the Path and File calls above; "flag" was asked for only through
    // File.
    for (const char* made : {"home/.local/share/closecall", "xdg/closecall", "env", "flag"}) {
        EXPECT_TRUE(std::filesystem::is_directory(dir / made)) << made << " is created on demand";
    }
}
