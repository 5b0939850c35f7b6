// The outside services' readers of bytes from elsewhere: a remote configuration
// answer and the analytics spool and its cursor read back from disk. Any bytes in, never a throw,
// and every spool line is either a record or counted as malformed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "platform/services/AnalyticsSpoolFormat.h"
#include "platform/services/RemoteConfigReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    (void)platform::services::ReadRemoteConfig(bytes);
    const platform::services::SpoolText spool = platform::services::ReadSpoolText(bytes);
    (void)platform::services::ParseSpoolCursor(bytes);
    const auto lines = static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    if (spool.records.size() + spool.malformedLines > lines) __builtin_trap();
    return 0;
}
