/*
 * Wraps the pieces of a text in fixed-width tags and leaves the separators between them untagged.
 * The two forms that return a string both end in the overload that writes into a caller's buffer.
 */
#include "missions/TextUtils.h"

#include <charconv>

namespace game {

std::string TextUtils::BuilderMSpaceText(std::string_view text, float space, char textChar) {
    std::string out;
    BuilderMSpaceText(out, text, space, textChar);
    return out;
}

void TextUtils::BuilderMSpaceText(std::string& out, std::string_view text, float space, char textChar) {
    // Built in place: the HUD rewrites its counters often and keeps one buffer each.
    char number[32];
    auto [numberEnd, error] = std::to_chars(number, number + sizeof number, space);
    const std::string_view spaceText = error == std::errc{} ? std::string_view(number, numberEnd - number) : "0";
    // Cleared before `text` is read, so `text` must not view `out`.
    out.clear();
    size_t start = 0;
    // "12:05" split at ':' gives a tagged 12, a bare colon and a tagged 05. Empty text still gives
    // one empty tagged piece.
    while (true) {
        size_t split = text.find(textChar, start);
        out += "<mspace=";
        out += spaceText;
        out += '>';
        out += text.substr(start, split == std::string_view::npos ? std::string_view::npos : split - start);
        out += "</mspace>";
        if (split == std::string_view::npos) break;
        out += textChar;
        start = split + 1;
    }
}

std::string TextUtils::MSpaceText(std::string_view text, char detectedChar, float space) {
    return BuilderMSpaceText(text, space, detectedChar);
}

} // namespace game
