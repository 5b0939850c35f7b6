#include "app/Subcommands.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace app {

namespace {
// Filled by static registrars before main, so it is built on first use.
std::map<std::string, SubcommandInfo, std::less<>>& Registry() {
    static std::map<std::string, SubcommandInfo, std::less<>> registry;
    return registry;
}
} // namespace

bool RegisterSubcommand(std::string name, SubcommandFn run, std::string summary) {
    auto& registry = Registry();
    if (registry.count(name)) {
        // The engine log may not exist yet at static initialisation: stderr directly.
        std::fprintf(stderr, "closecall: subcommand '%s' registered twice; the first one is kept\n", name.c_str());
        return false;
    }
    SubcommandInfo info{name, std::move(summary), std::move(run)};
    registry.emplace(std::move(name), std::move(info));
    return true;
}

const SubcommandInfo* FindSubcommand(std::string_view name) {
    auto& registry = Registry();
    auto it = registry.find(name);
    return it == registry.end() ? nullptr : &it->second;
}

std::vector<const SubcommandInfo*> Subcommands() {
    std::vector<const SubcommandInfo*> out;
    for (auto& [name, info] : Registry()) out.push_back(&info);
    return out;
}

} // namespace app
