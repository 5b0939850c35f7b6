#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The interface text table: texts by key in the current language, one table per
// language in resources/Localization/<Language>.json ({"Crashed": "CRASHED!", ...}).
// Languages are named in English ("English", "Portuguese"), as the stored
// language setting is.
namespace engine::Localization {

inline constexpr std::string_view kFallbackLanguage = "English";

// Starts as "English". A language with no table is kept as the current language
// (so it can be stored) and looked up in English, with one warning.
const std::string& CurrentLanguage();
void SetLanguage(std::string_view language);

bool HasLanguage(std::string_view language);
std::vector<std::string> Languages(); // the languages with a table, sorted

// The text in the current language, else in English, else the key itself
// (logged once per key) so a missing text shows as something readable.
std::string Get(std::string_view key);
// The text in exactly that language, no fallback.
std::optional<std::string> TryGet(std::string_view key, std::string_view language);

} // namespace engine::Localization
