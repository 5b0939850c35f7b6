// The libcurl client against a server of the test's own on 127.0.0.1.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <atomic>

#include "ServicesSupport.h"
#include "platform/services/CurlHttpClient.h"

namespace {

using engine::services::HttpRequest;
using engine::services::HttpResponse;
using platform::services::CurlHttpClient;
using servicestest::Gate;
using servicestest::LocalServer;

void Routes(httplib::Server& s, Gate& gate) {
    s.Get("/good", [](const httplib::Request&, httplib::Response& res) { res.set_content(R"({"a":"1"})", "application/json"); });
    s.Get("/error", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content("oops", "text/plain");
    });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    s.Get("/slow", [&gate](const httplib::Request&, httplib::Response& res) {
        gate.Wait();
        res.set_content("late", "text/plain");
    });
    // Says 100 bytes, sends 10, closes.
    s.Get("/truncated", [](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(100, "application/json", [](size_t offset, size_t, httplib::DataSink& sink) {
            if (offset > 0) return false;
            sink.write(R"({"a":"1",")", 10);
            return false;
        });
    });
    s.Get("/huge",
          [](const httplib::Request&, httplib::Response& res) { res.set_content(std::string(5000, 'x'), "text/plain"); });
    s.Get("/huge-unsized", [](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
            if (offset >= 5000) {
                sink.done();
                return true;
            }
            std::string chunk(500, 'y');
            sink.write(chunk.data(), chunk.size());
            return true;
        });
    });
    s.Get("/redirect-to-file", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/hostname"); });
    s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.get_header_value("Content-Type") + "|" + req.get_header_value("X-Test") + "|" + req.body,
                        "text/plain");
    });
}

HttpResponse Exchange(CurlHttpClient& client, HttpRequest request) {
    std::optional<HttpResponse> answer;
    client.Send(std::move(request), [&](HttpResponse r) { answer = std::move(r); });
    EXPECT_TRUE(servicestest::PollUntil(client, [&] { return answer.has_value(); }));
    return answer.value_or(HttpResponse{});
}

} // namespace

TEST(CurlHttpClient, OnlyAWhole2xxAnswerWithinTheCapIsASuccess) {
    Gate gate;
    LocalServer server([&](httplib::Server& s) { Routes(s, gate); });
    ASSERT_TRUE(server.listening());
    CurlHttpClient client;
    struct Case {
        std::string url;
        bool ok;
        int status;
    };
    const int closed = servicestest::ClosedPort();
    const Case cases[] = {
        {server.Url("/good"), true, 200},
        {server.Url("/error"), false, 500},
        {server.Url("/missing"), false, 404},
        {server.Url("/slow"), false, 0},               // over the time-out
        {server.Url("/truncated"), false, 200},        // the body stops short of its length
        {server.Url("/huge"), false, 200},             // over the cap, length announced
        {server.Url("/huge-unsized"), false, 200},     // over the cap, sent in chunks
        {server.Url("/redirect-to-file"), false, 302}, // only http and https, redirects too
        {"http://127.0.0.1:" + std::to_string(closed) + "/good", false, 0},
        {"file:///etc/hostname", false, 0},
        {"not a url", false, 0},
    };
    for (const Case& c : cases) {
        HttpRequest request;
        request.url = c.url;
        // Short for the slow answer, roomy for the others on a busy machine.
        request.timeout = std::chrono::milliseconds(c.url.ends_with("/slow") ? 300 : 5000);
        request.maxResponseBytes = 1000;
        HttpResponse r = Exchange(client, request);
        EXPECT_EQ(r.ok, c.ok) << c.url << ": " << r.error;
        EXPECT_EQ(r.status, c.status) << c.url;
        EXPECT_EQ(r.error.empty(), c.ok) << c.url;
        if (c.ok) {
            EXPECT_EQ(r.body, R"({"a":"1"})");
        }
    }
    gate.Open();
}

TEST(CurlHttpClient, PostCarriesItsBodyTypeAndHeaders) {
    Gate gate;
    LocalServer server([&](httplib::Server& s) { Routes(s, gate); });
    CurlHttpClient client;
    HttpRequest request;
    request.method = engine::services::HttpMethod::Post;
    request.url = server.Url("/echo");
    request.body = std::string("{\"x\":1}\n{\"y\":2}\n");
    request.contentType = "application/x-ndjson";
    request.headers = {{"X-Test", "seven"}};
    HttpResponse r = Exchange(client, request);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.body, "application/x-ndjson|seven|{\"x\":1}\n{\"y\":2}\n");

    // A header that would split the request is refused, not sent.
    request.headers = {{"X-Test", "a\r\nX-Injected: 1"}};
    HttpResponse refused = Exchange(client, request);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.status, 0);
    gate.Open();
}

