#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/services/IHttpClient.h"

namespace platform::services {

// HTTP(S) on libcurl. One worker thread runs every exchange at once (curl's
// multi interface); finished ones wait in a locked queue until the main thread
// polls. Only http and https, redirects included; certificates and host names
// verified; a body over the request's cap ends the exchange as a failure.
class CurlHttpClient final : public engine::services::IHttpClient {
public:
    CurlHttpClient();
    // Stops the worker; exchanges still under way are dropped unanswered.
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void Send(engine::services::HttpRequest request, Callback done) override;
    void Poll() override;
    size_t pendingCount() const override { return callbacks_.size(); }

private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
    std::unordered_map<uint64_t, Callback> callbacks_; // main thread only
    uint64_t nextId_ = 1;
};

// The address without its query, fragment or user name, for log lines: a
// collector's address may carry a key.
std::string UrlForLog(std::string_view url);

} // namespace platform::services
