/*
 * Scrambles and unscrambles text through XOREncryptionDecryption with the keys in force: the plain
 * pair uses primaryKey and the Control pair controlKey. Text must be decoded by the same pair that
 * encoded it, and encoding returns an optional that callers must check.
 */
#include "persistence/StringEncryptor.h"

#include "persistence/ScramblerSettings.h"
#include "persistence/XOREncryptionDecryption.h"

namespace game {

std::optional<std::string> StringEncryptor::EncryptStr(std::string_view valueStr) {
    return XOREncryptionDecryption::Encode(valueStr, ScramblerSettings::Current().primaryKey);
}

std::string StringEncryptor::DecryptStr(std::string_view valueStr) {
    return XOREncryptionDecryption::Decode(valueStr, ScramblerSettings::Current().primaryKey);
}

std::optional<std::string> StringEncryptor::EncryptStrControl(std::string_view valueStr) {
    return XOREncryptionDecryption::Encode(valueStr, ScramblerSettings::Current().controlKey);
}

std::string StringEncryptor::DecryptStrControl(std::string_view valueStr) {
    return XOREncryptionDecryption::Decode(valueStr, ScramblerSettings::Current().controlKey);
}

} // namespace game
