/*
 * Sends each reminder as an asynchronous Notify call over a private D-Bus connection and learns
 * the outcome at a later poll. Show queues the message and keeps the pending call with a copy of
 * its texts. Poll pumps the connection, takes the finished replies and either counts them or hands
 * the kept texts to the log display. The first failed reply sets failed_, and from then on Show
 * goes straight to the log.
 */
#include "platform/services/DbusNotificationDisplay.h"

#include <dbus/dbus.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Log.h"

namespace platform::services {

using engine::Debug::Format;

namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr int kCallTimeoutMs = 5000;

// An empty result makes Connect give up. The socket file must exist before its path is offered:
// with XDG_RUNTIME_DIR=/run/user/1000 the result is unix:path=/run/user/1000/bus, or empty if
// there is no such file. The error_code overload makes a failed look-up count as absent instead of
// throwing.
std::string SessionBusAddress() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return address;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        std::filesystem::path socket = std::filesystem::path(runtime) / "bus";
        std::error_code ec;
        if (std::filesystem::exists(socket, ec)) return "unix:path=" + socket.string();
    }
    return {};
}

// Notify(app_name s, replaces_id u, app_icon s, summary s, body s, actions as, hints a{sv}, expire_timeout i)
DBusMessage* NotifyCall(const std::string& appName, const std::string& title, const std::string& text) {
    DBusMessage* call = dbus_message_new_method_call(kService, kPath, kService, "Notify");
    if (!call) return nullptr;
    const char* app = appName.c_str();
    const char* icon = "";
    const char* summary = title.c_str();
    const char* body = text.c_str();
    // Zero replaces no earlier notification; an expiry of -1 leaves the duration to the
    // notification server.
    dbus_uint32_t replaces = 0;
    dbus_int32_t expire = -1;
    DBusMessageIter args, actions, hints;
    dbus_message_iter_init_append(call, &args);
    // The arguments must be appended in the order of the signature above. libdbus takes the
    // address of each value, so a text goes in as a pointer to its char pointer.
    bool ok = dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &app) &&
              dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces) &&
              dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &icon) &&
              dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &summary) &&
              dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &body);
    // No actions and no hints are sent, but the signature still needs both arrays, so each is
    // opened with its element type and closed empty.
    ok = ok && dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &actions) &&
         dbus_message_iter_close_container(&args, &actions);
    ok = ok && dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints) &&
         dbus_message_iter_close_container(&args, &hints);
    ok = ok && dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &expire);
    if (!ok) {
        dbus_message_unref(call);
        return nullptr;
    }
    // The caller owns this one reference and must release it.
    return call;
}

} // namespace

std::unique_ptr<DbusNotificationDisplay> DbusNotificationDisplay::Connect(std::string appName, std::string address) {
    if (address.empty()) address = SessionBusAddress();
    if (address.empty()) return nullptr;
    DBusError error;
    dbus_error_init(&error);
    // A private connection belongs to this object alone, so the destructor may close it; a shared
    // one must not be closed by its users.
    DBusConnection* connection = dbus_connection_open_private(address.c_str(), &error);
    // The bus accepts no other call from a connection that has not registered. Both ways to fail
    // end in the null check below, with the reason in the same error.
    if (connection && !dbus_bus_register(connection, &error)) {
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
        connection = nullptr;
    }
    if (!connection) {
        engine::Debug::Log(Format("notifications: no session bus (", error.message ? error.message : "unknown", ")"));
        dbus_error_free(&error);
        return nullptr;
    }
    dbus_connection_set_exit_on_disconnect(connection, FALSE); // a lost bus must not end the game
    return std::unique_ptr<DbusNotificationDisplay>(new DbusNotificationDisplay(connection, std::move(appName)));
}

DbusNotificationDisplay::DbusNotificationDisplay(DBusConnection* connection, std::string appName)
    : connection_(connection), appName_(std::move(appName)) {}

DbusNotificationDisplay::~DbusNotificationDisplay() {
    // Answers still awaited are given up: their reminders are neither counted nor written to the
    // log.
    for (Waiting& w : waiting_) {
        dbus_pending_call_cancel(w.call);
        dbus_pending_call_unref(w.call);
    }
    // libdbus wants a private connection closed before its last reference goes.
    dbus_connection_close(connection_);
    dbus_connection_unref(connection_);
}

void DbusNotificationDisplay::Show(const std::string& title, const std::string& text) {
    // libdbus treats a text that is not UTF-8 as a programming error: check first.
    bool valid = dbus_validate_utf8(title.c_str(), nullptr) && dbus_validate_utf8(text.c_str(), nullptr) &&
                 dbus_validate_utf8(appName_.c_str(), nullptr);
    // Three cases leave the call null and lead to the log: an earlier failure, a text that is not
    // UTF-8, and a message that could not be built.
    DBusMessage* call = failed_ || !valid ? nullptr : NotifyCall(appName_, title, text);
    DBusPendingCall* pending = nullptr;
    // On a disconnected connection the send can succeed and still leave pending null, so both are
    // tested.
    if (call && dbus_connection_send_with_reply(connection_, call, &pending, kCallTimeoutMs) && pending) {
        // The texts are copied because Poll may have to log them long after the caller's strings
        // are gone. The entry now owns the pending call.
        waiting_.push_back({pending, title, text});
        dbus_connection_flush(connection_);
    } else {
        fallback_.Show(title, text);
    }
    // The connection holds its own reference to a queued message; this releases ours.
    if (call) dbus_message_unref(call);
}

void DbusNotificationDisplay::Poll() {
    if (waiting_.empty()) return;
    // A timeout of 0 moves whatever bytes are ready and returns at once. The dispatch loop below
    // then matches the messages read to their pending calls.
    dbus_connection_read_write(connection_, 0);
    while (dbus_connection_dispatch(connection_) == DBUS_DISPATCH_DATA_REMAINS) {}
    // Erasing returns the next entry, so only the branch for an unfinished call advances the
    // iterator.
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        if (!dbus_pending_call_get_completed(it->call)) {
            ++it;
            continue;
        }
        // Stealing hands the reply's ownership to this code, hence the unref below.
        DBusMessage* reply = dbus_pending_call_steal_reply(it->call);
        if (reply && dbus_message_get_type(reply) == DBUS_MESSAGE_TYPE_METHOD_RETURN) {
            ++shown_;
        } else {
            const char* why = reply ? dbus_message_get_error_name(reply) : nullptr;
            engine::Debug::LogWarning(Format("notifications: the desktop did not show a reminder (", why ? why : "no answer",
                                             "); reminders go to the log"));
            // Other calls already sent are still judged by their own replies, but a later success
            // does not clear the flag.
            failed_ = true;
            fallback_.Show(it->title, it->text);
        }
        if (reply) dbus_message_unref(reply);
        dbus_pending_call_unref(it->call);
        it = waiting_.erase(it);
    }
}

void LogNotificationDisplay::Show(const std::string& title, const std::string& text) {
    engine::Debug::Log(Format("reminder: ", title, ": ", text));
}

std::unique_ptr<NotificationDisplay> MakeNotificationDisplay(const std::string& appName) {
    if (auto bus = DbusNotificationDisplay::Connect(appName)) return bus;
    return std::make_unique<LogNotificationDisplay>();
}

} // namespace platform::services
