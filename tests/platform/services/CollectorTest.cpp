// The analytics spool and the libcurl client together against a collector of
// the test's own: outages, and processes killed in the middle of a batch.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <sstream>

#include "ServicesSupport.h"
#include "platform/services/AnalyticsSpool.h"
#include "platform/services/AnalyticsSpoolFormat.h"
#include "platform/services/CurlHttpClient.h"

namespace {

using platform::services::AnalyticsSpool;
using platform::services::AnalyticsSpoolSettings;
using platform::services::CurlHttpClient;
using namespace std::chrono_literals;

// Keeps every id it is sent, in order, duplicates too; answers 503 while down.
struct Collector {
    std::mutex mutex;
    std::vector<std::string> received;
    std::atomic<bool> down{false};
    std::atomic<int> batches{0};
    // Runs as each batch arrives, before it is kept (true) and after (false);
    // set before the server starts.
    std::function<void(bool beforeKeeping)> onBatch;

    void Routes(httplib::Server& s) {
        s.Post("/events", [this](const httplib::Request& req, httplib::Response& res) {
            if (down) {
                res.status = 503;
                return;
            }
            ++batches;
            if (onBatch) onBatch(true);
            {
                std::lock_guard lock(mutex);
                for (const auto& r : platform::services::ReadSpoolText(req.body).records) received.push_back(r.id);
            }
            if (onBatch) onBatch(false);
            res.set_content("ok", "text/plain");
        });
    }
    std::vector<std::string> Received() {
        std::lock_guard lock(mutex);
        return received;
    }
};

AnalyticsSpoolSettings Settings(const std::filesystem::path& folder, const std::string& url) {
    AnalyticsSpoolSettings s;
    s.folder = folder;
    s.collectorUrl = url;
    s.batchEvents = 5;
    s.requestTimeout = 2000ms;
    return s;
}

// Pumps until the spool has nothing left to send.
bool Drain(AnalyticsSpool& spool, CurlHttpClient& http, servicestest::ManualClock& clock) {
    return servicestest::PollUntil(
        http, [&] { return spool.unsentBytes() == 0 && !spool.sending(); },
        [&] {
            spool.Pump();
            clock.Advance(1000ms); // back-off waits go by at once
        });
}

} // namespace

