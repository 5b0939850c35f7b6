// `closecall events [--data-dir DIR]`: the logged analytics events as a table.
#include <cstdio>
#include <filesystem>

#include "app/EventsCommandLine.h"
#include "app/Subcommands.h"
#include "engine/DataFolder.h"
#include "platform/services/AnalyticsEventTable.h"
#include "platform/services/AnalyticsSpoolFormat.h"

namespace {

int RunEvents(int argc, char** argv) {
    // argv[0] is skipped, so the parser sees just what follows the command's name.
    app::EventsCommandLine parsed = app::ParseEventsCommandLine({argv + 1, argv + argc});
    // Help (exit code 0) and mistakes (exit code 2) both end here, before any folder is looked at.
    if (!parsed.outcome.run) return parsed.outcome.Stop();
    const std::filesystem::path folder =
        parsed.dataDir.empty() ? engine::DataFolder::Path() : std::filesystem::path(parsed.dataDir);
    std::error_code ec;
    // In its error_code form a folder that cannot be queried gives false instead of throwing.
    if (!std::filesystem::is_directory(folder, ec)) {
        std::fprintf(stderr, "closecall events: no data folder '%s'\n", folder.c_str());
        return 1;
    }
    platform::services::SpoolText log = platform::services::ReadSpoolFolder(folder);
    // Goes to stderr, so stdout carries the report alone.
    if (log.malformedLines > 0)
        std::fprintf(stderr, "closecall events: %zu lines that are not events were passed over\n", log.malformedLines);
    // An empty log is a normal result, hence exit code 0.
    if (log.records.empty()) {
        std::printf("no events logged in %s\n", folder.c_str());
        return 0;
    }
    auto rows = platform::services::TallyEvents(log.records);
    std::fputs(platform::services::FormatEventTable(rows).c_str(), stdout);
    std::printf("%zu events of %zu kinds in %s\n", log.records.size(), rows.size(), folder.c_str());
    return 0;
}

// Constructed during static initialization, so RunEvents is handed over without an explicit call
// here.
app::SubcommandRegistrar eventsRegistrar{"events", RunEvents, "prints the logged analytics events as a table"};

} // namespace
