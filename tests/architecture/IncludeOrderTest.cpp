// The folders of src/ include one another only downward in the folder order.
// The order is read from docs/ARCHITECTURE.md, so the page and the check
// cannot drift apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

// The build has to define this macro as the path of the source tree. The project's page and its
// src folder are both found from here.
const fs::path kRoot = CLOSECALL_SOURCE_DIR;

// Lines of folders, each using only the folders before it in a line.
struct FolderOrder {
    // A folder may stand in more than one line. Folders that share no line are unrelated, and
    // neither may include the other.
    std::vector<std::vector<std::string>> lines;

    bool Knows(const std::string& folder) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const auto& line) { return std::find(line.begin(), line.end(), folder) != line.end(); });
    }

    // One line with `to` before `from` is enough. Permission does not carry over from line to
    // line: given the lines a < b and b < c, c may include b but not a. A folder may include
    // itself only if the order knows it.
    bool MayInclude(const std::string& from, const std::string& to) const {
        if (from == to) return Knows(from);
        for (const auto& line : lines) {
            auto fromAt = std::find(line.begin(), line.end(), from);
            auto toAt = std::find(line.begin(), line.end(), to);
            // A folder missing from the line sits at end(), so without these checks an unknown
            // `from` would seem to come after every folder of the line.
            if (fromAt != line.end() && toAt != line.end() && toAt < fromAt) return true;
        }
        return false;
    }

    // The folders `from` may include, for the messages ("engine, uianim").
    std::string Below(const std::string& from) const {
        // A folder can be allowed by several lines, so the set makes sure it is named once. The
        // names come out in the order of the page.
        std::set<std::string> seen;
        std::string out;
        for (const auto& line : lines)
            for (const std::string& folder : line)
                if (folder != from && MayInclude(from, folder) && seen.insert(folder).second)
                    out += (out.empty() ? "" : ", ") + folder;
        return out.empty() ? "nothing" : out;
    }
};

// The fenced block under "## The order": a line starting with "<" goes on the line before it.
FolderOrder ReadOrder(const fs::path& page) {
    // A page that cannot be opened gives an empty order and no error, which is why the first test
    // below insists on at least one line.
    std::ifstream in(page);
    std::string text;
    bool inSection = false, inBlock = false;
    FolderOrder order;
    while (std::getline(in, text)) {
        // Another heading of this level ends the section. The title has to match to the letter.
        if (text.rfind("## ", 0) == 0) inSection = text == "## The order";
        if (!inSection) continue;
        // The first fence opens the block, with or without a language after it, and the second one
        // ends the reading.
        if (text.rfind("```", 0) == 0) {
            if (inBlock) break;
            inBlock = true;
            continue;
        }
        if (!inBlock) continue;
        // For a line of spaces the search gives npos, and min turns that into the line's length,
        // so substr returns an empty string where it would otherwise throw.
        std::string trimmed = text.substr(std::min(text.find_first_not_of(' '), text.size()));
        if (trimmed.empty()) continue;
        // "a < b" followed by "< c" thus becomes the single line a, b, c. The check for an empty
        // order gives a block that starts with "<" a line to add its words to.
        if (trimmed[0] != '<' || order.lines.empty()) order.lines.emplace_back();
        std::istringstream words(trimmed);
        // Words are split at spaces, so the sign must stand apart from the names: "a<b" would be
        // taken for one folder.
        for (std::string word; words >> word;)
            if (word != "<") order.lines.back().push_back(word);
    }
    return order;
}

// An include the order forbids but that is known and waits for its fix.
struct Exception {
    std::string fromFolder;
    std::string header; // as included, "garage/RecordJson.h"
    std::string why;
};

// Entries are matched by including folder and by header exactly as written in the include. An
// entry that no longer excuses anything fails EveryKnownExceptionIsStillNeeded.
const std::vector<Exception> kKnownExceptions = {};

struct Include {
    std::string file; // relative to the checked root, "src/motor/MotorMover.cpp"
    int line = 0;
    std::string from, header, to; // folders and the header as written
};

