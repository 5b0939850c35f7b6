/*
 * Scrambles text by turning each byte into 8 binary digits and each group of 4 digits into one
 * alphabet character, and Decode runs the same steps backwards. Both directions need the same key
 * and the same alphabet from ScramblerSettings, or the text does not come back.
 */
#include "persistence/XOREncryptionDecryption.h"

#include "engine/Log.h"
#include "persistence/ScramblerSettings.h"

namespace game {

std::string XOREncryptionDecryption::DecToBinary(int value, int length) {
    std::string digits;
    // Digits are put in front because division yields the lowest first. Zero yields none and
    // relies on the padding: 5 at length 4 gives 0101, and 0 gives 0000.
    for (int v = value; v >= 1; v /= 2) digits.insert(digits.begin(), static_cast<char>('0' + v % 2));
    if (static_cast<int>(digits.size()) < length) digits.insert(0, static_cast<size_t>(length) - digits.size(), '0');
    return digits;
}

int XOREncryptionDecryption::BinToDec(std::string_view binary) {
    int value = 0;
    for (char digit : binary) value = value * 2 + (digit == '1' ? 1 : 0);
    return value;
}

char XOREncryptionDecryption::GetB64FromN(int n) {
    const std::string& alphabet = ScramblerSettings::Current().alphabet;
    if (n < 0 || n >= static_cast<int>(alphabet.size())) return '\0';
    return alphabet[static_cast<size_t>(n)];
}

int XOREncryptionDecryption::GetNFromB64(char c) {
    size_t position = ScramblerSettings::Current().alphabet.find(c);
    return position == std::string::npos ? -1 : static_cast<int>(position);
}

std::optional<std::string> XOREncryptionDecryption::Encode(std::string_view data, std::string_view key) {
    if (key.empty()) return std::string{};
    const int keyLength = static_cast<int>(key.size());
    std::string bits;
    bits.reserve(data.size() * 8);
    size_t j = 0;
    for (char c : data) {
        auto x = static_cast<std::uint16_t>(static_cast<unsigned char>(c) ^ static_cast<unsigned char>(key[j]));
        int v = keyLength + x;
        // A value above 255 needs nine digits, which would shift every later group of 4 and garble
        // the rest of the text.
        if (v > 255) {
            engine::Debug::LogError(engine::Debug::Format("XOREncryptionDecryption: character code ",
                                                          static_cast<int>(static_cast<unsigned char>(c)),
                                                          " cannot be scrambled; nothing is written for this entry"));
            return std::nullopt;
        }
        bits += DecToBinary(v, 8);
        j = (j + 1) % key.size();
    }
    std::string out;
    out.reserve(bits.size() / 4);
    for (size_t k = 0; k * 4 < bits.size(); ++k) {
        int n = BinToDec(std::string_view(bits).substr(k * 4, 4));
        // Byte 65 with key byte 49 and key length 1 gives 112 + 1 = 113, or 01110001. Its groups 7
        // and 1 become alphabet positions 28 and 5.
        out += GetB64FromN(n * 4 + static_cast<int>(k % 4));
    }
    return out;
}

std::string XOREncryptionDecryption::Decode(std::string_view data, std::string_view key) {
    if (key.empty()) return {};
    const int keyLength = static_cast<int>(key.size());
    std::string bits;
    bits.reserve(data.size() * 4);
    for (size_t k = 0; k < data.size(); ++k) {
        int p = GetNFromB64(data[k]);
        int m = static_cast<int>(k % 4);
        // Position 5 in the second place gives (5 - 1) / 4 = 1. A character outside the alphabet
        // has p = -1, giving 0 or -1, and both end up as 0000.
        int n = (p - m) / 4; // truncates toward zero, as the format defines
        bits += n < 0 ? std::string("0000") : DecToBinary(n, 4);
    }
    std::string out;
    out.reserve(bits.size() / 8);
    size_t j = 0;
    // Digits left over after the last full 8, as from an odd number of characters, are dropped.
    for (size_t k = 0; k + 8 <= bits.size(); k += 8) {
        int v = BinToDec(std::string_view(bits).substr(k, 8));
        // Undoes Encode in reverse order: the key length comes off first, then the XOR, so 113 - 1
        // = 112 with key byte 49 gives 65 again.
        int code = static_cast<unsigned char>(key[j]) ^ (v - keyLength);
        out += static_cast<char>(code);
        j = (j + 1) % key.size();
    }
    return out;
}

} // namespace game
