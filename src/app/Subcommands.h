#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// `closecall <name> ...` runs a registered subcommand instead of the game.
// The function gets the arguments after the name (argv[0] is the name itself)
// and returns the process exit code.
using SubcommandFn = std::function<int(int argc, char** argv)>;

struct SubcommandInfo {
    std::string name;
    std::string summary;
    SubcommandFn run;
};

// False (and a warning) when the name is already taken; the first one stays.
bool RegisterSubcommand(std::string name, SubcommandFn run, std::string summary = {});
const SubcommandInfo* FindSubcommand(std::string_view name);
// Sorted by name (for --help).
std::vector<const SubcommandInfo*> Subcommands();

// Registers at static initialisation, so a subcommand's .cpp file only has to be
// part of the app:   static app::SubcommandRegistrar sim{"sim", RunSim, "runs a ride headless"};
struct SubcommandRegistrar {
    SubcommandRegistrar(std::string name, SubcommandFn run, std::string summary = {}) {
        RegisterSubcommand(std::move(name), std::move(run), std::move(summary));
    }
};

} // namespace app