// Every `#include "folder/..."` (or <folder/...>) of the tree's source files whose first part
// is a folder of the tree or of the order.
std::vector<Include> ReadIncludes(const fs::path& root, const FolderOrder& order) {
    // Group 1 is the header as written and group 2 its first folder: garage/RecordJson.h and
    // garage. Headers without a folder do not match, and neither does an include behind comment
    // slashes, because only spaces may come before the hash sign.
    static const std::regex kInclude(R"(^\s*#\s*include\s*["<](([A-Za-z0-9_]+)/[^">]+)[">])");
    const fs::path src = root / "src";
    std::vector<Include> found;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".hpp")) continue;
        const fs::path rel = fs::relative(entry.path(), src);
        std::ifstream in(entry.path());
        std::string text;
        for (int n = 1; std::getline(in, text); ++n) {
            std::smatch m;
            if (!std::regex_search(text, m, kInclude)) continue;
            const std::string to = m[2];
            // A folder that exists in src but is not in the order is kept, so that Violations can
            // report it as unlisted.
            if (!order.Knows(to) && !fs::is_directory(src / to)) continue; // a library's header
            // The including folder is the first part of the path below src. For a file lying
            // directly in src that part is the file's own name, which the order does not know.
            found.push_back({fs::relative(entry.path(), root).generic_string(), n, rel.begin()->string(), m[1], to});
        }
    }
    // The directory walk promises no order, so sorting keeps the messages in the same sequence
    // from run to run.
    std::sort(found.begin(), found.end(),
              [](const Include& a, const Include& b) { return std::tie(a.file, a.line) < std::tie(b.file, b.line); });
    return found;
}

// The pointer leads into `exceptions`, so it must not outlive that list.
const Exception* KnownException(const Include& inc, const std::vector<Exception>& exceptions) {
    for (const Exception& e : exceptions)
        if (e.fromFolder == inc.from && e.header == inc.header) return &e;
    return nullptr;
}

