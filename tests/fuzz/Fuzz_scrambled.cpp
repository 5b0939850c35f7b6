// The scrambled-value decoder: any stored text decodes without failing, and any
// text the scrambler accepts comes back as it was.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/PlayerPrefs.h"
#include "persistence/SaveHelper.h"
#include "persistence/StringEncryptor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)game::StringEncryptor::DecryptStr(text);
    (void)game::StringEncryptor::DecryptStrControl(text);
    if (auto scrambled = game::StringEncryptor::EncryptStr(text)) {
        if (game::StringEncryptor::DecryptStr(*scrambled) != text) __builtin_trap();
    }
    // A stored entry whose primary copy is the fuzzed text, read as every type.
    engine::PlayerPrefs::UseMemoryStore();
    game::SaveHelper::SaveString("fuzz", "0");
    if (auto key = game::StringEncryptor::EncryptStr("fuzz")) engine::PlayerPrefs::SetString(*key, text);
    (void)game::SaveHelper::LoadInt("fuzz", 0);
    (void)game::SaveHelper::LoadFloat("fuzz", 0.f);
    (void)game::SaveHelper::LoadBool("fuzz", false);
    // And an entry that agrees, holding the fuzzed text as its value.
    game::SaveHelper::SaveString("fuzz", text);
    (void)game::SaveHelper::LoadInt("fuzz", 0);
    (void)game::SaveHelper::LoadFloat("fuzz", 0.f);
    return 0;
}
