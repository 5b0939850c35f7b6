// The outside services as someone checking them from outside sees them: the
// simulator's ride leaves its funnel in analytics.jsonl, and a remote
// configuration served from this machine changes what the results pay.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "E2eStore.h"
#include "E2eSupport.h"

namespace {

using namespace e2e;

constexpr const char* kCareerRide = "sim --mode career --mission 0 --autopilot --finish home --seed 1";

std::vector<nlohmann::json> ReadEvents(const fs::path& file) {
    std::vector<nlohmann::json> events;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line, nullptr, false));
    return events;
}

nlohmann::json Summary(const RunResult& r) {
    const size_t start = r.output.rfind("\n{");
    return nlohmann::json::parse(start == std::string::npos ? r.output : r.output.substr(start + 1), nullptr, false);
}

// A remote configuration server on 127.0.0.1, answering from a thread of its own.
class ConfigServer {
public:
    explicit ConfigServer(std::string body) : body_(std::move(body)) {
        server_.Get("/config", [this](const httplib::Request&, httplib::Response& res) {
            ++requests;
            res.set_content(body_, "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ConfigServer() {
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/config"; }

    std::atomic<int> requests{0};

private:
    std::string body_;
    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
};

} // namespace

TEST(ServicesE2e, TheSimulatorsRideLeavesItsFunnelAndMissionEventsInOrder) {
    const fs::path dir = WorkDir("sim_events");
    const RunResult r = RunApp("", std::string(kCareerRide) + " --data-dir " + (dir / "data").string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_TRUE(Summary(r)["isFinish"].get<bool>()) << r.output;

    const std::vector<nlohmann::json> events = ReadEvents(dir / "data" / "analytics.jsonl");
    ASSERT_FALSE(events.empty()) << r.output;
    std::vector<std::string> names;
    std::set<std::string> ids;
    for (const nlohmann::json& e : events) {
        ASSERT_TRUE(e.is_object()) << "every line is one event";
        names.push_back(e["name"]);
        ids.insert(e["id"].get<std::string>());
        EXPECT_EQ(e["session"], events.front()["session"]) << "one run, one session";
    }
    EXPECT_EQ(ids.size(), events.size()) << "every event has an id of its own";

    // The run's steps, each once and in this order (other events may come between).
    const std::vector<std::string> funnel = {"gamestep_5_first_play",
                                             "mission_start",
                                             "end_mode_career_Win",
                                             "end_mission_0_Win",
                                             "gamestep_8_first_play_win",
                                             "mission_win",
                                             "gamestep_9_first_play_win_backtohome"};
    size_t next = 0;
    for (const std::string& name : names)
        if (next < funnel.size() && name == funnel[next]) ++next;
    EXPECT_EQ(next, funnel.size()) << "the funnel stops at " << (next < funnel.size() ? funnel[next] : "");
    for (const std::string& step : funnel) EXPECT_EQ(std::count(names.begin(), names.end(), step), 1) << step;
    for (const nlohmann::json& e : events)
        if (e["name"] == "mission_start" || e["name"] == "mission_win") {
            EXPECT_EQ(e["params"]["level_id"], "0");
        }

    // No attribution network was named: the start-up waited its 7 s and said so.
    const auto property = std::find_if(events.begin(), events.end(), [](const auto& e) { return e["name"] == "user_property"; });
    ASSERT_NE(property, events.end());
    EXPECT_EQ((*property)["params"]["name"], "ombra_network");
    EXPECT_EQ((*property)["params"]["value"], "time_out");

    // The events command reads the same file.
    const RunResult table = RunApp("", "events --data-dir " + (dir / "data").string());
    ASSERT_EQ(table.exitCode, 0) << table.output;
    EXPECT_NE(table.output.find("gamestep_9_first_play_win_backtohome"), std::string::npos) << table.output;
}

// The same ride twice, the second with a remote configuration that doubles the
// money per kilometre: the distance row pays double, the rest is the same.
TEST(ServicesE2e, ARemoteConfigurationThatDoublesTheDistanceRateDoublesTheDistanceRow) {
    constexpr float kCashPerKm = 37.5f; // the results screen's own rate
    const std::string customConfig = R"({"moneyEarnPerTotalDistance":75})";
    ConfigServer server(nlohmann::json{{"custom_config", customConfig}}.dump());
    const fs::path dir = WorkDir("sim_remote_config");

    const RunResult plain = RunApp("", std::string(kCareerRide) + " --data-dir " + (dir / "plain").string());
    const RunResult remote =
        RunApp("", std::string(kCareerRide) + " --data-dir " + (dir / "remote").string() + " --remote-config " + server.Url());
    ASSERT_EQ(plain.exitCode, 0) << plain.output;
    ASSERT_EQ(remote.exitCode, 0) << remote.output;
    EXPECT_EQ(server.requests, 1) << "one fetch per start";
    const nlohmann::json a = Summary(plain), b = Summary(remote);
    ASSERT_TRUE(a.is_object() && b.is_object()) << plain.output << remote.output;
    EXPECT_EQ(a["distanceInMeters"], b["distanceInMeters"]) << "the configuration changes no ride";
    EXPECT_EQ(a["score"], b["score"]);

    // Each row is whole cash: the difference is the distance row once more, give or take its rounding.
    const double distanceRow = a["distanceInMeters"].get<double>() * 0.001 * kCashPerKm;
    ASSERT_GT(distanceRow, 20.0);
    EXPECT_NEAR(b["cashEarned"].get<int>() - a["cashEarned"].get<int>(), distanceRow, 1.0)
        << a["cashEarned"] << " then " << b["cashEarned"];

    Store store(dir / "remote" / "prefs.db");
    ASSERT_TRUE(store.open());
    EXPECT_EQ(store.Int("Player_TotalCash").value_or(-1), b["cashEarned"].get<int>()) << "paid as the summary says";
    EXPECT_EQ(store.Text("custom_config").value_or(""), customConfig) << "kept for the next start";

    // The next start with no network rides on the stored copy.
    const RunResult again = RunApp("", std::string(kCareerRide) + " --data-dir " + (dir / "remote").string());
    ASSERT_EQ(again.exitCode, 0) << again.output;
    const nlohmann::json c = Summary(again);
    Store after(dir / "remote" / "prefs.db");
    EXPECT_EQ(after.Int("Player_TotalCash").value_or(-1), b["cashEarned"].get<int>() + c["cashEarned"].get<int>());
}
