/*
 * Checks the loading of JSON records from a resource root: conversion to structs, caching, folder
 * listing and the refusal of paths that leave the root. A fixture points the global root at a
 * scratch folder and captures the log, so a test writes files, loads them by relative path and
 * then checks both the result and the warnings. Two small record types stand in for game data, and
 * their member initializers are the defaults the tests expect. The last test works without the
 * fixture, on the root that applies when none has been set.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "IoSupport.h"
#include "engine/JsonRecord.h"
#include "engine/Resources.h"

namespace Resources = engine::Resources;

// Named, not anonymous: the macros define both conversions and the test uses only
// one of them for a bike.
namespace resources_test {

struct Part {
    std::string Kind = "none";
    int Level = 0;
};
// The WITH_DEFAULT form fills a missing key from a default-constructed object. The plain form
// would throw instead.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Part, Kind, Level)

struct Bike {
    std::string Id = "Motor 0";
    float TopSpeed = 80.f;
    int Price = 1000;
    bool Locked = true;
    std::vector<Part> Parts;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Bike, Id, TopSpeed, Price, Locked, Parts)

} // namespace resources_test

namespace {

using resources_test::Bike;

// A resource root of its own for each test; the build's root comes back after.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { Resources::SetRoot(root.path()); }
    void TearDown() override { Resources::SetRoot({}); }
    // `path` is relative to the scratch root and includes the extension, which the load calls may
    // leave out.
    void Write(const std::string& path, const std::string& text) { iotest::WriteFile(root / path, text); }

    testsupport::ScratchDir root;
    testsupport::LogCapture log;
};

} // namespace

TEST_F(ResourcesTest, MissingKeysKeepTheRecordDefaults) {
    // The one part gives only its Level, so Kind must fall back to "none". This shows that
    // defaults also apply inside nested records.
    Write("Stats/Motor/Motor 1.json", R"({"Id": "Motor 1", "Parts": [{"Level": 3}]})");
    const Bike* bike = Resources::Load<Bike>("Stats/Motor/Motor 1");
    ASSERT_NE(bike, nullptr);
    EXPECT_EQ(bike->Id, "Motor 1");
    EXPECT_EQ(bike->TopSpeed, 80.f);
    EXPECT_TRUE(bike->Locked);
    ASSERT_EQ(bike->Parts.size(), 1u);
    EXPECT_EQ(bike->Parts[0].Kind, "none");
    EXPECT_EQ(bike->Parts[0].Level, 3);
    EXPECT_TRUE(log.messages.empty());
}

// Three ways to fail: text cut off after a comma, an array where an int belongs, and no file at
// all. All of them give null, and the second call must remember the failure, or it would log a
// second warning.
TEST_F(ResourcesTest, MalformedOrMissingRecordIsAbsentAndLoggedOnce) {
    Write("Missions/Broken.json", R"({"Id": "Motor 1",)");
    Write("Missions/WrongType.json", R"({"Price": [1]})");
    for (const char* path : {"Missions/Broken", "Missions/WrongType", "Missions/Nowhere"}) {
        SCOPED_TRACE(path);
        // Cleared for each path, so the count of one belongs to this path alone.
        log.messages.clear();
        EXPECT_EQ(Resources::Load<Bike>(path), nullptr);
        EXPECT_EQ(Resources::Load<Bike>(path), nullptr);
        EXPECT_EQ(log.messages.size(), 1u) << "one warning, not one per call";
    }
    EXPECT_EQ(Resources::LoadJson("Missions/Broken"), nullptr);
    EXPECT_NE(Resources::LoadJson("Missions/WrongType"), nullptr) << "valid JSON, only the record does not fit";
    EXPECT_FALSE(Resources::LoadText("Missions/Nowhere").has_value());
}

TEST_F(ResourcesTest, CacheHandsOutTheSameRecordForEverySpellingOfAPath) {
    Write("GameModes/Endless.json", R"({"Price": 5})");
    const Bike* first = Resources::Load<Bike>("GameModes/Endless");
    ASSERT_NE(first, nullptr);
    for (const char* spelling : {"GameModes/Endless", "GameModes/Endless.json", "GameModes//Endless", "./GameModes/Endless"}) {
        // Compares addresses, not contents: the spellings must share one cache entry, or the same
        // file would be held more than once.
        EXPECT_EQ(Resources::Load<Bike>(spelling), first) << spelling;
    }
    EXPECT_EQ(Resources::LoadJson("GameModes/Endless"), Resources::LoadJson("GameModes/Endless.json"));

    Write("GameModes/Endless.json", R"({"Price": 6})"); // authored records do not change under a running game
    EXPECT_EQ(Resources::Load<Bike>("GameModes/Endless")->Price, 5);
    Resources::ClearCache();
    EXPECT_EQ(Resources::Load<Bike>("GameModes/Endless")->Price, 6);
}

TEST_F(ResourcesTest, FolderListsRecordsByNameAndLoadAllSkipsBadOnes) {
    Write("Stats/Glove/Glove 10.json", R"({"Price": 10})");
    Write("Stats/Glove/Glove 2.json", R"({"Price": 2})");
    Write("Stats/Glove/Glove 0.json", R"({"Price": 0})");
    Write("Stats/Glove/Glove 1.json", R"({"Price": )");
    Write("Stats/Glove/notes.txt", "not a record");
    Write("Stats/Glove/Old/Glove 9.json", R"({})");
    // Names are ordered as text, so "Glove 10" comes before "Glove 2" because '1' sorts before
    // '2'. The malformed "Glove 1" is listed, since listing does not depend on the content, while
    // the .txt file and the subfolder are left out.
    EXPECT_EQ(Resources::ListFolder("Stats/Glove"), (std::vector<std::string>{"Stats/Glove/Glove 0", "Stats/Glove/Glove 1",
                                                                              "Stats/Glove/Glove 10", "Stats/Glove/Glove 2"}));
    EXPECT_EQ(Resources::ListFolder("Stats/Glove/"), Resources::ListFolder("Stats/Glove"));

    std::vector<int> prices;
    for (const Bike* bike : Resources::LoadAll<Bike>("Stats/Glove")) prices.push_back(bike->Price);
    // Follows the listing order with the malformed record dropped: 0, then 10, then 2.
    EXPECT_EQ(prices, (std::vector<int>{0, 10, 2}));
    EXPECT_TRUE(log.Contains("Glove 1"));

    log.messages.clear();
    EXPECT_TRUE(Resources::ListFolder("Stats/Nothing").empty());
    EXPECT_TRUE(log.Contains("no folder"));
}

TEST_F(ResourcesTest, PathsLeavingTheRootAreRefused) {
    // The file really exists beside the root, so a null result cannot be explained by a missing
    // file.
    iotest::WriteFile(root.path().parent_path() / (root.path().filename().string() + "-outside.json"), "{}");
    std::string outside = "../" + root.path().filename().string() + "-outside";
    // "Stats/../../etc/passwd" goes down one level and up two, so it ends outside even though it
    // starts with a normal folder name.
    for (const std::string& path : {outside, std::string("Stats/../../etc/passwd"), std::string("/etc/hostname")}) {
        SCOPED_TRACE(path);
        log.messages.clear();
        EXPECT_EQ(Resources::LoadJson(path), nullptr);
        EXPECT_FALSE(Resources::LoadText(path).has_value());
        EXPECT_TRUE(log.Contains("refused"));
    }
    // This file lies outside the scratch folder, so the test has to delete it itself.
    std::filesystem::remove(root.path().parent_path() / (root.path().filename().string() + "-outside.json"));
}

TEST(ResourcesRoot, ComesFromTheEnvironmentThenTheBuild) {
    const char* env = std::getenv("CLOSECALL_RESOURCE_DIR");
    Resources::SetRoot({});
    // An empty variable counts as unset. The quoted name is the environment variable, and the
    // unquoted one is a macro supplied by the build.
    EXPECT_EQ(Resources::Root(), std::filesystem::path(env && *env ? env : CLOSECALL_RESOURCE_DIR));
    EXPECT_TRUE(Resources::Exists("Localization/English"));
}
