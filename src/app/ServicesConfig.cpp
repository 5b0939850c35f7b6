/*
 * Collects the settings of the outside services from two sources. The environment gives the
 * starting values and the command line options then write over the same fields, so the config has
 * to be filled from the environment before the table is parsed.
 */
#include "app/ServicesConfig.h"

#include <cstdlib>

namespace app {

namespace {

// getenv gives null for an unset variable, which a std::string must not be built from. Unset and
// set but empty both come out as empty.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The returned text is the mistake, and empty means accepted. A refused address leaves the target
// as it was. The target is held by reference, so it must outlive the parse.
ValueKind Address(std::string& target) {
    return {"URL", [&target](const std::string& text) {
                const bool web = text.starts_with("http://") || text.starts_with("https://");
                if (!web || text.find_first_of(" \t\r\n") != std::string::npos)
                    return NotA(text, "an http:// or https:// address");
                target = text;
                return std::string();
            }};
}

} // namespace

ServicesConfig ServicesConfig::FromEnvironment() {
    // Filled by position, in the order the fields are declared. All three are strings, so
    // reordering the struct would swap them without a compile error.
    return {Environment("CLOSECALL_ANALYTICS_URL"), Environment("CLOSECALL_REMOTE_CONFIG_URL"),
            Environment("CLOSECALL_ATTRIBUTION")};
}

void AddServiceOptions(OptionTable& table, ServicesConfig& config) {
    table.Value(
        "--remote-config", Address(config.remoteConfigUrl),
        "fetch the remote configuration from URL (default: $CLOSECALL_REMOTE_CONFIG_URL, else the configuration asset's)");
    table.Value("--attribution", NonEmptyText(config.attributionNetwork, "NAME", "a network name"),
                "the acquisition network the attribution reports (default: $CLOSECALL_ATTRIBUTION; none: it never answers)");
    table.Value("--analytics-url", Address(config.analyticsUrl),
                "post analytics events and crash reports to the collector at URL (default: $CLOSECALL_ANALYTICS_URL)");
}

} // namespace app
