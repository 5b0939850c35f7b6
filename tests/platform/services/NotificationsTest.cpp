// The desktop's reminders: the plan kept in the data folder, reminders shown
// when they fall due in the background, and the desktop's notification service
// reached over a session bus of the test's own.
#include <dbus/dbus.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <mutex>

#include "ServicesSupport.h"
#include "ads/NotificationControl.h"
#include "ads/ServiceTransports.h"
#include "engine/LocalTime.h"
#include "engine/testing/World.h"
#include "platform/services/DbusNotificationDisplay.h"
#include "platform/services/DesktopNotifications.h"

namespace {

using namespace std::chrono;
using platform::services::DesktopNotifications;

struct Shown {
    std::string title, text;
};

class RecordingDisplay final : public platform::services::NotificationDisplay {
public:
    explicit RecordingDisplay(std::vector<Shown>& shown) : shown_(shown) {}
    void Show(const std::string& title, const std::string& text) override { shown_.push_back({title, text}); }

private:
    std::vector<Shown>& shown_;
};

constexpr local_days kDay = local_days{year{2024} / 6 / 11};

// One start of the game on `dir` at local time `at`: the reminders' object
// plans, and the plan reaches the file at the end of the frame.
std::vector<engine::services::ScheduledNotification> StartAt(const servicestest::ScratchDir& dir, local_seconds at) {
    std::vector<Shown> shown;
    DesktopNotifications desktop(dir / "notifications.json", std::make_unique<RecordingDisplay>(shown), [at] { return at; });
    game::ServiceTransports::SetNotifications(&desktop);
    {
        engine::testing::World world;
        auto& control = world.Spawn("NotificationControl").AddComponent<Ombra_Library::NET::Noti::NotificationControl>();
        control.clock = [at] { return at; };
        for (int frame = 0; frame < 150; ++frame) {
            world.Step();
            desktop.Update(false);
        }
    }
    game::ServiceTransports::Clear();
    auto plan = DesktopNotifications::ReadPlan(servicestest::ReadFile(dir / "notifications.json"));
    return plan.value_or(std::vector<engine::services::ScheduledNotification>{});
}

} // namespace

TEST(DesktopNotifications, ThePlanIsKeptInTheDataFolderAndTwoStartsOnOneDayLeaveOne) {
    servicestest::ScratchDir dir;
    auto morning = StartAt(dir, kDay + 7h + 30min);
    ASSERT_EQ(morning.size(), 29u);
    EXPECT_EQ(morning[0].id, "d0");
    EXPECT_EQ(engine::LocalTime::Format(morning[0].fireAt), "2024-06-11T12:00:29");
    EXPECT_EQ(morning[0].title, "Close Call");

    auto later = StartAt(dir, kDay + 10h);
    ASSERT_EQ(later.size(), 28u) << "the second start's plan alone";
    EXPECT_EQ(later[0].id, "d0-2");
    EXPECT_EQ(engine::LocalTime::Format(later[0].fireAt), "2024-06-11T20:00:00");
    for (const auto& n : later) EXPECT_NE(n.id, "d0");

    auto afternoon = StartAt(dir, kDay + 15h);
    EXPECT_EQ(afternoon.size(), 27u);
    EXPECT_EQ(afternoon[0].id, "d1");
    std::string file = servicestest::ReadFile(dir / "notifications.json");
    EXPECT_NE(file.find("\"closecall_reminders\""), std::string::npos) << "the channel is kept with the plan";
}

