#pragma once

namespace game {

class IAnalyticsLog;
class IAttributionService;
class IHttpClient;
class INotificationService;
class IRemoteConfigSource;

// Where the service fronts find the transports the app shell set up at start.
// Every pointer is non-owning; null means the transport is not in this build or
// this run (a test, the simulator), and whoever calls it goes on without it.
struct ServiceTransports {
    static IHttpClient* Http();
    static IRemoteConfigSource* RemoteConfig();
    static IAnalyticsLog* Analytics();
    static IAttributionService* Attribution();
    static INotificationService* Notifications();

    static void SetHttp(IHttpClient* http);
    static void SetRemoteConfig(IRemoteConfigSource* source);
    static void SetAnalytics(IAnalyticsLog* log);
    static void SetAttribution(IAttributionService* attribution);
    static void SetNotifications(INotificationService* notifications);
    // Every transport back to none (tests, shutdown).
    static void Clear();
};

} // namespace game
