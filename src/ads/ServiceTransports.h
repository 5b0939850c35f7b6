#pragma once

namespace engine::services {
class IAnalyticsLog;
class IAttributionService;
class IHttpClient;
class INotificationService;
class IRemoteConfigSource;
} // namespace engine::services

namespace game {

// Where the service fronts find the transports the app shell set up at start.
// Every pointer is non-owning; null means the transport is not in this build or
// this run (a test, the simulator), and whoever calls it goes on without it.
struct ServiceTransports {
    static engine::services::IHttpClient* Http();
    static engine::services::IRemoteConfigSource* RemoteConfig();
    static engine::services::IAnalyticsLog* Analytics();
    static engine::services::IAttributionService* Attribution();
    static engine::services::INotificationService* Notifications();

    static void SetHttp(engine::services::IHttpClient* http);
    static void SetRemoteConfig(engine::services::IRemoteConfigSource* source);
    static void SetAnalytics(engine::services::IAnalyticsLog* log);
    static void SetAttribution(engine::services::IAttributionService* attribution);
    static void SetNotifications(engine::services::INotificationService* notifications);
    // Every transport back to none (tests, shutdown).
    static void Clear();
};

} // namespace game