TEST(CurlHttpClient, AnswersArriveOnlyThroughPollOnThePollingThread) {
    std::atomic<int> served{0};
    LocalServer server([&](httplib::Server& s) {
        s.Get("/n", [&](const httplib::Request&, httplib::Response& res) {
            ++served;
            res.set_content("n", "text/plain");
        });
    });
    CurlHttpClient client;
    int answered = 0;
    std::thread::id answeredOn;
    for (int i = 0; i < 5; ++i) {
        HttpRequest request;
        request.url = server.Url("/n");
        client.Send(request, [&](HttpResponse r) {
            EXPECT_TRUE(r.ok) << r.error;
            ++answered;
            answeredOn = std::this_thread::get_id();
        });
    }
    EXPECT_EQ(client.pendingCount(), 5u);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (served < 5 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(20)); // the worker has the answers now
    EXPECT_EQ(answered, 0) << "answers wait for Poll";
    ASSERT_TRUE(servicestest::PollUntil(client, [&] { return answered == 5; }));
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
    EXPECT_EQ(client.pendingCount(), 0u);
}

TEST(CurlHttpClient, DestroyedWithExchangesUnderWayAnswersNone) {
    Gate gate;
    LocalServer server([&](httplib::Server& s) { Routes(s, gate); });
    bool answered = false;
    {
        CurlHttpClient client;
        HttpRequest request;
        request.url = server.Url("/slow");
        client.Send(request, [&](HttpResponse) { answered = true; });
    }
    EXPECT_FALSE(answered);
    gate.Open();
}

namespace {

// A self-signed certificate for 127.0.0.1, written as PEM files.
bool WriteSelfSignedCertificate(const std::filesystem::path& cert, const std::filesystem::path& key) {
    EVP_PKEY* pkey = EVP_RSA_gen(2048);
    X509* x509 = X509_new();
    if (!pkey || !x509) return false;
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    X509_gmtime_adj(X509_getm_notBefore(x509), 0);
    X509_gmtime_adj(X509_getm_notAfter(x509), 3600);
    X509_set_pubkey(x509, pkey);
    X509_NAME* name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(x509, name);
    bool ok = X509_sign(x509, pkey, EVP_sha256()) > 0;
    FILE* certFile = std::fopen(cert.c_str(), "wb");
    FILE* keyFile = std::fopen(key.c_str(), "wb");
    ok = ok && certFile && keyFile && PEM_write_X509(certFile, x509) &&
         PEM_write_PrivateKey(keyFile, pkey, nullptr, nullptr, 0, nullptr, nullptr);
    if (certFile) std::fclose(certFile);
    if (keyFile) std::fclose(keyFile);
    X509_free(x509);
    EVP_PKEY_free(pkey);
    return ok;
}

} // namespace

TEST(CurlHttpClient, AServerWhoseCertificateIsNotTrustedIsRefused) {
    servicestest::ScratchDir dir;
    ASSERT_TRUE(WriteSelfSignedCertificate(dir / "cert.pem", dir / "key.pem"));
    httplib::SSLServer server((dir / "cert.pem").c_str(), (dir / "key.pem").c_str());
    ASSERT_TRUE(server.is_valid());
    std::atomic<int> served{0};
    server.Get("/good", [&](const httplib::Request&, httplib::Response& res) {
        ++served;
        res.set_content("{}", "application/json");
    });
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });

    CurlHttpClient client;
    HttpRequest request;
    request.url = "https://127.0.0.1:" + std::to_string(port) + "/good";
    HttpResponse r = Exchange(client, request);
    server.stop();
    thread.join();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.error.find("certificate"), std::string::npos) << r.error;
    EXPECT_EQ(served, 0) << "nothing may be asked of a server that is not trusted";
}

TEST(UrlForLog, LeavesOutQueriesFragmentsAndUserNames) {
    struct Case {
        const char* url;
        const char* shown;
    };
    for (auto c : {Case{"https://collect.example/v1/events?key=secret", "https://collect.example/v1/events"},
                   Case{"https://user:pass@collect.example/e#x", "https://collect.example/e"},
                   Case{"http://127.0.0.1:8080/", "http://127.0.0.1:8080/"}}) {
        EXPECT_EQ(platform::services::UrlForLog(c.url), c.shown);
    }
}
