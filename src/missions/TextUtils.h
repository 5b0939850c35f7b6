#pragma once
#include <string>
#include <string_view>

namespace game {

// Rich text that shows digits at a fixed width, so counters do not jiggle.
struct TextUtils {
    // Each piece of `text` between the `detectedChar`s inside an mspace tag of `space`.
    static std::string MSpaceText(std::string_view text, char detectedChar, float space);
    static std::string BuilderMSpaceText(std::string_view text, float space, char textChar);
    // The same into `out`, reusing its storage.
    static void BuilderMSpaceText(std::string& out, std::string_view text, float space, char textChar);
};

} // namespace game
