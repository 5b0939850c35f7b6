#include "missions/TextUtils.h"

#include <charconv>

namespace game {

namespace {
std::string NumberText(float value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc{} ? std::string(buffer, end) : std::string("0");
}
} // namespace

std::string TextUtils::BuilderMSpaceText(std::string_view text, float space, char textChar) {
    const std::string open = "<mspace=" + NumberText(space) + ">";
    std::string out;
    size_t start = 0;
    while (true) {
        size_t split = text.find(textChar, start);
        out += open;
        out += text.substr(start, split == std::string_view::npos ? std::string_view::npos : split - start);
        out += "</mspace>";
        if (split == std::string_view::npos) break;
        out += textChar;
        start = split + 1;
    }
    return out;
}

std::string TextUtils::MSpaceText(std::string_view text, char detectedChar, float space) {
    return BuilderMSpaceText(text, space, detectedChar);
}

} // namespace game
