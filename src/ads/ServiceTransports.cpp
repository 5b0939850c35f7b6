/*
 * Keeps five service pointers in one shared struct behind static getters and setters. The setters
 * are plain stores without a lock, so they belong before other threads start to read.
 */
#include "ads/ServiceTransports.h"

namespace game {

using namespace engine::services;

namespace {
struct Transports {
    IHttpClient* http = nullptr;
    IRemoteConfigSource* remoteConfig = nullptr;
    IAnalyticsLog* analytics = nullptr;
    IAttributionService* attribution = nullptr;
    INotificationService* notifications = nullptr;
};

// A function-local static is built on first use, so it works even when called while other globals
// are being constructed.
Transports& The() {
    static Transports transports;
    return transports;
}
} // namespace

IHttpClient* ServiceTransports::Http() { return The().http; }
IRemoteConfigSource* ServiceTransports::RemoteConfig() { return The().remoteConfig; }
IAnalyticsLog* ServiceTransports::Analytics() { return The().analytics; }
IAttributionService* ServiceTransports::Attribution() { return The().attribution; }
INotificationService* ServiceTransports::Notifications() { return The().notifications; }

void ServiceTransports::SetHttp(IHttpClient* http) { The().http = http; }
void ServiceTransports::SetRemoteConfig(IRemoteConfigSource* source) { The().remoteConfig = source; }
void ServiceTransports::SetAnalytics(IAnalyticsLog* log) { The().analytics = log; }
void ServiceTransports::SetAttribution(IAttributionService* attribution) { The().attribution = attribution; }
void ServiceTransports::SetNotifications(INotificationService* notifications) { The().notifications = notifications; }
// Assigning a fresh struct puts the null defaults back into each field; the objects pointed to are
// not deleted.
void ServiceTransports::Clear() { The() = {}; }

} // namespace game
