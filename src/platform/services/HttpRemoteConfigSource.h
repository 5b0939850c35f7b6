#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "engine/services/IHttpClient.h"
#include "engine/services/IRemoteConfigSource.h"

namespace platform::services {

// The remote configuration fetched with one GET from a configured address.
// A failed exchange (no answer, a non-2xx status, a time-out, a cut or
// oversized body) and a body that is not a JSON object are failed fetches;
// members whose value is not a text are skipped with a warning.
class HttpRemoteConfigSource final : public engine::services::IRemoteConfigSource {
public:
    static constexpr std::chrono::milliseconds kTimeout{10000};
    static constexpr size_t kMaxBytes = size_t{1} << 20;

    // An empty address: no fetch is ever made.
    HttpRemoteConfigSource(engine::services::IHttpClient& http, std::string url, std::chrono::milliseconds timeout = kTimeout);

    bool Fetch(Callback done) override;
    bool fetching() const { return fetching_; }

private:
    void Complete(const Callback& done, engine::services::HttpResponse response);

    engine::services::IHttpClient& http_;
    std::string url_;
    std::chrono::milliseconds timeout_;
    bool fetching_ = false;
    std::shared_ptr<int> life_ = std::make_shared<int>(); // answers after destruction are dropped
};

} // namespace platform::services