TEST(DesktopNotifications, AReminderIsShownWhenItFallsDueWhileTheGameIsInTheBackground) {
    servicestest::ScratchDir dir;
    std::vector<Shown> shown;
    local_seconds now = kDay + 11h;
    DesktopNotifications desktop(dir / "notifications.json", std::make_unique<RecordingDisplay>(shown), [&] { return now; });
    desktop.Schedule({"past", "Close Call", "already gone", kDay + 9h});
    desktop.Schedule({"noon", "Close Call", "lunch ride?", kDay + 12h});
    desktop.Schedule({"evening", "Close Call", "night ride?", kDay + 20h});
    desktop.Update(true);
    EXPECT_TRUE(shown.empty()) << "what fell due before it was planned is not shown";

    now = kDay + 12h;
    servicestest::LogCapture log;
    desktop.Update(false);
    EXPECT_TRUE(shown.empty()) << "the player is in the game: no notification";
    now = kDay + 20h + 1s;
    desktop.Update(true);
    desktop.Update(true);
    ASSERT_EQ(shown.size(), 1u) << "shown once";
    EXPECT_EQ(shown[0].text, "night ride?");

    // A start that finds the plan of an earlier run shows none of what fell due meanwhile.
    now = kDay + days{3};
    std::vector<Shown> shownLater;
    desktop.Schedule({"d5", "Close Call", "day five", kDay + days{5}});
    desktop.Update(false);
    DesktopNotifications next(dir / "notifications.json", std::make_unique<RecordingDisplay>(shownLater), [&] { return now; });
    EXPECT_EQ(next.plan().size(), 4u);
    next.Update(true);
    EXPECT_TRUE(shownLater.empty());
    now = kDay + days{5};
    next.Update(true);
    ASSERT_EQ(shownLater.size(), 1u);
    EXPECT_EQ(shownLater[0].text, "day five");
}

TEST(DesktopNotifications, APlanFileThatIsNotAPlanIsReplaced) {
    for (std::string bytes : {"", "garbage", "[]", "{\"notifications\":5}"}) {
        servicestest::ScratchDir dir;
        servicestest::WriteFile(dir / "notifications.json", bytes);
        servicestest::LogCapture log;
        DesktopNotifications desktop(dir / "notifications.json", nullptr, [] { return kDay + 8h; });
        EXPECT_TRUE(desktop.plan().empty()) << bytes;
        desktop.Schedule({"d1", "Close Call", "t", kDay + days{1}});
        desktop.Update(false);
        EXPECT_EQ(DesktopNotifications::ReadPlan(servicestest::ReadFile(dir / "notifications.json"))->size(), 1u);
    }
    // Entries that are not notifications are passed over.
    auto plan = DesktopNotifications::ReadPlan(
        R"({"notifications":[{"id":"a","title":"t","text":"x","time":"2024-06-11T08:00:00"},{"id":"b"},7,)"
        R"({"id":"c","title":"t","text":"x","time":"2024-02-30T08:00:00"},{"id":"d","title":"t","text":"x","time":"2024-06-11T08:00:00Z"}]})");
    ASSERT_TRUE(plan.has_value());
    ASSERT_EQ(plan->size(), 1u);
    EXPECT_EQ(plan->at(0).id, "a");
}

namespace {

// A session bus of the test's own: dbus-daemon in a child process.
class PrivateBus {
public:
    PrivateBus() {
        int out[2];
        if (pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDERR_FILENO); // it grumbles about file limits it may not raise
            close(out[0]);
            execl("/usr/bin/dbus-daemon", "dbus-daemon", "--session", "--nofork", "--print-address=1",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        char c;
        while (read(out[0], &c, 1) == 1 && c != '\n') address_ += c;
        close(out[0]);
    }
    ~PrivateBus() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& address() const { return address_; }

private:
    pid_t pid_ = -1;
    std::string address_;
};

// The desktop's notification service, as much of it as the game uses: it
// keeps every Notify it is sent and answers with an id.
class FakeNotificationService {
public:
    explicit FakeNotificationService(const std::string& address) {
        DBusError error;
        dbus_error_init(&error);
        connection_ = dbus_connection_open_private(address.c_str(), &error);
        if (!connection_ || !dbus_bus_register(connection_, &error) ||
            dbus_bus_request_name(connection_, "org.freedesktop.Notifications", DBUS_NAME_FLAG_DO_NOT_QUEUE, &error) !=
                DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER) {
            dbus_error_free(&error);
            return;
        }
        thread_ = std::thread([this] { Serve(); });
    }
    ~FakeNotificationService() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (connection_) {
            dbus_connection_close(connection_);
            dbus_connection_unref(connection_);
        }
    }
    bool ready() const { return thread_.joinable(); }

