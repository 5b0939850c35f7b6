#pragma once
// What the service tests share: a local HTTP server, a scripted HTTP client,
// clocks the test moves, and the I/O tests' scratch folder and log capture.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/IoSupport.h"
#include "engine/services/IHttpClient.h"
#include "platform/services/ServiceClock.h"

namespace servicestest {

using iotest::ReadFile;
using iotest::WriteFile;
using testsupport::LogCapture;
using testsupport::ScratchDir;

// An HTTP server on 127.0.0.1 and a free port, answering from a thread of its
// own until destroyed. Routes are set before it starts.
class LocalServer {
public:
    explicit LocalServer(const std::function<void(httplib::Server&)>& routes, int port = 0) {
        routes(server_);
        server_.set_tcp_nodelay(true); // no wait for the client's delayed acknowledgement
        port_ = port == 0 ? server_.bind_to_any_port("127.0.0.1") : (server_.bind_to_port("127.0.0.1", port) ? port : -1);
        if (port_ <= 0) return;
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop before the thread listens would be lost and the join would wait
        // for ever: a test that ends at once must find the server running.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!server_.is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalServer() {
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    bool listening() const { return port_ > 0; }
    int port() const { return port_; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
};

// A port nothing listens on: one the system hands out, let go at once.
inline int ClosedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = -1;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    close(fd);
    return port;
}

// Holds a server's slow answers until opened (at the latest after ten seconds),
// so the server can stop at the end of the test.
class Gate {
public:
    void Wait() {
        std::unique_lock lock(mutex_);
        opened_.wait_for(lock, std::chrono::seconds(10), [this] { return open_; });
    }
    void Open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        opened_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

// Polls `client` (and runs `also`) until `done` holds; false after ten seconds.
inline bool PollUntil(engine::services::IHttpClient& client, const std::function<bool()>& done,
                      const std::function<void()>& also = {}) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        client.Poll();
        if (also) also();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Answers every exchange at the next Poll with what `respond` says (200 and an
// empty body when unset); `hold` keeps the answers back until cleared.
class ScriptedHttpClient final : public engine::services::IHttpClient {
public:
    std::function<engine::services::HttpResponse(const engine::services::HttpRequest&)> respond;
    bool hold = false;
    std::vector<engine::services::HttpRequest> requests; // every request, in order

    void Send(engine::services::HttpRequest request, Callback done) override {
        requests.push_back(request);
        queue_.push_back({std::move(request), std::move(done)});
    }
    void Poll() override {
        if (hold) return;
        std::deque<Pending> due;
        due.swap(queue_);
        for (Pending& p : due) p.done(respond ? respond(p.request) : Ok());
    }
    size_t pendingCount() const override { return queue_.size(); }

    static engine::services::HttpResponse Ok() { return {true, 200, "", ""}; }
    static engine::services::HttpResponse Status(int status) {
        return {false, status, "", "HTTP status " + std::to_string(status)};
    }

private:
    struct Pending {
        engine::services::HttpRequest request;
        Callback done;
    };
    std::deque<Pending> queue_;
};

// Wall and steady clocks that move only when the test says.
struct ManualClock {
    std::chrono::system_clock::time_point wall = std::chrono::sys_days{std::chrono::year{2024} / 6 / 11} + std::chrono::hours{8};
    std::chrono::steady_clock::time_point steady{};

    platform::services::ServiceClock Clock() {
        return {[this] { return wall; }, [this] { return steady; }};
    }
    void Advance(std::chrono::milliseconds by) {
        wall += by;
        steady += by;
    }
};

} // namespace servicestest
