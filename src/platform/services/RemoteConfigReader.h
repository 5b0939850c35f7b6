#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::services {

// A remote configuration document: a JSON object whose members are the remote
// keys, each value that key's configuration text (itself JSON, kept as text).
struct RemoteConfigDocument {
    std::map<std::string, std::string> texts;
    std::vector<std::string> skippedKeys; // members whose value is not a text
};

// Any bytes in, never throws: nothing when they are not a JSON object.
std::optional<RemoteConfigDocument> ReadRemoteConfig(std::string_view bytes);

} // namespace platform::services