TEST(Collector, DownForAWhileThenUpGetsEveryEventExactlyOnceInOrder) {
    enum class Outage { Refusing, NotListening };
    for (Outage outage : {Outage::Refusing, Outage::NotListening}) {
        SCOPED_TRACE(outage == Outage::Refusing ? "503 while down" : "nothing listening while down");
        servicestest::ScratchDir dir;
        servicestest::ManualClock clock;
        Collector collector;
        const int port = servicestest::ClosedPort();
        std::unique_ptr<servicestest::LocalServer> server;
        if (outage == Outage::Refusing) {
            collector.down = true;
            server = std::make_unique<servicestest::LocalServer>([&](httplib::Server& s) { collector.Routes(s); }, port);
            ASSERT_TRUE(server->listening());
        }
        CurlHttpClient http;
        AnalyticsSpool spool(Settings(dir.path(), "http://127.0.0.1:" + std::to_string(port) + "/events"), &http, clock.Clock(),
                             "s");
        servicestest::LogCapture log;
        for (int i = 0; i < 40; ++i) {
            spool.Append("event", {{"n", int64_t{i}}});
            spool.Pump();
            http.Poll();
            clock.Advance(700ms);
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(servicestest::PollUntil(http, [&] { return !spool.sending(); }));
        EXPECT_TRUE(log.Contains("trying again")) << "the outage was seen";
        EXPECT_TRUE(collector.Received().empty());

        if (outage == Outage::Refusing) collector.down = false;
        else server = std::make_unique<servicestest::LocalServer>([&](httplib::Server& s) { collector.Routes(s); }, port);
        ASSERT_TRUE(server->listening());
        ASSERT_TRUE(Drain(spool, http, clock)) << (log.messages.empty() ? "" : log.messages.back());

        std::vector<std::string> expected;
        for (int i = 1; i <= 40; ++i) expected.push_back("s-" + std::to_string(i));
        EXPECT_EQ(collector.Received(), expected);
    }
}

namespace {

// A child that appends numbered events and pumps, over and over, telling its
// parent the number of every event whose Append returned, until it is killed.
[[noreturn]] void RunChild(const std::filesystem::path& folder, const std::string& url, const std::string& session,
                           int reportFd) {
    CurlHttpClient http;
    AnalyticsSpool spool(Settings(folder, url), &http, {}, session);
    auto deadline = std::chrono::steady_clock::now() + 20s;
    for (int n = 1; std::chrono::steady_clock::now() < deadline; ++n) {
        if (n <= 400) {
            spool.Append("event", {{"n", int64_t{n}}});
            if (write(reportFd, &n, sizeof n) != sizeof n) _exit(3);
        }
        spool.Pump();
        http.Poll();
        std::this_thread::sleep_for(1ms);
    }
    _exit(0);
}

constexpr const char* kChildVariable = "CLOSECALL_COLLECTOR_CHILD";

// The child starts as a fresh image of this test program: a forked copy of a
// process whose other threads (the test's server) may hold a lock at the fork
// can hang in the allocator or the resolver, as it did under AddressSanitizer.
[[noreturn]] void ExecChild(const std::filesystem::path& folder, const std::string& url, const std::string& session,
                            int reportFd) {
    const std::string childArgs = std::to_string(reportFd) + "\n" + folder.string() + "\n" + url + "\n" + session;
    setenv(kChildVariable, childArgs.c_str(), 1);
    char self[] = "/proc/self/exe";
    char filter[] = "--gtest_filter=CollectorChild.SendsUntilKilled";
    char* argv[] = {self, filter, nullptr};
    execv(self, argv);
    _exit(4);
}

} // namespace

// The child role of the kill test below; skipped in a normal run.
TEST(CollectorChild, SendsUntilKilled) {
    const char* childArgs = std::getenv(kChildVariable);
    if (!childArgs) GTEST_SKIP() << "runs only as the child of the kill test";
    std::istringstream lines(childArgs);
    std::string fd, folder, url, session;
    std::getline(lines, fd);
    std::getline(lines, folder);
    std::getline(lines, url);
    std::getline(lines, session);
    RunChild(folder, url, session, std::stoi(fd));
}

TEST(Collector, AKillInTheMiddleOfABatchLosesNoEventAndSendsAgainOnlyWhatWasUnderWay) {
    servicestest::ScratchDir dir;
    Collector collector;
    std::atomic<pid_t> child{0};
    std::atomic<int> killAtBatch{0}; // 0: the parent kills instead
    std::atomic<bool> killBeforeKeeping{false};
    collector.onBatch = [&](bool beforeKeeping) {
        // Before any answer: the batch is lost on the way, or kept and never acknowledged.
        if (killAtBatch > 0 && collector.batches == killAtBatch && beforeKeeping == killBeforeKeeping) kill(child, SIGKILL);
    };
    servicestest::LocalServer server([&](httplib::Server& s) { collector.Routes(s); });
    ASSERT_TRUE(server.listening());
    const std::string url = server.Url("/events");

    std::mt19937 random(20240611);
    std::set<std::string> appended; // every event whose Append returned
    int kills = 0;
    constexpr int kRounds = 12;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string session = "round" + std::to_string(round);
        collector.batches = 0;
        const bool collectorKills = round % 2 == 0;
        killBeforeKeeping = round % 4 == 0;
        killAtBatch = collectorKills ? std::uniform_int_distribution<int>(1, 4)(random) : 0;
        const int parentKillAfter = std::uniform_int_distribution<int>(3, 60)(random);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            ExecChild(dir.path(), url, session, fds[1]);
        }
        close(fds[1]);
        child = pid;
        int n = 0, reports = 0;
        while (read(fds[0], &n, sizeof n) == sizeof n) {
            appended.insert(session + "-" + std::to_string(n));
            if (!collectorKills && ++reports == parentKillAfter) kill(pid, SIGKILL);
        }
        close(fds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child was meant to be killed";
        ++kills;
    }

    // The next start, in this process, sends what the children left.
    servicestest::ManualClock clock;
    CurlHttpClient http;
    AnalyticsSpool last(Settings(dir.path(), url), &http, clock.Clock(), "last");
    ASSERT_TRUE(Drain(last, http, clock));

    std::vector<std::string> received = collector.Received();
    std::map<std::string, int> times;
    for (const auto& id : received) ++times[id];
    std::set<std::string> logged;
    for (const auto& r : platform::services::ReadSpoolFolder(dir.path()).records) logged.insert(r.id);
    for (const auto& id : appended) EXPECT_TRUE(logged.count(id)) << id << " was appended but is not in the log";
    for (const auto& id : logged) EXPECT_TRUE(times.count(id)) << id << " never reached the collector";
    EXPECT_EQ(times.size(), logged.size()) << "the collector got only events of the log";
    size_t resent = received.size() - times.size();
    EXPECT_LE(resent, static_cast<size_t>(kills) * 5) << "only batches under way at a kill go again";
    EXPECT_GT(appended.size(), static_cast<size_t>(kRounds));
}
