/*
 * Runs HTTP requests on one worker thread through curl's multi interface and gives the answers
 * back on the thread that calls Poll. Send keeps the callback under an id and queues an Exchange;
 * the worker configures it, drives it and queues it as finished, and Poll uses the id to find the
 * callback again. Each Exchange has one owner at a time, so the mutex guards only the two queues
 * and the stop flag. The callback table has no lock, so Send and Poll belong on the same thread.
 */
#include "platform/services/CurlHttpClient.h"

#include <curl/curl.h>

#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::services {

namespace {

// Curl holds raw pointers to this object, its body and its error buffer during a transfer, so it
// must not move or die before Release; it is passed around by unique_ptr for that reason.
struct Exchange {
    uint64_t id = 0;
    engine::services::HttpRequest request;
    engine::services::HttpResponse response;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    bool overCap = false;
    char errorText[CURL_ERROR_SIZE] = {};
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto& exchange = *static_cast<Exchange*>(user);
    size_t bytes = size * count;
    // Tested before appending, so the body never exceeds the cap: with a cap of 65536 and 65000
    // bytes held, a piece of 1000 ends the transfer.
    if (exchange.response.body.size() + bytes > exchange.request.maxResponseBytes) {
        exchange.overCap = true;
        return 0; // ends the transfer with a write error
    }
    exchange.response.body.append(data, bytes);
    return bytes;
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// False when the request cannot be made as asked (a header that would split the request).
bool Configure(Exchange& x) {
    const engine::services::HttpRequest& r = x.request;
    CURL* e = x.easy;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed, so the scheme limit has to be set for their targets as well.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L); // a worker thread must not take signals for time-outs
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(r.connectTimeout.count()));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeout.count()));
    // Lets curl refuse early on an announced length; WriteBody still counts, since the length may
    // be missing or be that of a compressed body.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxResponseBytes));
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, ""); // the cap applies to the decoded body
    curl_easy_setopt(e, CURLOPT_USERAGENT, "CloseCall/" CLOSECALL_VERSION);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &x);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, x.errorText);
    curl_easy_setopt(e, CURLOPT_PRIVATE, &x);
    if (r.method == engine::services::HttpMethod::Post) {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        // Curl does not copy these bytes, so they must stay in the Exchange. The size set above
        // lets a body contain zero bytes.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
        if (HasLineBreak(r.contentType)) return false;
        x.headers = curl_slist_append(x.headers, ("Content-Type: " + r.contentType).c_str());
        x.headers = curl_slist_append(x.headers, "Expect:"); // no 100-continue round trip
    }
    for (const auto& [name, value] : r.headers) {
        // A colon in the name would move the point where the value starts. Returning here may
        // leave a partly built list, which the caller frees with Release.
        if (name.empty() || HasLineBreak(name) || HasLineBreak(value) || name.find(':') != std::string::npos) return false;
        x.headers = curl_slist_append(x.headers, (name + ": " + value).c_str());
    }
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, x.headers);
    return true;
}

void Conclude(Exchange& x, CURLcode code) {
    engine::services::HttpResponse& out = x.response;
    long status = 0;
    curl_easy_getinfo(x.easy, CURLINFO_RESPONSE_CODE, &status);
    out.status = static_cast<int>(status);
    // Comes first because a stop by WriteBody reaches here as a plain write error, which would
    // hide the real reason. The status is filled in for failures too, and ok is set only in the
    // last branch.
    if (x.overCap || code == CURLE_FILESIZE_EXCEEDED) {
        out.error = "the answer is longer than " + std::to_string(x.request.maxResponseBytes) + " bytes";
    } else if (code != CURLE_OK) {
        out.error = curl_easy_strerror(code);
        if (x.errorText[0]) out.error += std::string(" (") + x.errorText + ")";
    } else if (status < 200 || status > 299) {
        out.error = "HTTP status " + std::to_string(status);
    } else {
        out.ok = true;
    }
}

void Release(Exchange& x) {
    // The easy handle still refers to the header list, so it goes first. Clearing both pointers
    // makes a second call harmless.
    if (x.easy) curl_easy_cleanup(x.easy);
    if (x.headers) curl_slist_free_all(x.headers);
    x.easy = nullptr;
    x.headers = nullptr;
}

} // namespace

// The multi handle is the worker thread's alone, except for curl_multi_wakeup, which curl allows
// from other threads, and the destructor's work after the join.
struct CurlHttpClient::Worker {
    std::mutex mutex;
    std::deque<std::unique_ptr<Exchange>> incoming; // guarded by mutex
    std::deque<std::unique_ptr<Exchange>> finished; // guarded by mutex
    bool stopping = false;                          // guarded by mutex
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Exchange>> running; // worker thread only
    std::thread thread;

