/*
 * Checks text lookup by language: first against two small tables written into a scratch folder,
 * then against the project's own tables. The fixture writes the tables, points the resource root
 * at them, and afterwards restores English and the default root, since both settings outlive a
 * test. The final test has no fixture, so it sets the root itself.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "IoSupport.h"
#include "engine/Localization.h"
#include "engine/Resources.h"

namespace Localization = engine::Localization;

namespace {

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        iotest::WriteFile(root / "Localization/English.json",
                          R"({"Crashed": "CRASHED!", "TimeIsUp": "TIME IS UP!", "OnlyEnglish": "Hello"})");
        // French lacks OnlyEnglish and holds a number for TimeIsUp, so both a missing entry and
        // one that is not text must fall back to English.
        iotest::WriteFile(root / "Localization/French.json", R"({"Crashed": "ACCIDENT !", "TimeIsUp": 5})");
        engine::Resources::SetRoot(root.path());
    }
    void TearDown() override {
        Localization::SetLanguage("English");
        engine::Resources::SetRoot({});
    }
    testsupport::ScratchDir root;
    testsupport::LogCapture log;
};

} // namespace

TEST_F(LocalizationTest, TextsComeFromTheCurrentLanguageThenEnglishThenTheKey) {
    Localization::SetLanguage("French");
    struct Case {
        const char* key;
        const char* text;
    };
    for (Case c : {Case{"Crashed", "ACCIDENT !"}, Case{"OnlyEnglish", "Hello"}, Case{"TimeIsUp", "TIME IS UP!"},
                   Case{"NoSuchKey", "NoSuchKey"}}) {
        EXPECT_EQ(Localization::Get(c.key), c.text) << c.key;
    }
    // Unlike Get, TryGet looks in the named language alone, so a text found only in English comes
    // back empty.
    EXPECT_FALSE(Localization::TryGet("OnlyEnglish", "French").has_value());
    EXPECT_TRUE(log.Contains("NoSuchKey"));
}

TEST_F(LocalizationTest, LanguageWithoutATableIsKeptAndShownInEnglish) {
    Localization::SetLanguage("Chinese");
    EXPECT_EQ(Localization::CurrentLanguage(), "Chinese") << "the setting is stored as chosen";
    EXPECT_EQ(Localization::Get("Crashed"), "CRASHED!");
    EXPECT_EQ(log.messages.size(), 1u);
    Localization::SetLanguage("Chinese");
    Localization::Get("Crashed");
    EXPECT_EQ(log.messages.size(), 1u) << "warned once";
    // Joined to the table folder, this name would reach the existing English.json, so a name with
    // path parts has to be refused.
    EXPECT_FALSE(Localization::HasLanguage("../Localization/English"));
}

TEST_F(LocalizationTest, LanguagesAreTheTablesFound) {
    EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"English", "French"}));
}

// The game's own tables: every language has every English key, and the ride's texts exist.
TEST(LocalizationTables, EveryLanguageHasEveryEnglishKey) {
    engine::Resources::SetRoot({});
    std::vector<std::string> languages = Localization::Languages();
    EXPECT_GE(languages.size(), 4u);
    const nlohmann::json* english = engine::Resources::LoadJson("Localization/English");
    // An assert, because the pointer is dereferenced in the loops below.
    ASSERT_NE(english, nullptr);
    for (const char* key : {"Crashed", "TimeIsUp", "Pause", "Resume", "Home", "Retry", "Continue", "Go"}) {
        EXPECT_TRUE(english->contains(key)) << key;
    }
    for (const std::string& language : languages) {
        for (const auto& [key, text] : english->items()) {
            auto translated = Localization::TryGet(key, language);
            EXPECT_TRUE(translated && !translated->empty()) << language << " lacks " << key;
        }
    }
}
