#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace game {

// A reversible text scrambler: each character is XORed with a cycling key,
// offset by the key length, written as 8 bits, and every 4 bits become one
// character of a 64-character alphabet (the nibble times 4 plus the group's
// position mod 4), so a text scrambles to exactly twice its length.
struct XOREncryptionDecryption {
    // Nothing, with a logged error, when a character cannot be represented in
    // one byte after the offset (only characters below 128 are guaranteed).
    static std::optional<std::string> Encode(std::string_view data, std::string_view key);
    // Never fails: characters outside the alphabet read as the nibble 0.
    static std::string Decode(std::string_view data, std::string_view key);

    static std::string DecToBinary(int value, int length);
    static int BinToDec(std::string_view binary);
    static char GetB64FromN(int n);
    static int GetNFromB64(char c);
};

} // namespace game
