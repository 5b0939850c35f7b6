/*
 * Checks paths and text that come from the user, and words each mistake for a message.
 * ReadInputFile judges the file it has already opened and reads it under a size limit, while the
 * two Check functions only inspect the file system and create nothing, so the later write can
 * still fail. The UTF-8 functions all rest on one decoder, SequenceLength, which FirstBadUtf8
 * steps through the text.
 */
#include "app/InputFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace app {

namespace {

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode)) return "a device";
    if (S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

// Shifting by 20 rounds down to whole MiB, so a limit that is not a multiple of 1 MiB is shown
// smaller than it is.
std::string MiB(size_t bytes) { return std::to_string(bytes >> 20) + " MiB"; }

// Length of the UTF-8 sequence starting at text[i]; 0 when it is malformed.
size_t SequenceLength(std::string_view text, size_t i) {
    // char may be signed; without the cast, bytes from 0x80 up could compare as negative.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    size_t length = 0;
    unsigned lowest = 0;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) length = 2, lowest = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, lowest = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, lowest = 0x10000;
    else return 0;
    // The text ends in the middle of the sequence.
    if (i + length > text.size()) return 0;
    // Keeps the lead byte's payload: 5, 4 or 3 bits for lengths 2, 3 and 4. For C3 A9 that is 3,
    // and the loop makes it (3 << 6) | 0x29 = 0xE9.
    unsigned code = lead & (0x3F >> (length - 1));
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // The lead byte alone cannot rule these out: E0 80 80 decodes to 0, below 0x800, ED A0 80 to
    // the surrogate 0xD800, and F4 90 80 80 to 0x110000.
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

} // namespace

// On a mistake `text` keeps what it held before; it is replaced only after a complete read.
std::string ReadInputFile(const std::string& path, size_t maxBytes, std::string& text) {
    // Opened without blocking and checked on the open file, so that a pipe put in
    // its place after a check cannot hang the command.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return "cannot read " + Quoted(path) + " (" + std::strerror(errno) + ")";
    struct stat info {};
    std::string mistake;
    if (::fstat(fd, &info) != 0) mistake = "cannot read " + Quoted(path) + " (" + std::strerror(errno) + ")";
    else if (!S_ISREG(info.st_mode)) mistake = Quoted(path) + " is " + KindOf(info.st_mode) + ", not a file";
    else if (static_cast<unsigned long long>(info.st_size) > maxBytes)
        mistake = Quoted(path) + " is larger than " + MiB(maxBytes);
    // The loop runs to end of file instead of relying on st_size, which may be out of date by now.
    if (mistake.empty()) {
        std::string read;
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            // A signal interrupted the read before any data came; try again.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                mistake = "cannot read " + Quoted(path) + " (" + std::strerror(errno) + ")";
                break;
            }
            if (n == 0) break;
            read.append(buffer, static_cast<size_t>(n));
            // Checked after each chunk, so at most one buffer beyond the limit is ever held.
            if (read.size() > maxBytes) { // it grew while being read
                mistake = Quoted(path) + " is larger than " + MiB(maxBytes);
                break;
            }
        }
        if (mistake.empty()) text = std::move(read);
    }
    ::close(fd);
    return mistake;
}

// The cases run from the most specific message to the least, and the first that applies is the
// answer.
std::string CheckOutputFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path file(path);
    if (fs::is_directory(file, ec)) return Quoted(path) + " is a folder, not a file";
    if (fs::exists(file, ec) && !fs::is_regular_file(file, ec)) return Quoted(path) + " is not a regular file";
    fs::path folder = file.parent_path();
    // A bare name such as "out.png" has no parent path and lands in the current folder.
    if (folder.empty()) folder = ".";
    if (!fs::exists(folder, ec)) return "the folder " + Quoted(folder.string()) + " does not exist";
    if (!fs::is_directory(folder, ec)) return Quoted(folder.string()) + " is not a folder";
    // Creating an entry in a folder takes both write and search permission.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return "the folder " + Quoted(folder.string()) + " cannot be written";
    // A file already there must be writable itself; a writable folder is not enough to open it for
    // writing.
    if (fs::exists(file, ec) && ::access(file.c_str(), W_OK) != 0) return Quoted(path) + " cannot be written";
    return {};
}

std::string CheckDataFolder(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Made absolute so that the climb through the parents below can reach the root even from a
    // relative path.
    fs::path folder = fs::absolute(fs::path(path), ec);
    if (ec) return Quoted(path) + " is not a usable folder";
    if (fs::exists(folder, ec)) {
        if (!fs::is_directory(folder, ec)) return Quoted(path) + " is not a folder";
        if (::access(folder.c_str(), W_OK | X_OK) != 0) return "the folder " + Quoted(path) + " cannot be written";
        return {};
    }
    // Made when the command starts: the nearest folder that exists must take it.
    fs::path existing = folder.parent_path();
    // With only /a existing, /a/b/c/d tries /a/b/c, then /a/b, and stops at /a. The root is its
    // own parent, which the last condition uses to end the loop.
    while (!existing.empty() && !fs::exists(existing, ec) && existing != existing.parent_path())
        existing = existing.parent_path();
    // The climb can stop at a plain file, inside which no folder can be made.
    if (!fs::is_directory(existing, ec))
        return Quoted(existing.string()) + " is not a folder, so " + Quoted(path) + " cannot be made";
    if (::access(existing.c_str(), W_OK | X_OK) != 0) return Quoted(path) + " cannot be made in " + Quoted(existing.string());
    return {};
}

bool IsUtf8(std::string_view text) { return FirstBadUtf8(text).empty(); }

// Newlines and tabs are escaped too, so the result stays on one line: a tab becomes \x09.
std::string Printable(std::string_view text) {
    static const char* kHex = "0123456789abcdef";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f) {
            out += c;
        } else {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    return out;
}

std::string FirstBadUtf8(std::string_view text) {
    size_t line = 1, lineStart = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t length = SequenceLength(text, i);
        if (length == 0) return "line " + std::to_string(line) + ", byte " + std::to_string(i - lineStart + 1);
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
        // The length is at least 1 here, so the loop always moves on.
        i += length;
    }
    return {};
}

} // namespace app