// One line per include against the order; `used` collects the exceptions that excused one.
std::vector<std::string> Violations(const std::vector<Include>& includes, const FolderOrder& order,
                                    const std::vector<Exception>& exceptions, std::set<std::string>* used) {
    std::vector<std::string> out;
    for (const Include& inc : includes) {
        // Allowed includes are passed over before the exceptions are looked at, so an exception
        // for something the order permits is never marked as used.
        if (order.MayInclude(inc.from, inc.to)) continue;
        if (const Exception* e = KnownException(inc, exceptions)) {
            // The same text is put together again in EveryKnownExceptionIsStillNeeded to look the
            // entry up, so the two must stay alike.
            if (used) used->insert(e->fromFolder + " -> " + e->header);
            continue;
        }
        std::string rule;
        // Unknown folders are named first. For them Below would only say "nothing", which would
        // hide the real reason.
        if (!order.Knows(inc.from)) rule = "the folder " + inc.from + " is not in the folder order";
        else if (!order.Knows(inc.to)) rule = "the folder " + inc.to + " is not in the folder order";
        else
            rule = inc.from + " may include only " + order.Below(inc.from) + "; " + inc.to + " is not below " + inc.from +
                   " (call up through an interface declared in " + inc.from + " or below)";
        out.push_back(inc.file + ":" + std::to_string(inc.line) + ": includes " + inc.header + ": " + rule);
    }
    return out;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

FolderOrder ProjectOrder() { return ReadOrder(kRoot / "docs" / "ARCHITECTURE.md"); }

TEST(FolderOrder, ThePageStatesEveryFolderOfSrc) {
    const FolderOrder order = ProjectOrder();
    ASSERT_FALSE(order.lines.empty()) << "no order block under \"## The order\" in docs/ARCHITECTURE.md";
    // The fixed list notices a folder that drops off the page, and the walk over src below notices
    // one that was added without being put on it.
    for (const char* folder :
         {"engine", "uianim", "common",  "catalogue", "missions", "persistence", "motor",  "presentation", "traffic", "ride",
          "ads",    "menus",  "screens", "rewards",   "career",   "garage",      "scenes", "sim",          "app",     "platform"})
        EXPECT_TRUE(order.Knows(folder)) << folder;
    for (const auto& entry : fs::directory_iterator(kRoot / "src")) {
        if (!entry.is_directory()) continue;
        EXPECT_TRUE(order.Knows(entry.path().filename().string()))
            << "src/" << entry.path().filename().string() << " is not in the folder order";
    }
}

TEST(FolderOrder, WhoMayIncludeWhom) {
    // These pairs pin down what the page says, so an edit that reverses one of them fails here
    // even if no source file is affected.
    const FolderOrder order = ProjectOrder();
    struct Case {
        const char* from;
        const char* to;
        bool allowed;
    };
    for (const Case& c : {Case{"motor", "common", true},
                          Case{"common", "motor", false},
                          Case{"persistence", "catalogue", true},
                          Case{"catalogue", "persistence", false},
                          Case{"persistence", "missions", true},
                          Case{"missions", "persistence", false},
                          Case{"ride", "screens", false},
                          Case{"screens", "ride", true},
                          Case{"menus", "ads", true},
                          Case{"ads", "menus", false},
                          Case{"scenes", "garage", true},
                          Case{"sim", "scenes", true},
                          Case{"scenes", "sim", false},
                          Case{"app", "sim", true},
                          Case{"platform", "engine", true},
                          Case{"platform", "common", false},
                          Case{"app", "platform", true},
                          Case{"scenes", "platform", false},
                          Case{"engine", "engine", true},
                          Case{"engine", "uianim", false},
                          Case{"nowhere", "engine", false}})
        EXPECT_EQ(order.MayInclude(c.from, c.to), c.allowed) << c.from << " -> " << c.to;
}

TEST(FolderOrder, EveryIncludeOfSrcFollowsTheOrder) {
    const FolderOrder order = ProjectOrder();
    const std::vector<Include> includes = ReadIncludes(kRoot, order);
    // With nothing read there would be no violations either, and the check below would pass
    // without having tested anything.
    ASSERT_GT(includes.size(), 100u) << "src/ was not read";
    const std::vector<std::string> bad = Violations(includes, order, kKnownExceptions, nullptr);
    EXPECT_TRUE(bad.empty()) << bad.size() << " includes against the folder order of docs/ARCHITECTURE.md:\n" << Joined(bad);
}

TEST(FolderOrder, EveryKnownExceptionIsStillNeeded) {
    const FolderOrder order = ProjectOrder();
    std::set<std::string> used;
    // The messages are of no interest here. The call is made to fill `used`.
    Violations(ReadIncludes(kRoot, order), order, kKnownExceptions, &used);
    for (const Exception& e : kKnownExceptions)
        EXPECT_TRUE(used.count(e.fromFolder + " -> " + e.header))
            << e.fromFolder << " no longer includes " << e.header << " (" << e.why << "): remove the exception";
}

// A small tree with one include against the order, one within it and one of a library.
TEST(FolderOrder, AWrongIncludeIsReportedWithItsFileLineAndRule) {
    testsupport::ScratchDir scratch("closecall-include-order");
    const fs::path& root = scratch.path();
    // There is no src/common in this tree: its include still counts because the order knows the
    // folder, and the headers need not exist since only the text of the include lines is read.
    fs::create_directories(root / "src" / "motor");
    fs::create_directories(root / "src" / "ride");
    std::ofstream(root / "src" / "ride" / "GameManager.h") << "#pragma once\n";
    std::ofstream(root / "src" / "motor" / "MotorMover.cpp")
        << "#include \"motor/MotorMover.h\"\n\n#include <nlohmann/json.hpp>\n#include \"common/RideLinks.h\"\n"
        << "#include \"ride/GameManager.h\"\n";
    // The project's own order is used, so changing what motor may include on the page also changes
    // the message expected below.
    const std::vector<std::string> bad = Violations(ReadIncludes(root, ProjectOrder()), ProjectOrder(), {}, nullptr);
    ASSERT_EQ(bad.size(), 1u) << Joined(bad);
    EXPECT_EQ(bad[0].rfind("src/motor/MotorMover.cpp:5: includes ride/GameManager.h: motor may include only engine, "
                           "uianim, common, catalogue, missions, persistence; ride is not below motor",
                           0),
              0u)
        << bad[0];
}

} // namespace