    Worker() : multi(curl_multi_init()) {
        // Started in the body, when every member exists, because Run uses them at once.
        thread = std::thread([this] { Run(); });
    }
    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        // Without this the join could wait out the poll's full second. After the join the running
        // list has no other user; its transfers are dropped without an answer, and their handles
        // leave the multi handle before it is cleaned up.
        curl_multi_wakeup(multi);
        thread.join();
        for (auto& x : running) {
            curl_multi_remove_handle(multi, x->easy);
            Release(*x);
        }
        curl_multi_cleanup(multi);
    }

    void Run() {
        for (;;) {
            if (!TakeIncoming()) return;
            int stillRunning = 0;
            curl_multi_perform(multi, &stillRunning);
            CollectFinished();
            // Sleeps until there is socket activity, a timer, a wakeup or one second has passed. A
            // wakeup sent before the poll begins still ends it at once, so a request queued just
            // after TakeIncoming does not wait.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
    }

    // False once the client is going away.
    bool TakeIncoming() {
        std::deque<std::unique_ptr<Exchange>> fresh;
        {
            std::lock_guard lock(mutex);
            if (stopping) return false;
            // The swap keeps the lock short; handles are set up outside it, so Send is not held
            // up.
            fresh.swap(incoming);
        }
        for (auto& x : fresh) {
            x->easy = curl_easy_init();
            if (!x->easy || !Configure(*x)) {
                x->response.error = x->easy ? "a header of the request has a line break" : "curl cannot start an exchange";
                Release(*x);
                // A request that never started still goes to the finished queue, so its callback
                // gets the error through Poll like any other.
                Finish(std::move(x));
                continue;
            }
            curl_multi_add_handle(multi, x->easy);
            running.push_back(std::move(x));
        }
        return true;
    }

    void CollectFinished() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            for (auto it = running.begin(); it != running.end(); ++it) {
                if ((*it)->easy != message->easy_handle) continue;
                std::unique_ptr<Exchange> x = std::move(*it);
                running.erase(it);
                // The result has to be read before the handle is removed, because removal
                // invalidates the message.
                Conclude(*x, message->data.result);
                curl_multi_remove_handle(multi, x->easy);
                Release(*x);
                Finish(std::move(x));
                break;
            }
        }
    }

    void Finish(std::unique_ptr<Exchange> x) {
        std::lock_guard lock(mutex);
        finished.push_back(std::move(x));
    }
};

CurlHttpClient::CurlHttpClient() {
    static std::once_flag initialised;
    // Curl's global setup must precede the worker's first curl call and run once per process,
    // however many clients are made.
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    worker_ = std::make_unique<Worker>();
}

// Defined here, where Worker is a complete type. Callbacks still waiting are destroyed without
// being called.
CurlHttpClient::~CurlHttpClient() = default;

void CurlHttpClient::Send(engine::services::HttpRequest request, Callback done) {
    auto x = std::make_unique<Exchange>();
    x->id = nextId_++;
    x->request = std::move(request);
    // Stored before the worker can see the request, and never handed to it, so callbacks are not
    // touched from its thread.
    callbacks_.emplace(x->id, std::move(done));
    {
        std::lock_guard lock(worker_->mutex);
        worker_->incoming.push_back(std::move(x));
    }
    curl_multi_wakeup(worker_->multi);
}

void CurlHttpClient::Poll() {
    std::deque<std::unique_ptr<Exchange>> done;
    {
        std::lock_guard lock(worker_->mutex);
        done.swap(worker_->finished);
    }
    // Runs without the lock and with each entry already erased, so a callback may call Send again,
    // as CrashReports does. That answer comes with a later Poll.
    for (auto& x : done) {
        auto it = callbacks_.find(x->id);
        if (it == callbacks_.end()) continue;
        Callback callback = std::move(it->second);
        callbacks_.erase(it);
        if (callback) callback(std::move(x->response));
    }
}

// Cuts the query and fragment, then the user part before the host, as these can carry credentials.
// An @ counts only before the first slash of the path: u@h/x?k=1 becomes h/x, while h/x@y stays
// whole.
std::string UrlForLog(std::string_view url) {
    size_t end = url.find_first_of("?#");
    std::string_view shown = url.substr(0, end);
    size_t scheme = shown.find("://");
    size_t hostStart = scheme == std::string_view::npos ? 0 : scheme + 3;
    size_t at = shown.find('@', hostStart);
    size_t slash = shown.find('/', hostStart);
    std::string out(shown);
    if (at != std::string_view::npos && (slash == std::string_view::npos || at < slash))
        out = std::string(shown.substr(0, hostStart)) + std::string(shown.substr(at + 1));
    return out;
}

} // namespace platform::services
