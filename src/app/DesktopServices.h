#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "app/ServicesConfig.h"

namespace platform::services {
class AnalyticsSpool;
class CrashReports;
class CurlHttpClient;
class DesktopNotifications;
class HttpRemoteConfigSource;
class LocalAttribution;
} // namespace platform::services

namespace app {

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

    // Once the data folder is chosen and the engine exists, before the first scene:
    // the transports, then the start-up objects of the services and the reminders.
    void Start();
    // The transports but the reminders', once the data folder is chosen (alone:
    // the simulator, which builds the services' objects itself and plans no reminders).
    void StartTransports();
    // Once per frame, after the engine's step.
    void Update(bool inBackground);
    // Gives the collector up to `limit` to take the events still unsent (a run
    // that ends at once and may not come back, as the simulator's).
    void Drain(std::chrono::milliseconds limit);

private:
    void StartReminders();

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
