/*
 * Runs the HTTP client against real servers on loopback, each listening on a thread of its own.
 * The two servers differ in port and so are different origins, which the redirect tests rely on. A
 * request is sent first and completes later, inside poll() on the test's own thread, so the tests
 * drain the client before they look at results. Handlers run on server threads, which is why the
 * count of requests they share with the test is atomic.
 */
#include "runtime/net/http.h"

#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include "support/scratch_files.h"

namespace tw::test {
namespace {

using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

/// Serves on a free loopback port for as long as it lives.
class Serving {
public:
    // Binding comes before listening, so the port is known and url() works as soon as the
    // constructor is done.
    explicit Serving(httplib::Server& server) : server_(server), port_(server.bind_to_any_port("127.0.0.1")) {
        // Each connection ends after one request, so no server thread lingers on an idle one when
        // the server is stopped.
        server.set_keep_alive_max_count(1);
        thread_ = std::jthread([&server] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    // Stopping makes listen_after_bind() return; the thread is joined afterwards, as the members
    // go, and that join would otherwise wait forever.
    ~Serving() { server_.stop(); }

    std::string url(std::string_view path, std::string_view scheme = "http") const {
        return fmt::format("{}://127.0.0.1:{}{}", scheme, port_, path);
    }

private:
    httplib::Server& server_;
    int port_;
    std::jthread thread_;
};

class HttpTest : public testing::Test {
protected:
    HttpTest() {
        addRoutes(homeServer_);
        addRoutes(otherServer_);
    }
    // Runs before any member is destroyed, and so releases the handlers blocked in "/silent"
    // before the servers are stopped and their threads joined.
    ~HttpTest() override { ended_.set_value(); }

    void drain() {
        // A completion may send another request; the client is then busy again and the loop goes
        // on until that one has ended too.
        while (http.busy()) {
            http.waitForActivity(100ms);
            http.poll(barrier);
        }
    }

    Result<HttpResponse> fetch(HttpRequest request) {
        std::optional<Result<HttpResponse>> outcome;
        // The completion writes to a local by reference, which holds because drain() returns only
        // once nothing is under way.
        http.send(std::move(request), [&](const auto& result) { outcome = result; });
        EXPECT_FALSE(outcome) << "completions come from poll";
        drain();
        return outcome.value();
    }

private:
    void addRoutes(httplib::Server& server) {
        const auto echo = [](const Request& in, Response& out) {
            // Puts what the server received into one header, so a test can tell after a redirect
            // which method, key and id arrived.
            out.set_header("X-Seen", fmt::format("{} key={} id={}", in.method, in.get_header_value("x-key"),
                                                 in.get_param_value("id")));
            out.set_content(in.body, in.get_header_value("Content-Type"));
        };
        const auto redirect = [](const Request& in, Response& out) {
            // The status is the part of the path that the route's pattern captured:
            // "/307?to=/echo" answers 307 with the location "/echo".
            out.set_redirect(in.get_param_value("to"), std::stoi(in.matches[1]));
        };
        server.Get("/echo", echo).Post("/echo", echo).Get("/(30.)", redirect).Post("/(30.)", redirect);
        server.Get("/circle", [](const Request&, Response& out) { out.set_redirect("/circle"); });
        const auto sink = [this](const Request&, Response&) { ++sunk; };
        server.Get("/sink", sink).Post("/sink", sink);
        server.Get("/big", [](const Request&, Response& out) { out.set_content(std::string(100'000, 'x'), "a/b"); });
        server.Get("/silent", [this](const Request&, Response&) { testEnded_.wait(); });
        server.Get("/cut", [](const Request&, Response& out) {
            // Promises 100 bytes but writes 4; the negated result of a successful write is false,
            // which makes the server drop the connection midway.
            out.set_content_provider(100, "a/b",
                                     [](size_t, size_t, httplib::DataSink& sink) { return !sink.write("half", 4); });
        });
    }

    // The promise must stand before the future taken from it, and the servers before the Serving
    // objects that refer to them, since members are built in order of declaration and destroyed in
    // reverse.
    std::promise<void> ended_;
    std::shared_future<void> testEnded_ = ended_.get_future();
    httplib::Server homeServer_;
    httplib::Server otherServer_;

protected:
    Serving home{homeServer_};
    Serving other{otherServer_};
    /// Requests that reached "/sink", on either server.
    std::atomic<int> sunk = 0;
    int errors = 0;
    ErrorBarrier barrier{[this](const std::exception&) { ++errors; }};
    // Declared last and so destroyed first, while the servers still run and the barrier still
    // exists.
    Http http;
};

TEST_F(HttpTest, GetsAndAsksForHeaders) {
    // Unencoded, the & would end the parameter and the server would see the id as "a" alone.
    const auto got = fetch({.url = home.url("/echo?id=" + percentEncode("a&b =/å")), .headers = {{"X-Key", "k"}}});
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->header("x-SEEN"), "GET key=k id=a&b =/å");

    const auto head = fetch({.method = HttpMethod::Head, .url = home.url("/big")});
    EXPECT_EQ(head->header("content-length"), "100000");
    EXPECT_EQ(head->body, "");
    // An error status is still a whole answer, so it arrives as a result and not as a failure.
    EXPECT_EQ(fetch({.url = home.url("/nothing")})->status, 404);
}

TEST_F(HttpTest, UploadsAFileByteForByte) {
    const ScratchFiles disk;
    // Zero bytes would cut short anything handled as a C string, and ff is not valid UTF-8; the
    // body is 2,000,005 bytes long.
    const std::string bytes = std::string(2'000'000, '\0') + "\xff end";
    ASSERT_TRUE(disk.files.write(document("car.zip"), bytes));

    Result<HttpResponse> sent;
    Result<HttpResponse> missing;
    http.upload({.url = home.url("/echo")}, disk.files, document("car.zip"),
                [&](const auto& result) { sent = result; });
    http.upload({.url = home.url("/echo")}, disk.files, document("no"), [&](const auto& result) { missing = result; });
    drain();
    // Compared inside EXPECT_TRUE so that a mismatch does not print two bodies of two million
    // bytes.
    EXPECT_TRUE(sent->body == bytes);
    EXPECT_EQ(sent->header("Content-Type"), "application/octet-stream");
    EXPECT_FALSE(missing);
}

TEST_F(HttpTest, HeadersFollowARedirectOnlyWithinTheirOrigin) {
    const auto seenAfter = [&](int status, const std::string& target) {
        return fetch({.method = HttpMethod::Post,
                      .url = home.url(fmt::format("/{}?to={}", status, percentEncode(target))),
                      .headers = {{"x-key", "secret"}},
                      .body = "car"})
            ->header("X-Seen");
    };
    // The target is relative and stays at home, so the key goes along. A 302 turns the POST into a
    // GET, while a 307 keeps the method.
    EXPECT_EQ(seenAfter(302, "/echo"), "GET key=secret id=");
    EXPECT_EQ(seenAfter(307, "/echo"), "POST key=secret id=");
    const auto elsewhere =
        fetch({.url = home.url("/302?to=" + percentEncode(other.url("/echo"))), .headers = {{"x-key", "secret"}}});
    // The GET is still followed to the other port, but the key arrives empty.
    EXPECT_EQ(elsewhere->header("X-Seen"), "GET key= id=");
}

// A body is meant for the origin it was posted to, and so is what answers it.
TEST_F(HttpTest, APostIsNotRedirectedToAnotherOrigin) {
    for (const int status : {301, 302, 303, 307, 308}) {
        const auto outcome =
            fetch({.method = HttpMethod::Post,
                   .url = home.url(fmt::format("/{}?to={}", status, percentEncode(other.url("/sink")))),
                   .body = "car"});
        ASSERT_FALSE(outcome) << status;
        EXPECT_EQ(outcome.error().reason, "redirected away") << status;
    }
    // The handler counts arrivals, so this shows that nothing was sent to the other server, beyond
    // the failure being reported.
    EXPECT_EQ(sunk, 0);
}

TEST_F(HttpTest, AnythingButAWholeAnswerIsAFailure) {
    // The scheme is checked again after a redirect, not just on the first address. "/big" answers
    // 100,000 bytes against a limit of 50,000, and "/silent" outlasts its 50 ms because it blocks
    // until the test ends.
    const std::vector<std::pair<HttpRequest, std::string>> cases{
        {{.url = "file:///etc/passwd"}, "not an http"},
        {{.url = home.url("/302?to=file:///etc/passwd")}, "not an http"},
        {{.url = home.url("/echo"), .headers = {{"x-key", "a\r\nx-evil: b"}}}, "line break"},
        {{.url = home.url("/circle")}, "too many redirects"},
        {{.url = home.url("/big"), .maxResponseBytes = 50'000}, "too large"},
        {{.url = home.url("/silent"), .timeout = 50ms}, "timed out"},
        {{.url = home.url("/cut")}, "cut off"},
        {{.url = "http://127.0.0.1:1/"}, "connect"},
    };
    for (const auto& [request, reason] : cases) {
        const auto outcome = fetch(request);
        ASSERT_FALSE(outcome) << request.url;
        EXPECT_THAT(outcome.error().reason, HasSubstr(reason));
    }
}

TEST_F(HttpTest, RefusesACertificateThatNobodyVouchesFor) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    // Valid from an hour ago to an hour ahead, so its dates are no reason to refuse it; what
    // remains is that it is signed with its own key.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    httplib::SSLServer server(certificate.get(), key.get());
    const Serving impostor(server);

    const auto outcome = fetch({.url = impostor.url("/", "https")});
    ASSERT_FALSE(outcome);
    EXPECT_THAT(outcome.error().reason, HasSubstr("peer certificate"));
}

TEST_F(HttpTest, CompletionsMayCancelSendAndThrow) {
    const auto never = [](const auto&) { ADD_FAILURE() << "a cancelled request completed"; };
    const RequestHandle waiting = http.send({.url = home.url("/silent")}, never);
    RequestHandle failedAlready;
    int status = 0;
    // Nothing completes before poll(), so `failedAlready` is assigned below by the time this runs.
    // Both cancelled requests must then stay silent, even the one whose address is as bad as this
    // one's.
    const RequestHandle first = http.send({.url = "nonsense"}, [&](const auto&) {
        waiting.cancel();
        failedAlready.cancel();
        http.send({.url = home.url("/echo")}, [&](const auto& result) { status = result->status; });
        fail("a faulty completion");
    });
    failedAlready = http.send({.url = "nonsense"}, never);
    EXPECT_TRUE(first.pending());

    drain();
    // The request sent from within the completion still finishes, although that completion threw
    // right afterwards; the barrier counted the exception once.
    EXPECT_EQ(status, 200);
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(first.pending());
    // Cancelling a request that has already completed must do no harm.
    first.cancel();
    http.send({.url = home.url("/silent")}, never);  // still under way when `http` is destroyed
    http.poll(barrier);
}

}  // namespace
}  // namespace tw::test
