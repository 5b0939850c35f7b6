/*
 * Turns the arguments after the command's name into a data folder and a parse outcome, using an
 * option table built afresh on each call.
 */
#include "app/EventsCommandLine.h"

namespace app {

EventsCommandLine ParseEventsCommandLine(const std::vector<std::string>& args) {
    EventsCommandLine parsed;
    OptionTable table("closecall events");
    // The reader keeps a reference to parsed.dataDir and fills it during Parse.
    table.Value("--data-dir", NonEmptyText(parsed.dataDir, "DIR", "a folder"), "the data folder to read (default: the player's)");
    table.Note(
        "Prints every analytics event logged in the data folder (analytics.jsonl and its\n"
        "rotated files): its name, how many times, and the last time (local).\n");
    parsed.outcome = table.Parse(args);
    return parsed;
}

} // namespace app
