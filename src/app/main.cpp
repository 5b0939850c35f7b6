/*
 * Passes a first argument without a leading dash to the matching subcommand, or fails with exit
 * code 2; otherwise parses the options and runs the app shell.
 */
#include <cstdio>
#include <cstring>

#include "app/AppShell.h"
#include "app/CommandLine.h"
#include "app/Subcommands.h"

int main(int argc, char** argv) {
    if (argc > 1 && argv[1][0] != '-') {
        if (const app::SubcommandInfo* sub = app::FindSubcommand(argv[1])) return sub->run(argc - 1, argv + 1);
        std::fprintf(stderr, "closecall: unknown subcommand '%s' (see --help)\n", argv[1]);
        return 2;
    }
    app::AppCommandLine parsed = app::ParseAppCommandLine({argv + 1, argv + argc});
    if (!parsed.outcome.run) return parsed.outcome.Stop();
    app::AppShell shell(std::move(parsed.options));
    return shell.Run();
}
