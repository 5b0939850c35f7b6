/*
 * Fetches the configuration through the HTTP client, one request at a time, and reports it as a
 * RemoteConfigFetch. Fetch returns false, without calling back, if there is no address or a fetch
 * is under way; otherwise Complete parses the answer and runs the callback.
 */
#include "platform/services/HttpRemoteConfigSource.h"

#include "engine/Log.h"
#include "platform/services/CurlHttpClient.h"
#include "platform/services/RemoteConfigReader.h"

namespace platform::services {

using engine::Debug::Format;

HttpRemoteConfigSource::HttpRemoteConfigSource(engine::services::IHttpClient& http, std::string url,
                                               std::chrono::milliseconds timeout)
    : http_(http), url_(std::move(url)), timeout_(timeout) {}

bool HttpRemoteConfigSource::Fetch(Callback done) {
    if (url_.empty() || fetching_) return false;
    fetching_ = true;
    engine::services::HttpRequest request;
    request.url = url_;
    request.timeout = timeout_;
    request.maxResponseBytes = kMaxBytes;
    // The lambda holds a bare this, so it first checks that life_ still exists. That works only if
    // answers arrive on the thread that destroys this object.
    http_.Send(std::move(request),
               [this, life = std::weak_ptr<int>(life_), done = std::move(done)](engine::services::HttpResponse response) {
                   if (!life.expired()) Complete(done, std::move(response));
               });
    return true;
}

void HttpRemoteConfigSource::Complete(const Callback& done, engine::services::HttpResponse response) {
    // Cleared before the callback runs, so that the callback may start the next fetch.
    fetching_ = false;
    engine::services::RemoteConfigFetch result;
    if (!response.ok) {
        result.error = response.error;
    } else if (auto document = ReadRemoteConfig(response.body)) {
        for (const std::string& key : document->skippedKeys)
            engine::Debug::LogWarning(Format("remote configuration: \"", key, "\" is not a text; skipped"));
        result.ok = true;
        result.texts = std::move(document->texts);
    } else {
        result.error = "the answer is not a JSON object";
    }
    if (!result.ok)
        engine::Debug::LogWarning(Format("remote configuration: fetch from ", UrlForLog(url_), " failed: ", result.error));
    if (done) done(std::move(result));
}

} // namespace platform::services
