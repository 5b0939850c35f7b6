#pragma once
#include <functional>
#include <map>
#include <string>

namespace engine::services {

// What a remote-configuration fetch brought: each remote key ("ads_config",
// "custom_config", ...) with its configuration text, as the service stores it.
// Any key may be missing; a failed fetch carries no texts.
struct RemoteConfigFetch {
    bool ok = false;
    std::map<std::string, std::string> texts;
    std::string error; // why it failed, for the log
};

// Where the remote configuration comes from.
class IRemoteConfigSource {
public:
    using Callback = std::function<void(RemoteConfigFetch)>;

    virtual ~IRemoteConfigSource() = default;
    // Starts one fetch; `done` runs later on the main thread (from the HTTP
    // client's Poll). False, and no call, when there is nowhere to fetch from
    // (no address configured) or a fetch is already under way: the caller then
    // keeps its stored or built-in texts.
    virtual bool Fetch(Callback done) = 0;
};

} // namespace engine::services
