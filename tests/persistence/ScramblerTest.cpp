/*
 * Checks the scrambled text layer under the save system, from the single-character encoding up to
 * typed values. SaveHelper keeps two copies of each value, one scrambled with a primary key and
 * one with a control key, entry names included, and a value counts as present only while both
 * copies agree. Tests on the Scrambler fixture start with an empty store; the ScramblerSettings
 * tests use none and check how the keys and the alphabet are chosen.
 */
#include <gtest/gtest.h>

#include "engine/PlayerPrefs.h"
#include "persistence/SaveHelper.h"
#include "persistence/ScramblerSettings.h"
#include "persistence/StringEncryptor.h"
#include "persistence/XOREncryptionDecryption.h"

namespace {

using game::SaveHelper;
using game::StringEncryptor;
using game::XOREncryptionDecryption;

class Scrambler : public ::testing::Test {
protected:
    // The memory store keeps the real preferences out of the tests and starts empty, which the
    // checks for missing keys rely on.
    void SetUp() override { engine::PlayerPrefs::UseMemoryStore(); }
};

// Each byte becomes two alphabet characters, so the ten letters of Portuguese give twenty.
TEST_F(Scrambler, RoundTripsEveryTextTheStoreWritesAtTwiceItsLength) {
    for (std::string text :
         {"", "0", "-2147483647", "True", "False", "Portuguese", "3.14159", "game_language", "~!@#$%^&*()_+ {}|:<>?"}) {
        auto scrambled = StringEncryptor::EncryptStr(text);
        auto control = StringEncryptor::EncryptStrControl(text);
        // Tests whether the optionals hold a value, not whether the text is empty: an empty input
        // succeeds with an empty result. It has to be an ASSERT because the lines below
        // dereference both.
        ASSERT_TRUE(scrambled && control) << text;
        EXPECT_EQ(scrambled->size(), 2 * text.size()) << text;
        EXPECT_EQ(StringEncryptor::DecryptStr(*scrambled), text);
        EXPECT_EQ(StringEncryptor::DecryptStrControl(*control), text);
        // Two empty results are equal whatever the keys are, so the difference is checked only for
        // real text.
        if (!text.empty()) {
            EXPECT_NE(*scrambled, *control) << "the two copies must differ";
        }
    }
}

TEST_F(Scrambler, BinaryHelpersFollowTheirDefinition) {
    EXPECT_EQ(XOREncryptionDecryption::DecToBinary(0, 8), "00000000");
    EXPECT_EQ(XOREncryptionDecryption::DecToBinary(10, 8), "00001010");
    // A negative number has no digits to write, so only the zero padding remains.
    EXPECT_EQ(XOREncryptionDecryption::DecToBinary(-3, 4), "0000");
    // The width is a minimum and never cuts: 300 is 256 + 32 + 8 + 4 and keeps its nine digits.
    EXPECT_EQ(XOREncryptionDecryption::DecToBinary(300, 4), "100101100");
    EXPECT_EQ(XOREncryptionDecryption::BinToDec("00001010"), 10);
    const std::string& alphabet = game::ScramblerSettings::Current().alphabet;
    // A full round trip over all 64 positions also proves that no character occurs twice in the
    // alphabet, since a repeated one would map back to a single position.
    for (int n = 0; n < 64; ++n) EXPECT_EQ(XOREncryptionDecryption::GetNFromB64(XOREncryptionDecryption::GetB64FromN(n)), n);
    EXPECT_EQ(XOREncryptionDecryption::GetNFromB64('\x01'), -1);
    EXPECT_EQ(alphabet.size(), 64u);
}

TEST_F(Scrambler, EncodesByTheDocumentedSteps) {
    // One character: x = 'A' ^ key[0], v = 9 + x as 8 bits, two nibbles at positions n*4 + k%4.
    const std::string key = "abcdefghi";
    // With these inputs 'A' ^ 'a' is 32, so v is 41, or 0x29. The nibbles 2 and 9 give the
    // positions 2*4+0 = 8 and 9*4+1 = 37; the added 0 and 1 count the output characters.
    int v = 9 + ('A' ^ 'a');
    std::string expected{XOREncryptionDecryption::GetB64FromN((v >> 4) * 4 + 0),
                         XOREncryptionDecryption::GetB64FromN((v & 15) * 4 + 1)};
    EXPECT_EQ(XOREncryptionDecryption::Encode("A", key), expected);
}

TEST_F(Scrambler, RefusesCharactersThatDoNotFitOneByteAndDecodeNeverFails) {
    // 0x9C ^ 'k' = 0xF7, and 9 + 0xF7 needs a ninth bit.
    EXPECT_FALSE(XOREncryptionDecryption::Encode("\x9Cok", "kvowrbtzq"));
    engine::PlayerPrefs::UseMemoryStore();
    // The text cannot be encoded, so the save leaves no entry behind and the key simply reads as
    // missing.
    game::SaveHelper::SaveString("unscramblable", "\x9C");
    EXPECT_FALSE(game::SaveHelper::HasKey("unscramblable")) << "the save writes nothing";
    // Stored text can hold anything, so decoding has to cope with a character outside the alphabet
    // and with an odd length, here five characters.
    EXPECT_NO_THROW(XOREncryptionDecryption::Decode("\x01\x02???", "kvowrbtzq"));
    // An odd trailing group is ignored.
    EXPECT_EQ(XOREncryptionDecryption::Decode("x", "kvowrbtzq").size(), 0u);
}

// The texts fail in different ways, among them broken JSON, JSON that is not an object, a key that
// is too short and an alphabet without 64 characters. In each case all three built-in values come
// back and nothing of the text is kept.
TEST(ScramblerSettings, UnusableSettingsFallBackToTheBuiltInValues) {
    const auto& defaults = game::ScramblerSettings::Defaults();
    EXPECT_TRUE(game::ScramblerSettings::IsValid(defaults));
    for (std::string text :
         {"not json", "[]", R"({"primaryKey":"short"})", R"({"controlKey":"kvowrbtzq"})", R"({"alphabet":"abc"})"}) {
        auto parsed = game::ScramblerSettings::FromText(text);
        EXPECT_EQ(parsed.primaryKey, defaults.primaryKey) << text;
        EXPECT_EQ(parsed.controlKey, defaults.controlKey) << text;
        EXPECT_EQ(parsed.alphabet, defaults.alphabet) << text;
    }
}

// A value of the wrong type is skipped on its own and does not spoil the rest: the number and the
// null are ignored while the nine-letter primaryKey is taken.
TEST(ScramblerSettings, AUsableTextReplacesOnlyTheKeysItHoldsAsTexts) {
    const auto& defaults = game::ScramblerSettings::Defaults();
    auto parsed = game::ScramblerSettings::FromText(R"({"primaryKey":"abcdefghi","controlKey":7,"alphabet":null})");
    EXPECT_EQ(parsed.primaryKey, "abcdefghi");
    EXPECT_EQ(parsed.controlKey, defaults.controlKey) << "a key of another type keeps the built-in value";
    EXPECT_EQ(parsed.alphabet, defaults.alphabet);
}

// The keys and the alphabet decide how every entry is written, so a shipped file with other values
// would leave existing saves unreadable.
TEST(ScramblerSettings, TheShippedFileHoldsTheBuiltInValues) {
    const auto& current = game::ScramblerSettings::Current();
    const auto& defaults = game::ScramblerSettings::Defaults();
    EXPECT_EQ(current.primaryKey, defaults.primaryKey);
    EXPECT_EQ(current.controlKey, defaults.controlKey);
    EXPECT_EQ(current.alphabet, defaults.alphabet);
}

// The text 30 is neither True nor False, so LoadBool returns its fallback. Asking with both
// fallbacks proves that the answer comes from there.
TEST_F(Scrambler, IntegerSavedReadsBackAndNotAsABoolean) {
    SaveHelper::SaveInt("game_trafficDensity", 30);
    EXPECT_EQ(SaveHelper::LoadInt("game_trafficDensity", 0), 30);
    EXPECT_TRUE(SaveHelper::LoadBool("game_trafficDensity", true));
    EXPECT_FALSE(SaveHelper::LoadBool("game_trafficDensity", false));
    SaveHelper::SaveInt("negative", -42);
    EXPECT_EQ(SaveHelper::LoadInt("negative", 0), -42);
    SaveHelper::SaveFloat("f", 0.1f);
    // Exact equality is intended: the stored text must carry enough digits to give back the same
    // float.
    EXPECT_EQ(SaveHelper::LoadFloat("f", 0.f), 0.1f);
    SaveHelper::SaveBool("b", true);
    EXPECT_TRUE(SaveHelper::LoadBool("b", false));
    EXPECT_EQ(SaveHelper::LoadString("b", ""), "True");
}

// The name language has 8 characters and is stored as 16; Danish has 6 and is stored as 12.
TEST_F(Scrambler, PhysicalEntriesAreTwiceTheLogicalLengths) {
    SaveHelper::SaveString("language", "Danish");
    auto key = StringEncryptor::EncryptStr("language");
    ASSERT_TRUE(key);
    EXPECT_EQ(key->size(), 16u);
    EXPECT_EQ(engine::PlayerPrefs::GetString(*key).size(), 12u);
}

// Presence depends on the entry existing and not on its length, so an empty text must not be
// replaced by the fallback.
TEST_F(Scrambler, EmptyTextIsPresent) {
    SaveHelper::SaveString("empty", "");
    EXPECT_TRUE(SaveHelper::HasKey("empty"));
    EXPECT_EQ(SaveHelper::LoadString("empty", "default"), "");
}

TEST_F(Scrambler, ATamperedOrMissingControlCopyReadsAsMissing) {
    // Both arguments of tamper are the scrambled entry names, so each case edits PlayerPrefs
    // directly, behind the back of SaveHelper.
    struct Case {
        const char* name;
        void (*tamper)(const std::string& primaryKey, const std::string& controlKey);
    };
    // In the last case the primary copy is replaced by a correctly scrambled 99. It decodes
    // without trouble, so only the disagreement with the control copy, still 12, gives it away.
    const Case cases[] = {
        {"control deleted", [](const std::string&, const std::string& c) { engine::PlayerPrefs::DeleteKey(c); }},
        {"primary deleted", [](const std::string& p, const std::string&) { engine::PlayerPrefs::DeleteKey(p); }},
        {"primary edited",
         [](const std::string& p, const std::string&) { engine::PlayerPrefs::SetString(p, *StringEncryptor::EncryptStr("99")); }},
    };
    for (const Case& c : cases) {
        engine::PlayerPrefs::UseMemoryStore();
        SaveHelper::SaveInt("user_Level", 12);
        ASSERT_EQ(SaveHelper::LoadInt("user_Level", 1), 12);
        c.tamper(*StringEncryptor::EncryptStr("user_Level"), *StringEncryptor::EncryptStrControl("user_Level"));
        EXPECT_FALSE(SaveHelper::HasKey("user_Level")) << c.name;
        EXPECT_EQ(SaveHelper::LoadInt("user_Level", 1), 1) << c.name;
        // The next save rewrites both copies.
        SaveHelper::SaveInt("user_Level", 13);
        EXPECT_EQ(SaveHelper::LoadInt("user_Level", 1), 13) << c.name;
    }
}

// Only red, green and blue survive a save; alpha comes back as 1 even though 0.5 went in.
TEST_F(Scrambler, ColourAlphaIsNeverStored) {
    SaveHelper::SaveColor("paint", engine::Color(0.2f, 0.4f, 0.6f, 0.5f));
    engine::Color loaded = SaveHelper::LoadColor("paint", engine::Color(0, 0, 0, 0));
    EXPECT_FLOAT_EQ(loaded.r, 0.2f);
    EXPECT_FLOAT_EQ(loaded.g, 0.4f);
    EXPECT_FLOAT_EQ(loaded.b, 0.6f);
    EXPECT_EQ(loaded.a, 1.f);
    // The fallback colour gets the same treatment: its alpha of 0 is returned as 1.
    EXPECT_EQ(SaveHelper::LoadColor("absent", engine::Color(0.1f, 0.1f, 0.1f, 0.f)).a, 1.f);
    SaveHelper::SaveVec3("pos", {1.f, -2.f, 3.5f});
    EXPECT_EQ(SaveHelper::LoadVec3("pos", {}), engine::Vector3(1.f, -2.f, 3.5f));
}

// The wipe covers the whole preference store, including entries written without scrambling, such
// as the profile text here.
TEST_F(Scrambler, DeleteAllKeysAlsoRemovesThePlainEntries) {
    SaveHelper::SaveInt("x", 1);
    engine::PlayerPrefs::SetString("UserProfileData", "{}");
    SaveHelper::DeleteAllKeys();
    EXPECT_FALSE(SaveHelper::HasKey("x"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("UserProfileData"));
}

} // namespace
