#pragma once
#include <string>

#include "app/OptionTable.h"

namespace app {

// Where the outside services send and fetch. Empty: none (no collector, no
// remote configuration address of the command line's, no attribution network).
struct ServicesConfig {
    std::string analyticsUrl;    // collector of analytics events and crash reports
    std::string remoteConfigUrl; // empty: the configuration asset's address, if any
    std::string attributionNetwork;

    // The defaults the command line's options override: CLOSECALL_ANALYTICS_URL,
    // CLOSECALL_REMOTE_CONFIG_URL, CLOSECALL_ATTRIBUTION.
    static ServicesConfig FromEnvironment();
};

// --analytics-url URL, --remote-config URL, --attribution NAME; an address must be
// http:// or https://.
void AddServiceOptions(OptionTable& table, ServicesConfig& config);

} // namespace app