    struct Call {
        std::string appName, summary, body, signature;
        int expire = 0;
    };
    std::vector<Call> Calls() {
        std::lock_guard lock(mutex_);
        return calls_;
    }

private:
    void Serve() {
        while (!stop_) {
            dbus_connection_read_write(connection_, 10);
            while (DBusMessage* message = dbus_connection_pop_message(connection_)) {
                if (dbus_message_is_method_call(message, "org.freedesktop.Notifications", "Notify")) Answer(message);
                dbus_message_unref(message);
            }
        }
    }
    void Answer(DBusMessage* message) {
        Call call;
        call.signature = dbus_message_get_signature(message);
        const char *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
        dbus_uint32_t replaces = 0;
        DBusMessageIter args;
        dbus_message_iter_init(message, &args);
        dbus_message_iter_get_basic(&args, &app);
        dbus_message_iter_next(&args);
        dbus_message_iter_get_basic(&args, &replaces);
        dbus_message_iter_next(&args);
        dbus_message_iter_get_basic(&args, &icon);
        dbus_message_iter_next(&args);
        dbus_message_iter_get_basic(&args, &summary);
        dbus_message_iter_next(&args);
        dbus_message_iter_get_basic(&args, &body);
        dbus_message_iter_next(&args); // actions
        dbus_message_iter_next(&args); // hints
        dbus_message_iter_next(&args);
        dbus_int32_t expire = 0;
        dbus_message_iter_get_basic(&args, &expire);
        call.appName = app;
        call.summary = summary;
        call.body = body;
        call.expire = expire;
        {
            std::lock_guard lock(mutex_);
            calls_.push_back(call);
        }
        DBusMessage* reply = dbus_message_new_method_return(message);
        dbus_uint32_t id = 1;
        dbus_message_append_args(reply, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
        dbus_connection_send(connection_, reply, nullptr);
        dbus_connection_flush(connection_);
        dbus_message_unref(reply);
    }

    DBusConnection* connection_ = nullptr;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<Call> calls_;
};

bool PollUntil(platform::services::DbusNotificationDisplay& display, const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        display.Poll();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

} // namespace

TEST(DbusNotificationDisplay, AReminderReachesTheDesktopsNotificationService) {
    PrivateBus bus;
    ASSERT_FALSE(bus.address().empty()) << "dbus-daemon (scripts/bootstrap.sh installs it) did not start";
    FakeNotificationService service(bus.address());
    ASSERT_TRUE(service.ready());
    auto display = platform::services::DbusNotificationDisplay::Connect("Close Call", bus.address());
    ASSERT_TRUE(display);
    display->Show("Close Call", "Ta moto est chaude et t'attend au garage.");
    ASSERT_TRUE(PollUntil(*display, [&] { return display->shownCount() == 1; }));
    auto calls = service.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].signature, "susssasa{sv}i");
    EXPECT_EQ(calls[0].appName, "Close Call");
    EXPECT_EQ(calls[0].summary, "Close Call");
    EXPECT_EQ(calls[0].body, "Ta moto est chaude et t'attend au garage.");
    EXPECT_EQ(calls[0].expire, -1);
    EXPECT_FALSE(display->failed());
}

TEST(DbusNotificationDisplay, ABusWithNoNotificationServiceSendsRemindersToTheLog) {
    PrivateBus bus;
    ASSERT_FALSE(bus.address().empty());
    auto display = platform::services::DbusNotificationDisplay::Connect("Close Call", bus.address());
    ASSERT_TRUE(display);
    servicestest::LogCapture log;
    std::vector<std::string> lines;
    auto previous = engine::Debug::SetSink([&](engine::LogType, std::string_view m) { lines.emplace_back(m); });
    display->Show("Close Call", "first");
    ASSERT_TRUE(PollUntil(*display, [&] { return display->failed(); }));
    display->Show("Close Call", "second\xFF"); // not UTF-8: never handed to libdbus
    engine::Debug::SetSink(previous);
    auto has = [&](std::string_view text) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("reminders go to the log"));
    EXPECT_TRUE(has("reminder: Close Call: first"));
    EXPECT_TRUE(has("reminder: Close Call: second"));
}

TEST(DbusNotificationDisplay, NoBusNoDisplay) {
    EXPECT_EQ(platform::services::DbusNotificationDisplay::Connect("Close Call", "unix:path=/nonexistent/bus"), nullptr);
}
