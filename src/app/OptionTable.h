#pragma once
// One command's options, each declared once with its name, the kind of value it takes and
// its help line: reading the command line, the message of a mistake and the usage text all
// come from the table. The parser behind it stays in OptionTable.cpp, out of every other
// translation unit (its header alone costs about 4 s of compile time).
#include <charconv>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/InputFiles.h"

namespace app {

// Reads the text given after an option into the option's target. An empty answer means the
// text was taken; anything else says what is wrong with it ("'ten' is not a positive whole
// number"), and the command stops with exit code 2 before any work starts.
using ValueReader = std::function<std::string(const std::string& text)>;

// The kind of value an option takes: how the usage names it ("N", "FILE") and its reader.
struct ValueKind {
    std::string valueName;
    ValueReader read;
};

// "'ten' is not a positive whole number"
std::string NotA(std::string_view text, std::string_view expected);
std::string WholeNumberExpected(long long min, long long max);
std::string SecondsExpected(float above, float atMost);
std::string ChoiceExpected(const std::vector<std::string>& names); // "noon, evening or night"

namespace detail {
// Options whose absence means "the default" keep their value in a std::optional.
template <class T>
struct Unwrapped {
    using type = T;
};
template <class T>
struct Unwrapped<std::optional<T>> {
    using type = T;
};
template <class Target>
using ValueOf = typename Unwrapped<Target>::type;

template <class T>
bool ReadNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}
bool ReadSeconds(const std::string& text, float& out); // finite numbers only
} // namespace detail

// Any text, the empty text included.
template <class Target>
ValueKind Text(Target& target, std::string valueName) {
    return {std::move(valueName), [&target](const std::string& text) {
                target = Target(text);
                return std::string();
            }};
}

// Text that must say something; `expected` tells what ("a file name").
template <class Target>
ValueKind NonEmptyText(Target& target, std::string valueName, std::string expected) {
    return {std::move(valueName), [&target, expected](const std::string& text) {
                if (text.empty()) return NotA(text, expected);
                target = Target(text);
                return std::string();
            }};
}

// Text that must say something and be UTF-8 (names that end up in messages and
// JSON summaries).
template <class Target>
ValueKind NameText(Target& target, std::string valueName, std::string expected) {
    return {std::move(valueName), [&target, expected](const std::string& text) {
                if (text.empty()) return NotA(text, expected);
                if (!IsUtf8(text)) return "'" + Printable(text) + "' is not UTF-8 text";
                target = Target(text);
                return std::string();
            }};
}

// A file the command writes: its folder must exist and take it.
template <class Target>
ValueKind OutputFile(Target& target, std::string valueName) {
    return {std::move(valueName), [&target](const std::string& text) {
                if (text.empty()) return NotA(text, "a file name");
                if (std::string mistake = CheckOutputFile(text); !mistake.empty()) return mistake;
                target = Target(text);
                return std::string();
            }};
}

// The folder the command keeps its data in (made when missing); `emptyMeans` set
// lets the empty text stand for the default.
template <class Target>
ValueKind DataFolderPath(Target& target, bool emptyAllowed) {
    return {"DIR", [&target, emptyAllowed](const std::string& text) {
                if (text.empty() && !emptyAllowed) return NotA(text, "a folder");
                if (!text.empty())
                    if (std::string mistake = CheckDataFolder(text); !mistake.empty()) return mistake;
                target = Target(text);
                return std::string();
            }};
}

// A whole number from `min` to `max`; a maximum of INT_MAX reads as "or more".
template <class Target>
ValueKind WholeNumber(Target& target, long long min, long long max) {
    return {"N", [&target, min, max](const std::string& text) {
                long long n = 0;
                if (!detail::ReadNumber(text, n) || n < min || n > max) return NotA(text, WholeNumberExpected(min, max));
                target = static_cast<detail::ValueOf<Target>>(n);
                return std::string();
            }};
}

// A number of seconds above `above` and at most `atMost`.
template <class Target>
ValueKind Seconds(Target& target, float above, float atMost) {
    return {"S", [&target, above, atMost](const std::string& text) {
                float s = 0.f;
                if (!detail::ReadSeconds(text, s) || !(s > above) || s > atMost)
                    return NotA(text, SecondsExpected(above, atMost));
                target = s;
                return std::string();
            }};
}

// One of a few names, each standing for a value; the usage shows them as "a|b|c".
template <class Value, class Target>
ValueKind Choice(Target& target, std::vector<std::pair<std::string, Value>> choices) {
    std::vector<std::string> names;
    std::string valueName;
    for (const auto& [name, value] : choices) {
        names.push_back(name);
        valueName += (valueName.empty() ? "" : "|") + name;
    }
    return {std::move(valueName), [&target, choices = std::move(choices), names](const std::string& text) {
                for (const auto& [name, value] : choices)
                    if (text == name) {
                        target = value;
                        return std::string();
                    }
                return NotA(text, ChoiceExpected(names));
            }};
}

// Where reading a command line ends: the command runs, or it stops at once, after --help with
// the usage (stdout, exit code 0), after a mistake with its message and the usage (stderr,
// exit code 2).
struct ParseOutcome {
    bool run = true;
    int exitCode = 0;
    std::string text;

    // Prints the text where it belongs; the process's exit code.
    int Stop() const;
};

class OptionTable {
public:
    // `command` starts every message and the usage: "closecall sim".
    explicit OptionTable(std::string command);
    ~OptionTable();
    OptionTable(const OptionTable&) = delete;
    OptionTable& operator=(const OptionTable&) = delete;

    void Flag(std::string name, bool& target, std::string help);
    void Value(std::string name, ValueKind kind, std::string help);
    // A value the command cannot run without: shown bare in the synopsis.
    void Required(std::string name, ValueKind kind, std::string help);
    // Options declared after this are listed under `title`, and the synopsis names them all
    // at once as `synopsis` ("[app options]").
    void Section(std::string title, std::string synopsis);
    // A check across options once all are read; a non-empty answer is the mistake.
    void Rule(std::function<std::string()> check);
    // Text after the list of options.
    void Note(std::string text);

    // `args`: what follows the command's name. The options' targets are set as they are read.
    ParseOutcome Parse(const std::vector<std::string>& args);
    std::string Usage() const;

private:
    struct Impl;
    ParseOutcome Refuse(const std::string& mistake) const;
    std::string ExplainCountMismatch(const std::vector<std::string>& args, const std::string& fallback) const;

    std::unique_ptr<Impl> impl_;
};

} // namespace app
