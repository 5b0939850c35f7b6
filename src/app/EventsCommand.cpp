// `closecall events [--data-dir DIR]`: the logged analytics events as a table.
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/Subcommands.h"
#include "engine/DataFolder.h"
#include "platform/services/AnalyticsEventTable.h"
#include "platform/services/AnalyticsSpoolFormat.h"

namespace {

constexpr const char* kUsage =
    "usage: closecall events [--data-dir DIR]\n"
    "  Prints every analytics event logged in the data folder (analytics.jsonl and its\n"
    "  rotated files): name, how many times, and the last time (local).\n";

int Usage(const std::string& message) {
    std::fprintf(stderr, "closecall events: %s\n%s", message.c_str(), kUsage);
    return 2;
}

int RunEvents(int argc, char** argv) {
    std::filesystem::path folder;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg != "--data-dir") return Usage("unknown option '" + arg + "'");
        if (i + 1 >= argc || !*argv[i + 1]) return Usage("--data-dir needs a folder");
        folder = argv[++i];
    }
    if (folder.empty()) folder = engine::DataFolder::Path();
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        std::fprintf(stderr, "closecall events: no data folder '%s'\n", folder.c_str());
        return 1;
    }
    platform::services::SpoolText log = platform::services::ReadSpoolFolder(folder);
    if (log.malformedLines > 0)
        std::fprintf(stderr, "closecall events: %zu lines that are not events were passed over\n", log.malformedLines);
    if (log.records.empty()) {
        std::printf("no events logged in %s\n", folder.c_str());
        return 0;
    }
    auto rows = platform::services::TallyEvents(log.records);
    std::fputs(platform::services::FormatEventTable(rows).c_str(), stdout);
    std::printf("%zu events of %zu kinds in %s\n", log.records.size(), rows.size(), folder.c_str());
    return 0;
}

app::SubcommandRegistrar eventsRegistrar{"events", RunEvents, "prints the logged analytics events as a table"};

} // namespace
