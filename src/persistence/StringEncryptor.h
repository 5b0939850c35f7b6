#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The two scramblings of the settings store: every entry is written under both,
// so an entry edited by hand no longer agrees with its control copy.
struct StringEncryptor {
    static std::optional<std::string> EncryptStr(std::string_view valueStr);
    static std::string DecryptStr(std::string_view valueStr);
    static std::optional<std::string> EncryptStrControl(std::string_view valueStr);
    static std::string DecryptStrControl(std::string_view valueStr);
};

} // namespace game
