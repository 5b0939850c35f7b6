#include "app/OptionTable.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

namespace app {

namespace {

constexpr size_t kUsageWidth = 100;  // the synopsis wraps here
constexpr size_t kWidestOption = 20; // wider "--name VALUE" entries put their help on the next line

std::string NumberText(double v) {
    if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
}

} // namespace

std::string NotA(std::string_view text, std::string_view expected) {
    return "'" + std::string(text) + "' is not " + std::string(expected);
}

std::string WholeNumberExpected(long long min, long long max) {
    if (max != INT_MAX) return "a whole number from " + NumberText(min) + " to " + NumberText(max);
    return min == 1 ? "a positive whole number" : "a whole number of " + NumberText(min) + " or more";
}

std::string SecondsExpected(float above, float atMost) {
    return "a number of seconds above " + NumberText(above) + " and at most " + NumberText(atMost);
}

std::string ChoiceExpected(const std::vector<std::string>& names) {
    std::string text;
    for (size_t i = 0; i < names.size(); ++i) text += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
    return text;
}

bool detail::ReadSeconds(const std::string& text, float& out) { return ReadNumber(text, out) && std::isfinite(out); }

int ParseOutcome::Stop() const {
    std::fputs(text.c_str(), exitCode == 0 ? stdout : stderr);
    return exitCode;
}

struct OptionTable::Impl {
    struct Row {
        std::string name, valueName, help;
        bool required = false;
        size_t section = 0;
        std::string Entry() const { return valueName.empty() ? name : name + " " + valueName; }
    };
    struct SectionInfo {
        std::string title, synopsis; // an empty synopsis lists the section's options one by one
    };

    std::string command;
    CLI::App cli;
    std::vector<Row> rows;
    std::vector<SectionInfo> sections{{"Options", ""}};
    std::vector<std::function<std::string()>> rules;
    std::string note;

    const Row* Find(std::string_view name) const {
        auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.name == name; });
        return it == rows.end() ? nullptr : &*it;
    }
};

OptionTable::OptionTable(std::string command) : impl_(std::make_unique<Impl>()) {
    impl_->command = std::move(command);
    impl_->cli.set_help_flag("-h,--help");
    // Unknown arguments are left over rather than thrown, so that they are named as today.
    impl_->cli.allow_extras();
}

OptionTable::~OptionTable() = default;

void OptionTable::Flag(std::string name, bool& target, std::string help) {
    // "--headless=3" is a mistake, not a way to say "off".
    impl_->cli.add_flag(name, target, help)->disable_flag_override();
    impl_->rows.push_back({std::move(name), "", std::move(help), false, impl_->sections.size() - 1});
}

void OptionTable::Value(std::string name, ValueKind kind, std::string help) {
    CLI::callback_t read = [name, read = std::move(kind.read)](const CLI::results_t& texts) {
        for (const std::string& text : texts)
            if (std::string mistake = read(text); !mistake.empty()) throw CLI::ValidationError(name, mistake);
        return true;
    };
    // Read as met, so that mistakes are found in the order of the command line and the last
    // of a repeated option wins.
    impl_->cli.add_option(name, read, help)->type_name(kind.valueName)->expected(1)->trigger_on_parse();
    impl_->rows.push_back({std::move(name), std::move(kind.valueName), std::move(help), false, impl_->sections.size() - 1});
}

void OptionTable::Required(std::string name, ValueKind kind, std::string help) {
    Value(std::move(name), std::move(kind), std::move(help));
    impl_->rows.back().required = true;
}

void OptionTable::Section(std::string title, std::string synopsis) {
    impl_->sections.push_back({std::move(title), std::move(synopsis)});
}

void OptionTable::Rule(std::function<std::string()> check) { impl_->rules.push_back(std::move(check)); }

void OptionTable::Note(std::string text) { impl_->note = std::move(text); }

ParseOutcome OptionTable::Parse(const std::vector<std::string>& args) {
    std::vector<std::string> backwards(args.rbegin(), args.rend()); // CLI11 reads from the back
    try {
        impl_->cli.parse(backwards);
    } catch (const CLI::CallForHelp&) {
        return {false, 0, Usage()};
    } catch (const CLI::ArgumentMismatch& e) {
        return Refuse(ExplainCountMismatch(args, e.what()));
    } catch (const CLI::ParseError& e) {
        return Refuse(e.what());
    }
    if (auto unknown = impl_->cli.remaining(); !unknown.empty()) return Refuse("unknown option '" + unknown.front() + "'");
    for (const auto& row : impl_->rows)
        if (row.required && impl_->cli.get_option(row.name)->count() == 0) return Refuse(row.name + " is required");
    for (const auto& rule : impl_->rules)
        if (std::string mistake = rule(); !mistake.empty()) return Refuse(mistake);
    return {};
}

// CLI11 reports two different mistakes as a wrong count of arguments: a value option with
// nothing after it, which can only be the last argument (anything else would be taken as its
// value), and a flag written with a value ("--headless=3").
std::string OptionTable::ExplainCountMismatch(const std::vector<std::string>& args, const std::string& fallback) const {
    auto nameOf = [](const std::string& arg) { return arg.substr(0, arg.find('=')); };
    if (!args.empty()) {
        const Impl::Row* last = impl_->Find(nameOf(args.back()));
        if (last && !last->valueName.empty()) return last->name + " needs a value";
    }
    for (const std::string& arg : args) {
        const Impl::Row* row = impl_->Find(nameOf(arg));
        if (row && row->valueName.empty() && arg.find('=') != std::string::npos) return row->name + " takes no value";
    }
    return fallback;
}

ParseOutcome OptionTable::Refuse(const std::string& mistake) const {
    return {false, 2, impl_->command + ": " + mistake + "\n\n" + Usage()};
}

std::string OptionTable::Usage() const {
    const auto& rows = impl_->rows;
    const auto& sections = impl_->sections;
    // The synopsis: every option of the first section, then each later section by its stand-in.
    std::vector<std::string> words;
    for (const auto& row : rows)
        if (row.section == 0) words.push_back(row.required ? row.Entry() : "[" + row.Entry() + "]");
    words.push_back("[--help]");
    for (size_t s = 1; s < sections.size(); ++s)
        if (!sections[s].synopsis.empty()) words.push_back(sections[s].synopsis);

    const std::string lead = "Usage: " + impl_->command;
    std::string text = lead, line = lead;
    for (const std::string& word : words) {
        if (line.size() + 1 + word.size() > kUsageWidth && line.size() > lead.size()) {
            text += "\n" + std::string(lead.size(), ' ');
            line = std::string(lead.size(), ' ');
        }
        text += " " + word;
        line += " " + word;
    }
    text += "\n";

    // The list: one line per option, its help in a column.
    size_t column = 0;
    for (const auto& row : rows)
        if (row.Entry().size() <= kWidestOption) column = std::max(column, row.Entry().size());
    column += 4;
    auto entry = [&](const std::string& name, const std::string& help) {
        std::string out = "  " + name;
        out += out.size() + 2 <= column ? std::string(column - out.size(), ' ') : "\n" + std::string(column, ' ');
        return out + help + "\n";
    };
    for (size_t s = 0; s < sections.size(); ++s) {
        text += "\n" + sections[s].title + ":\n";
        for (const auto& row : rows)
            if (row.section == s) text += entry(row.Entry(), row.help);
        if (s == 0) text += entry("--help", "this text");
    }
    if (!impl_->note.empty()) text += "\n" + impl_->note;
    return text;
}

} // namespace app
