#pragma once
#include <memory>
#include <string>

namespace platform::services {
class AnalyticsSpool;
class CrashReports;
class CurlHttpClient;
class DesktopNotifications;
class HttpRemoteConfigSource;
class LocalAttribution;
} // namespace platform::services

namespace app {

// Where the outside services send and fetch. Empty: none (no collector, no
// remote configuration, no attribution network).
struct ServicesConfig {
    std::string analyticsUrl;         // collector of analytics events and crash reports
    std::string remoteConfigUrl;
    std::string attributionNetwork;

    // CLOSECALL_ANALYTICS_URL, CLOSECALL_REMOTE_CONFIG_URL, CLOSECALL_ATTRIBUTION.
    static ServicesConfig FromEnvironment();
};

// The desktop's outside services for one run of the app: crash reports, the
// analytics log, remote configuration, attribution and reminder notifications,
// each handed to the game through ServiceTransports, and the reminders'
// start-up object.
class DesktopServices {
public:
    explicit DesktopServices(ServicesConfig config);
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    // Once the data folder is chosen and the engine exists, before the first scene.
    void Start();
    // Once per frame, after the engine's step.
    void Update(bool inBackground);

private:
    ServicesConfig config_;
    std::unique_ptr<platform::services::CurlHttpClient> http_;
    std::unique_ptr<platform::services::CrashReports> crashReports_;
    std::unique_ptr<platform::services::AnalyticsSpool> analytics_;
    std::unique_ptr<platform::services::HttpRemoteConfigSource> remoteConfig_;
    std::unique_ptr<platform::services::LocalAttribution> attribution_;
    std::unique_ptr<platform::services::DesktopNotifications> notifications_;
    bool wasInBackground_ = false;
};

} // namespace app
