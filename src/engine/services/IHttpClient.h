#pragma once
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine::services {

enum class HttpMethod { Get, Post };

// One HTTP(S) exchange. Only http:// and https:// addresses are fetched; TLS
// certificates and host names are always verified.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::string body;                             // sent with Post
    std::string contentType = "application/json"; // of the body
    std::vector<std::pair<std::string, std::string>> headers;
    std::chrono::milliseconds connectTimeout{5000};
    std::chrono::milliseconds timeout{15000};  // the whole exchange, answer included
    size_t maxResponseBytes = size_t{1} << 20; // a longer answer is a failure
};

struct HttpResponse {
    bool ok = false; // a 2xx status and the whole body, within the cap
    int status = 0;  // the HTTP status; 0 when no answer came
    std::string body;
    std::string error; // what went wrong, for the log; empty when ok
};

// The network behind the services: exchanges run off the main thread and come
// back through Poll, which the main thread calls once per frame, so no frame
// ever waits for the network. Tests put a scripted client in its place.
class IHttpClient {
public:
    using Callback = std::function<void(HttpResponse)>;

    virtual ~IHttpClient() = default;
    // Starts the exchange; `done` runs later, from Poll, never inside Send.
    virtual void Send(HttpRequest request, Callback done) = 0;
    // Runs the callbacks of the exchanges that have ended, in the order they ended.
    virtual void Poll() = 0;
    // Exchanges sent whose callback has not run yet.
    virtual size_t pendingCount() const = 0;
};

} // namespace engine::services
