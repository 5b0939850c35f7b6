// A fatal signal in a child process leaves a report; the next start logs it
// and sends it once to the collector.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>

#include "ServicesSupport.h"
#include "platform/services/CrashHandler.h"
#include "platform/services/CrashReports.h"
#include "platform/services/CurlHttpClient.h"

namespace {

namespace fs = std::filesystem;
using platform::services::CrashReports;

// Dies of `signal` in a child process with the handler installed; true when it
// died of that signal, as it would have with no handler.
bool CrashChild(const fs::path& folder, int signal) {
    pid_t pid = fork();
    if (pid == 0) {
        if (!platform::services::CrashHandler::Install(folder, "9.8.7")) _exit(5);
        if (signal == SIGABRT) std::abort();
        raise(signal);
        _exit(6);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == signal;
}

std::vector<fs::path> Files(const fs::path& folder, std::string_view ending) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with("crash-") && name.ends_with(ending)) found.push_back(entry.path());
    }
    return found;
}

struct CrashCollector {
    std::mutex mutex;
    std::vector<std::pair<std::string, std::string>> reports; // id header, body
    void Routes(httplib::Server& s) {
        s.Post("/collect", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            reports.push_back({req.get_header_value("X-CloseCall-Crash-Report"), req.body});
            res.set_content("ok", "text/plain");
        });
    }
    size_t count() {
        std::lock_guard lock(mutex);
        return reports.size();
    }
};

} // namespace

TEST(CrashHandler, EachFatalSignalLeavesAReportWithSignalVersionAndBacktrace) {
    struct Case {
        int signal;
        const char* name;
    };
    for (auto c : {Case{SIGSEGV, "SIGSEGV"}, Case{SIGABRT, "SIGABRT"}, Case{SIGBUS, "SIGBUS"}, Case{SIGFPE, "SIGFPE"},
                   Case{SIGILL, "SIGILL"}}) {
        servicestest::ScratchDir dir;
        ASSERT_TRUE(CrashChild(dir.path(), c.signal)) << c.name << ": the process still ends by its signal";
        auto reports = Files(dir.path(), ".txt");
        ASSERT_EQ(reports.size(), 1u) << c.name;
        std::string text = servicestest::ReadFile(reports[0]);
        EXPECT_NE(text.find("signal: " + std::to_string(c.signal) + " " + c.name + "\n"), std::string::npos) << text;
        EXPECT_NE(text.find("version: 9.8.7\n"), std::string::npos) << text;
        size_t backtrace = text.find("backtrace:\n");
        ASSERT_NE(backtrace, std::string::npos) << text;
        EXPECT_GE(std::count(text.begin() + static_cast<std::ptrdiff_t>(backtrace), text.end(), '\n'), 3) << "frames follow:\n"
                                                                                                          << text;
    }
}

TEST(CrashReports, TheNextStartLogsAReportOnceAndSendsItOnceACollectorIsThere) {
    servicestest::ScratchDir dir;
    ASSERT_TRUE(CrashChild(dir.path(), SIGSEGV));

    { // No collector: logged, kept for later.
        servicestest::LogCapture log;
        CrashReports reports(dir.path(), nullptr, "");
        reports.CollectAtStart();
        EXPECT_TRUE(log.Contains("crash report from an earlier run")) << "the start says so";
        EXPECT_TRUE(log.Contains("signal 11 SIGSEGV, version 9.8.7"));
        EXPECT_EQ(reports.waitingCount(), 1u);
        EXPECT_EQ(Files(dir.path(), ".unsent.txt").size(), 1u);
    }
    { // Another start with no collector does not log it again.
        servicestest::LogCapture log;
        CrashReports reports(dir.path(), nullptr, "");
        reports.CollectAtStart();
        EXPECT_FALSE(log.Contains("crash report from an earlier run"));
    }

    CrashCollector collector;
    servicestest::LocalServer server([&](httplib::Server& s) { collector.Routes(s); });
    platform::services::CurlHttpClient http;
    {
        CrashReports reports(dir.path(), &http, server.Url("/collect"));
        reports.CollectAtStart();
        ASSERT_TRUE(servicestest::PollUntil(http, [&] { return !reports.sending(); }));
        EXPECT_EQ(reports.waitingCount(), 0u);
    }
    ASSERT_EQ(collector.count(), 1u);
    EXPECT_TRUE(collector.reports[0].first.starts_with("crash-")) << "the report's name lets the collector keep it once";
    EXPECT_NE(collector.reports[0].second.find("signal: 11 SIGSEGV"), std::string::npos);
    EXPECT_EQ(Files(dir.path(), ".sent.txt").size(), 1u);
    EXPECT_TRUE(Files(dir.path(), ".unsent.txt").empty());

    { // Sent once: a later start sends nothing.
        CrashReports reports(dir.path(), &http, server.Url("/collect"));
        reports.CollectAtStart();
        EXPECT_FALSE(reports.sending());
    }
    EXPECT_EQ(collector.count(), 1u);
}

TEST(CrashReports, AFailedSendKeepsTheReportForTheNextStart) {
    servicestest::ScratchDir dir;
    ASSERT_TRUE(CrashChild(dir.path(), SIGABRT));
    servicestest::ScriptedHttpClient http;
    http.respond = [](const engine::services::HttpRequest&) { return servicestest::ScriptedHttpClient::Status(500); };
    {
        servicestest::LogCapture log;
        CrashReports reports(dir.path(), &http, "http://collector.test/crash");
        reports.CollectAtStart();
        http.Poll();
        EXPECT_TRUE(log.Contains("offered again at the next start"));
        EXPECT_EQ(reports.waitingCount(), 1u);
    }
    EXPECT_EQ(Files(dir.path(), ".unsent.txt").size(), 1u);
    http.respond = {};
    CrashReports reports(dir.path(), &http, "http://collector.test/crash");
    reports.CollectAtStart();
    http.Poll();
    EXPECT_EQ(Files(dir.path(), ".sent.txt").size(), 1u);
    ASSERT_EQ(http.requests.size(), 2u);
    EXPECT_EQ(http.requests[1].contentType, "text/plain; charset=utf-8");
}

TEST(CrashReports, OnlyTheNewestSentReportsAreKept) {
    servicestest::ScratchDir dir;
    for (int i = 0; i < 14; ++i)
        servicestest::WriteFile(dir / ("crash-17000000" + std::to_string(10 + i) + "-1.txt"), "signal: 11 SIGSEGV\n");
    servicestest::ScriptedHttpClient http;
    servicestest::LogCapture log;
    CrashReports reports(dir.path(), &http, "http://collector.test/crash");
    reports.CollectAtStart();
    for (int i = 0; i < 20; ++i) http.Poll();
    EXPECT_EQ(http.requests.size(), 14u);
    auto sent = Files(dir.path(), ".sent.txt");
    EXPECT_EQ(sent.size(), CrashReports::kKeptSent);
    std::sort(sent.begin(), sent.end());
    EXPECT_EQ(sent.back().filename().string(), "crash-1700000023-1.sent.txt");
}
