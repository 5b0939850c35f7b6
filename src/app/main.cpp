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
    app::ParseResult parsed = app::ParseCommandLine(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "closecall: %s\n\n%s", parsed.error.c_str(), app::UsageText().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(app::UsageText().c_str(), stdout);
        return 0;
    }
    app::AppShell shell(std::move(parsed.options));
    return shell.Run();
}
