#pragma once
// Files and folders named on the command line, checked before any work starts:
// what is read must be a regular file of bounded size (a named pipe would block
// for ever, the zero device never ends), what is written must land in a folder
// that exists and can be written. Each check answers empty when the path is fine,
// or the mistake ("'x' is a folder, not a file").
#include <cstddef>
#include <string>
#include <string_view>

namespace app {

constexpr size_t kMostInputBytes = 16u << 20; // far more than any script or input a test writes

// The whole of a regular file of at most `maxBytes`, into `text`.
std::string ReadInputFile(const std::string& path, size_t maxBytes, std::string& text);

// A file the command will create or replace.
std::string CheckOutputFile(const std::string& path);

// A folder the command keeps its data in: an existing folder, or one that can be
// made inside the nearest folder that exists.
std::string CheckDataFolder(const std::string& path);

// Whether `text` is well-formed UTF-8 (no overlong forms, no surrogates).
bool IsUtf8(std::string_view text);

// The text with every byte outside printable ASCII written as \xNN, for messages.
std::string Printable(std::string_view text);

// "line 3, byte 7": where the first malformed UTF-8 sequence starts; empty when none.
std::string FirstBadUtf8(std::string_view text);

} // namespace app
